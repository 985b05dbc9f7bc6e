#pragma once

#include "Ortelink/Types.h"
#include "Tarvex/WallAbility.h"
#include "Vistrel/BaseDialog.h"
#include "Vorlane/model/DecodeOutputInfo.h"

#include <QList>
#include <QModelIndex>
#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class QAbstractItemModel;

namespace Vorlane {

namespace Forms {
struct DlgTVWallDecOut;
}
namespace VideoWallForSDK {
struct OutputCfg;
}
class CBaseResource;
class CCheckedDecoderOutputModel;

/// The picture values of an output: brightness, contrast, sharpness, saturation, hue. An empty one is left as the
/// device has it.
using OutputPictureParam = std::array<std::optional<int>, 5>;

/// The display format, video standard, resolution and picture of one decoder output, and of further outputs of the
/// same kind; or, in its screen form, the resolution of a joined screen. It writes to the devices itself.
class CTVWallDecOut : public Vistrel::CBaseDialogWithBottom {
    Q_OBJECT

public:
    using ResolutionNames = std::map<std::uint32_t, std::string>;

    static constexpr int SingleOutput = -1;

    CTVWallDecOut(int category, const std::string& outputGUID, int bigScreenNo, bool bScreen, QWidget* parent);
    ~CTVWallDecOut() override;

    /// Reads the output and its device into the form. False for an output that the host does not know, a joined
    /// screen whose resolution cannot be read or a device without a resource, and, with a message, for an output
    /// that is offline.
    bool InitFromDevice();

    const std::optional<DecodeOutputInfo>& GetOutput() const { return m_output; }
    /// One text for each output that was not set.
    QList<QString> GetFailedOutputs() const { return m_failedOutputs; }

public slots:
    void DispFormatComboSelected(int iSelectedItemIndex);
    void ResolutionComboChanged(int iIndex);
    void OnBtnOkClick();
    void OnCheckCoypto(int iState);
    void OnDataChanged(QModelIndex miTopLeft, QModelIndex miBottomRight);

private:
    /// An output to be set, with the host's record of it as it stood when the operator confirmed.
    struct Target {
        DevCategoryAndID key;
        std::optional<DecodeOutputInfo> output;
        bool bOwn = false;
    };

    /// What the pool task works on: plain values, taken from the form before it starts.
    struct SetParamJob {
        std::uint32_t displayFormat = 0;
        std::uint32_t resolution = 0;
        std::uint8_t videoStandard = 0;
        /// The joined screen's device as it is logged in at the save.
        std::int32_t screenLogin = 0;
        OutputPictureParam picture;
        /// Whether the operator moved a slider, so that the output must take the picture values.
        bool bPictureMoved = false;
        std::vector<Target> targets;
    };

    /// False, with a message for one that is offline, for an output that cannot be set.
    bool FindOnlineOutput();
    void InitOutputModel();
    /// The output's settings as the device has them, by the kind of output; none when a joined screen's cannot be read.
    /// A screen controller's output has no display format, whose fields this hides.
    std::optional<VideoWallForSDK::OutputCfg> ReadOutputCfg(std::uint32_t outputNo);
    ResolutionNames GetSupportedResolutions(int category, const std::string& outputGUID,
                                            unsigned int displayFormat) const;
    std::string GetResolutionName(unsigned int code) const;
    void KeepReadValues(const VideoWallForSDK::OutputCfg& read);
    void FillDisplayFormats(const CBaseResource& resource);
    /// The fields, the resolutions and the batch list that the display format calls for.
    void ApplyDisplayFormat(unsigned int displayFormat);
    void ConnectCombos();
    void SelectReadSettings(const VideoWallForSDK::OutputCfg& read);
    void ShowName();
    void InitPictureSliders(const Tarvex::WallAbility& ability);
    void ShowPictureValues();
    void ShowFormatWidgets(unsigned int displayFormat);
    void FillResolutions(unsigned int displayFormat);
    void RefreshBatchOutputs();
    void ResetBatchRows();
    /// Shows, checks and enables the output's row as the chosen settings allow.
    void OfferBatchOutput(const QModelIndex& output, bool bnc, std::uint32_t resolution);
    /// Hides a device's row when none of its outputs is offered, and disables it when none can be chosen.
    void SettleDeviceRow(const QModelIndex& device);
    void SetRowHidden(const QModelIndex& row, bool bHide);
    static void SetIndexEnabled(QAbstractItemModel* model, const QModelIndex& index, bool enabled);
    static bool IsIndexEnabled(QAbstractItemModel* model, const QModelIndex& index);
    OutputPictureParam GetPictureValues() const;
    std::optional<unsigned int> CurrentDisplayFormat() const;
    /// Whether the settings carry the resolution, so that none may be missing.
    bool WritesResolution(unsigned int displayFormat) const;
    SetParamJob TakeJob() const;
    void DoSetParam();
    void SetOutput(const Target& target);
    /// Takes the picture values that the operator moved, or fails with the reason that the output could not be read.
    bool SetDecoderOutput(Ortelink::LoginID login, std::uint32_t outputNo, std::uint8_t format) const;

    std::unique_ptr<Forms::DlgTVWallDecOut> m_pForm;
    const DeviceCategory m_category;
    const std::string m_outputGUID;
    std::optional<DecodeOutputInfo> m_output;
    const int m_bigScreenNo;
    const bool m_bScreen;
    CCheckedDecoderOutputModel* m_pBatchModel = nullptr;
    QList<QString> m_failedOutputs;
    ResolutionNames m_resolutions;
    /// The picture values as the device gave them; empty when they were not read.
    std::optional<std::array<int, 5>> m_readPicture;
    /// Which sliders the operator has moved.
    std::array<bool, 5> m_movedSliders{};
    SetParamJob m_job;
};

}  // namespace Vorlane
