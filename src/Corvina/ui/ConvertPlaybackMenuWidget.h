#pragma once

#include "Vistrel/Menu.h"

#include <QCoreApplication>
#include <QMap>
#include <QPair>
#include <QString>
#include <QVector>

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;
class QPushButton;

namespace Vistrel {
class CComboBox;
}

namespace Corvina {

/// One resolution that a device can convert a playback to, with what it allows at that resolution. Codes are the
/// device's.
struct ConvertResolutionAbility {
    int resolution = 0;
    std::string name;  ///< in the host's 8-bit code page
    std::vector<int> frameRates;
    int minBitRate = 0;
    int maxBitRate = 0;
    int defaultBitRate = 0;
    bool bBitRateList = true;  ///< true offers the bitrates below, false a free entry from the smallest to the largest
    std::vector<int> bitRates;
};

/// What a device reports about converting a playback: a flag in its fourth byte and the resolutions at byte 16.
struct ConvertPlaybackAbility {
    std::uint8_t byRes1[3] = {};
    bool bSupport = false;
    std::uint8_t byRes2[12] = {};
    QVector<ConvertResolutionAbility> resolutions;
};
static_assert(offsetof(ConvertPlaybackAbility, bSupport) == 3);
static_assert(offsetof(ConvertPlaybackAbility, resolutions) == 16);

struct CConvertPlaybackMenuWidgetUi {
    Q_DECLARE_TR_FUNCTIONS(CConvertPlaybackMenuWidgetUi)

public:
    void SetupUi(QWidget* widget);

    QGridLayout* gridLayout = nullptr;
    QLabel* m_pLaResolution = nullptr;
    Vistrel::CComboBox* m_pComboResolution = nullptr;
    QLabel* m_pLaVideoBitrate = nullptr;
    QHBoxLayout* horizontalLayout = nullptr;
    Vistrel::CComboBox* m_pComboVideoBitrate = nullptr;
    QLineEdit* m_pEditBitrate = nullptr;
    QLabel* m_pLaVideoBitrateUnit = nullptr;
    QLabel* m_pLaFrameRate = nullptr;
    Vistrel::CComboBox* m_pComboFrameRate = nullptr;
    QPushButton* m_pBtnConvertPlay = nullptr;
};

/// The form under a playback menu's "Convert Play": a resolution, a bitrate and a frame rate, sent as device codes.
class CConvertPlaybackMenuWidget : public Vistrel::CWidgetMenu {
    Q_OBJECT

public:
    /// A (name, code) entry of a box.
    using CodeEntry = QPair<QString, int>;

    /// Offers every resolution with every bitrate and frame rate; the bitrate and frame-rate boxes stay empty until a
    /// resolution is chosen.
    explicit CConvertPlaybackMenuWidget(QWidget* parent);

    /// Offers the device's resolutions in place of all; codes the widget does not know are left out.
    void SetAbility(const QVector<ConvertResolutionAbility>& abilities);

    const CConvertPlaybackMenuWidgetUi& GetUi() const { return m_ui; }

signals:
    void SignalStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate);

private slots:
    void OnStartConvertPlayback();
    void OnResolutionChanged(int iIndex);

private:
    static void Fill(Vistrel::CComboBox* box, const QVector<CodeEntry>& entries);

    CConvertPlaybackMenuWidgetUi m_ui;
    QMap<int, QString> m_bitRateNames;
    QMap<int, QString> m_frameRateNames;
    QVector<CodeEntry> m_resolutions;
    QMap<CodeEntry, QVector<CodeEntry>> m_bitRatesByResolution;
    QMap<CodeEntry, QVector<CodeEntry>> m_frameRatesByResolution;
};

}  // namespace Corvina
