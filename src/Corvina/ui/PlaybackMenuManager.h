#pragma once

#include "Corvina/ui/BasePlayWndMenu.h"
#include "Corvina/ui/ConvertPlaybackMenuWidget.h"

#include <QDateTime>
#include <QList>
#include <QMetaType>
#include <QPointer>

#include <cstdint>

namespace Vistrel {
class CAction;
}

namespace Corvina {

/// A choice made in a playback menu.
struct PlaybackMenuParam {
    std::uint32_t actionType = 0;  ///< a CPlaybackMenuManager::PlaybackActionType
    QDateTime precisePosition;     ///< valid only for PrecisePosition
    // Only for ConvertPlay: the device's codes.
    std::int32_t resolution = 0;
    std::int32_t bitRate = 0;
    std::int32_t frameRate = 0;
};

/// The context menu of a window that plays a recording. The window asks for the entries it offers and decides what
/// each does; a chosen entry comes back as one PlaybackMenuParam.
class CPlaybackMenuManager : public CBasePlayWndMenu {
    Q_OBJECT

public:
    enum PlaybackActionType : std::uint32_t {
        ReversePlay = 1,
        SequencePlay = 2,
        Pause = 3,
        Stop = 4,
        Fast = 5,
        Slow = 6,
        ReverseSingleFrame = 7,
        PlaySingleFrame = 8,
        DigitalZoom = 9,
        TagControl = 10,  ///< opens the tag sub-menu
        QuickAddTag = 11,
        CustomAddTag = 12,
        EditTag = 13,
        ConvertPlay = 14,  ///< opens the convert-play form, and is sent with its codes
        TemperatureDisplay = 15,
        PrecisePosition = 16,  ///< opens the calendar form, and is sent with the moment chosen
        Snapshot = 17,
        OtherSnapshot = 18,  ///< opens the snapshot sub-menu
        PrintSnapshot = 19,
        EmailSnapshot = 20,
        CustomSnapshot = 21,
        Recording = 22,  ///< starts and stops a clip
        Download = 23,
        Sound = 24,
        SwitchChannel = 25,
        FishEyeExpansion = 26,
        PanoramicView = 27,
        Preview = 28,
    };

    /// The key under which an action keeps its type.
    static constexpr int ActionTypeKey = 256;

    /// Empty until AddActions().
    explicit CPlaybackMenuManager(QWidget* parent);

    /// Appends the entries of these types in the menu's own order, whatever the list's order; a type listed twice is
    /// made once. A second call appends again.
    void AddActions(const QList<PlaybackActionType>& types);

    /// The first entry of that type, also inside sub-menus; null when the menu has none.
    Vistrel::CAction* GetAction(PlaybackActionType type) const;
    // False for a type without entry.
    bool IsActionEnabled(PlaybackActionType type) const;
    bool IsActionVisible(PlaybackActionType type) const;
    // Nothing for a type without entry.
    void SetActionEnabled(PlaybackActionType type, bool bEnabled);
    void SetActionVisible(PlaybackActionType type, bool bVisible);
    /// Every entry of the menu itself (not of its sub-menus) that has a type.
    void SetAllActionsVisible(bool bVisible);

    // Each switches an entry between its two forms.
    void SetRecordActionState(bool bRecording);
    void SetSoundActionState(bool bOpen);
    void SetTemperatureActionState(bool bOn);
    void SetPanoramicState(bool bPanoramic);
    virtual void SetDigitalZoomState(bool bOpen);

    /// Replaces the previous extra action, which is removed from the menu; null removes it only.
    void SetExtraAction(QAction* action);
    /// Offers the device's resolutions in the convert-play form, when the form exists and the device can convert.
    void SetConvertPlaybackAbility(const ConvertPlaybackAbility& ability);
    /// Null until ConvertPlay is added.
    CConvertPlaybackMenuWidget* GetConvertPlaybackWidget() const { return m_pConvertWidget; }

signals:
    void SignalPlaybackMenuTriggered(Corvina::PlaybackMenuParam struPlaybackMenuParam);

public slots:
    void OnPopupMenu();

private slots:
    void OnActionTriggered(QAction* pAct);
    void OnPrecisePosition(QDateTime dtPrecisePosition);
    void OnStartConvertPlayback(int iResolution, int iBitRate, int iFrameRate);

private:
    void SetForm(PlaybackActionType type, bool bSecond);

    QPointer<QAction> m_pExtraAction;
    QPointer<CConvertPlaybackMenuWidget> m_pConvertWidget;
};

}  // namespace Corvina

Q_DECLARE_METATYPE(Corvina::PlaybackMenuParam)
