#pragma once

#include "Fundal/RefPtr.h"
#include "Ortelink/Display.h"
#include "Tarvex/DecoderAbility.h"
#include "Tarvex/WallAbility.h"
#include "Vorlane/Logical/Resource/DecoderRc.h"
#include "Vorlane/Logical/Resource/OutputAbility.h"
#include "Vorlane/Logical/Resource/ResItemList.h"
#include "Vorlane/model/DevCategoryAndID.h"

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace Vorlane {

/// An output's display configuration as it was before some of its windows gave up their decode channels.
struct OutputDisplay {
    std::uint32_t output = 0;
    Ortelink::DisplayCfgV41 cfg;
    /// What the pass wrote in its place: the same without the channels that it took.
    Ortelink::DisplayCfgV41 without;
};

/// The display configurations of outputs, by output.
using OutputDisplays = std::map<std::uint32_t, Ortelink::DisplayCfgV41>;

/// What a pass that takes the decode channels from windows did.
struct WindowClearing {
    /// False where the device refused to clear a window; what the pass had cleared before it is put back.
    bool done = false;
    /// What the windows that were cleared showed before, oldest first, for PutBackDisplayCfgs().
    std::vector<OutputDisplay> cleared;
    /// The outputs that the device would not have put back, as they are now.
    OutputDisplays left;
};

/// The decode channels that were taken for an output, and whether the device let go of them all.
struct DecodeChanAssignment {
    std::vector<std::uint32_t> channels;
    bool succeeded = false;
    /// The device would not clear a window, and has been put back as it was, but for `left`. The last error says
    /// why.
    bool refused = false;
    /// What the windows that were cleared showed before, oldest first, for PutBackDisplayCfgs().
    std::vector<OutputDisplay> cleared;
    /// After a refusal, the outputs that the device would not have put back, as they are now.
    OutputDisplays left;
};

/// What a device reported about itself when it was last read. No query calls the device; what it did not report is
/// empty, 0 or false. The families of ResourceFamilies.h differ in how they hand out decode channels.
class CBaseResource : public Fundal::CRefCountedThreadSafe<CBaseResource> {
public:
    using Numbers = std::vector<std::uint32_t>;

    CBaseResource(DevCategoryAndID key, int devType);
    virtual ~CBaseResource();

    /// The first read of everything. It goes on after a failure.
    virtual bool LoadAbility();
    /// Reads the wall abilities, the pictures and the logos again.
    bool RefreshAbility();
    /// At each login: everything, until the device has once given all of it; after that, what a refresh reads.
    bool LoadOrRefresh();

    int GetDevType() const { return m_devType; }
    /// Asks the host each time.
    std::int32_t GetLoginID() const;
    /// Whether to use the newer form of the commands for windows, scenes and plans.
    bool IsVideoWallCmdSupported() const;

    // Outputs.
    virtual std::vector<OutputType> GetOutputTypesOfChannel(const std::string& outputGUID) const;
    /// Into how many windows the output may be divided.
    virtual Numbers GetWndModesOfOutput(std::uint32_t output, OutputType type) const;
    virtual Numbers GetResolutionsByOutputType(std::uint32_t output, OutputType type) const;
    /// The device's own names for its resolutions, by code.
    std::optional<std::map<std::uint32_t, std::string>> GetResolutionNames(OutputType type, std::uint32_t output) const;
    Numbers GetOutputNosByType(OutputType type) const;
    Tarvex::WallAbility GetWallAbility(std::uint32_t output) const;
    BigScreenAbility GetBigScreenAbility() const { return m_outputs.GetBigScreens(); }
    bool IsBigScreenSupported() const { return GetBigScreenAbility().count > 0; }

    // The wall, its windows, scenes and plans.
    std::optional<Tarvex::ScreenSize> GetUnitScreenSize() const;
    std::optional<Numbers> GetSupportedWndNums() const { return Reports()->wall.wndCounts; }
    std::optional<std::uint32_t> GetWallWndCount() const;
    std::optional<std::uint32_t> GetSceneCount() const;
    Tarvex::Range GetPlanNoRange() const { return Reports()->wall.planNos; }
    bool IsWallPlaybackSupported() const { return Reports()->wall.playback; }
    bool IsTessinSupported() const { return Reports()->wall.tessin; }
    bool IsEZoomSupported() const { return Reports()->wall.eZoom; }
    /// Not 0 when the picture of a window can be viewed.
    std::uint32_t GetPictureViewAbility() const { return Reports()->wall.pictureView; }

    // Sources.
    bool IsIPCProtocolSupported(std::uint32_t protocolType) const { return m_protocols.contains(protocolType); }
    bool IsStreamIDDecodeSupported() const { return m_decoder.streamID; }
    bool IsZeroChanDecodeSupported() const { return m_decoder.zeroChannel; }
    bool IsResolveSvrDecodeSupported() const { return m_decoder.resolveServer; }
    bool IsSignalInputSupported() const { return m_decoder.signalInputs; }
    bool IsLoopDecodeSupported() const { return Reports()->wall.loopDecode; }
    /// Gives a device without a wall ability the benefit of the doubt.
    bool CanLoopDecode() const
    {
        const auto reports = Reports();
        return !reports->wall.loaded || reports->wall.loopDecode;
    }

    // Base maps.
    bool IsBaseMapSupported() const { return Reports()->wall.baseMapWndNos.has_value(); }
    bool IsMatrixBaseMapSupported() const { return Reports()->wall.matrixBaseMap; }
    std::optional<Tarvex::Range> GetBaseMapPicRange() const { return Reports()->wall.baseMapPicNos; }
    std::optional<Tarvex::Range> GetBaseMapWndRange() const { return Reports()->wall.baseMapWndNos; }
    std::uint32_t GetBaseMapPicCount() const;
    std::uint32_t GetBaseMapWndCount() const;
    std::vector<ResItemInfo> GetPictureInfos() const { return Reports()->pictures.GetAll(); }
    ResItemInfo GetPictureInfo(std::uint32_t no) const { return Reports()->pictures.Get(no); }
    void SetPictureInfo(std::uint32_t no, const std::string& name);

    // Logos.
    bool IsLogoSupported() const { return Reports()->wall.logo.has_value(); }
    std::uint32_t GetLogoCount() const;
    std::uint32_t GetLogoAreaCount() const;
    Tarvex::LogoSizeLimits GetLogoSizeLimits() const { return GetLogoAbility().limits; }
    Tarvex::LogoSizeRanges GetLogoSizeRanges() const { return GetLogoAbility().sizes; }
    std::vector<ResItemInfo> GetLogoInfos() const { return Reports()->logos.GetAll(); }
    ResItemInfo GetLogoInfo(std::uint32_t no) const { return Reports()->logos.Get(no); }
    void SetLogoInfo(std::uint32_t no, const std::string& name);
    void ClearLogoInfo(std::uint32_t no);

    // Virtual LED.
    Tarvex::OptionNames GetVirtualLEDDisplayModes() const { return Reports()->wall.virtualLED.displayModes; }
    Tarvex::OptionNames GetVirtualLEDMoveModes() const { return Reports()->wall.virtualLED.moveModes; }
    Tarvex::OptionNames GetVirtualLEDMoveDirections() const { return Reports()->wall.virtualLED.moveDirections; }
    Tarvex::OptionNames GetVirtualLEDMoveSpeeds() const { return Reports()->wall.virtualLED.moveSpeeds; }
    Tarvex::OptionNames GetVirtualLEDFontSizes() const { return Reports()->wall.virtualLED.fontSizes; }
    std::optional<std::uint32_t> GetVirtualLEDMaxTextLen() const { return Reports()->wall.virtualLED.maxTextLength; }

    // Values to which the module gives no meaning.
    std::optional<std::uint32_t> GetWallAbilityValue() const { return Reports()->wall.extra.value; }
    std::optional<Tarvex::ExtraWallAbility::Ranges> GetWallAbilityRanges() const
    {
        return Reports()->wall.extra.ranges;
    }
    std::uint8_t GetWallAbilityByte() const { return Reports()->wall.extra.byte; }
    bool GetWallAbilityFlagA() const { return Reports()->wall.extra.flagA; }
    bool GetWallAbilityFlagB() const { return Reports()->wall.extra.flagB; }
    int SetOptionValue(int value) { return m_optionValue = value; }

    // Decode channels. These do call the device.
    /// At most `wanted` channels for the windows of an output. None is taken from another output on the wall.
    virtual DecodeChanAssignment GetDecodeChansForOutput(std::uint32_t output, std::uint32_t wanted);
    /// Takes the first candidates that can be had, and clears the windows that held them.
    virtual DecodeChanAssignment AssignDecodeChans(const Numbers& candidates, std::uint32_t output,
                                                   std::uint32_t wanted);
    /// The same for a stretch of the device's channels, whose positions count from 1.
    DecodeChanAssignment AssignDecodeChanRange(Tarvex::Range positions, std::uint32_t output, std::uint32_t wanted);
    /// Makes up the number from the others, provided that a preferred channel could be had.
    DecodeChanAssignment AllocDecodeChans(const Numbers& preferred, Numbers others, std::uint32_t output,
                                          std::uint32_t wanted);
    /// Reads back which channel is joined to which window.
    virtual bool SyncDisplayCfg();
    /// Takes the channels away from these windows, and gives what the outputs showed before. A device that refuses one
    /// output is put back as it was, but for the outputs that it would not have back.
    virtual WindowClearing ApplyDecodeBindings(const std::vector<OutputWnd>& windows);
    bool ClearDisplayWnd(std::uint32_t output, std::uint32_t window)
    {
        return ApplyDecodeBindings({{output, window}}).done;
    }
    virtual bool ClearDisplayWnds(std::uint32_t output);
    /// Gives the windows that a pass cleared their channels back, newest first, and keeps the last error. Gives the
    /// outputs that the device would not have put back, as they are now.
    OutputDisplays PutBackDisplayCfgs(const std::vector<OutputDisplay>& cleared);

protected:
    const DevCategoryAndID& GetKey() const { return m_key; }
    const COutputAbility& GetOutputAbility() const { return m_outputs; }
    void InitDecodeChans(std::uint32_t firstChannel, std::uint32_t count) { m_channels.Init(firstChannel, count); }
    Tarvex::Range GetAllPositions() const;
    bool ReadBindings(const Numbers& outputs);

private:
    /// What a refresh reads again. It is replaced whole, so that a task in the pool that asks while a login has the
    /// device read again gets what was read before or what is read now, never some of each.
    struct Reported {
        Tarvex::WallAbility wall;
        Tarvex::WallAbility secondaryWall;  ///< only encoders have one
        CResItemList pictures;
        CResItemList logos;
    };

    /// The reports as they stand, for as long as the caller holds them.
    std::shared_ptr<const Reported> Reports() const { return m_reported.load(); }
    /// Only the GUI thread replaces the reports.
    void Publish(Reported reports) { m_reported.store(std::make_shared<const Reported>(std::move(reports))); }
    template <class Edit>
    void Change(Edit edit)
    {
        Reported reports = *Reports();
        edit(reports);
        Publish(std::move(reports));
    }

    bool LoadDeviceAbility(std::int32_t loginID);
    /// A wall ability that cannot be read keeps its value.
    bool LoadWallAbilities(std::int32_t loginID, Reported& reports) const;
    void LoadProtocols(std::int32_t loginID);
    static void LoadPicturesAndLogos(std::int32_t loginID, Reported& reports);
    Tarvex::LogoAbility GetLogoAbility() const { return Reports()->wall.logo.value_or(Tarvex::LogoAbility{}); }

    const DevCategoryAndID m_key;
    const int m_devType;
    CDecoderRc m_channels;
    COutputAbility m_outputs;
    std::atomic<std::shared_ptr<const Reported>> m_reported;
    Tarvex::DecoderAbility m_decoder;
    std::set<std::uint32_t> m_protocols;
    int m_optionValue = 0;
    std::atomic<bool> m_bLoaded = false;
};

}  // namespace Vorlane
