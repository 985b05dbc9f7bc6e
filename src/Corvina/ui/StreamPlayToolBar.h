#pragma once

#include "Vistrel/PlayWndToolBar.h"
#include "zelvokorr/ToolbarStruct.h"

#include <QList>
#include <QPointer>

#include <array>
#include <cstdint>
#include <functional>

class CLiveViewMenuMgr;
class QMenu;
class QToolButton;

namespace Corvina {
class CPlaybackMenuManager;
}

namespace Vistrel {
class CAction;
}

/// The small buttons over the bottom of a play window. It has no actions of its own: each button shows and triggers an
/// action of the window's live-view menu or playback menu. The configuration record says which buttons there are.
class CStreamPlayToolBar : public Vistrel::CPlayWndToolBar {
    Q_OBJECT

public:
    enum Mode : std::int32_t { LiveMode = 0, PlaybackMode = 1 };

    /// The kinds of button that a place of the configuration holds: 0 to 7 live, 8 to 11 playback.
    enum ButtonKind : std::int32_t {
        PreviewButton = 0,
        SnapshotButton = 1,
        RecordButton = 2,
        WindowPTZButton = 3,
        TalkButton = 4,
        ZoomButton = 5,
        PlaybackButton = 6,  ///< opens the relay sub-menu
        ConfigButton = 7,
        PlaybackSnapshotButton = 8,
        PlaybackRecordButton = 9,
        DigitalZoomButton = 10,
        DownloadButton = 11,
    };

    /// Either menu may be null; its buttons are left out then.
    CStreamPlayToolBar(CLiveViewMenuMgr* liveViewMenu, Corvina::CPlaybackMenuManager* playbackMenu, QWidget* parent);
    ~CStreamPlayToolBar() override;

    /// Lays out the buttons of one mode; reverse play is offered only when allowed.
    void UpdateButtons(int mode, bool bReverseAllowed);
    /// Takes a new arrangement: makes the buttons it shows and deletes those it hides. Lays nothing out.
    void SetToolbarStruct(const ToolbarStruct& config);
    void HideAllActions();

    void SetThermometryVisible(bool bVisible);
    void SetUnlockDoorVisible(bool bVisible);
    void SetDoorButtonsVisible(bool bVisible);
    void SetLockButtonsVisible(bool bVisible);
    /// The recording button of the mode laid out last.
    void SetRecordButtonVisible(bool bVisible);

signals:
    /// A button was pressed, before it acts.
    void SignalToolButtonPressed();

private slots:
    void OnShowPlaybackRelayMenu();
    void OnShowManualThermometryMenu();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int KindCount = ToolbarStruct::ButtonCount;

    /// The buttons that every configuration has, when their menu has the action.
    enum FixedButton {
        ThermometryButton,
        UnlockDoorButton,
        Lock1Button,
        Lock2Button,
        OpenDoorButton,
        CloseDoorButton,
        RemainOpenButton,
        RemainClosedButton,
        ReversePlayButton,
        SequencePlayButton,
        PauseButton,
        StopButton,
        SlowButton,
        FastButton,
        SingleFrameButton,
        ReverseFrameButton,
        PlaybackPreviewButton,
        FixedButtonCount
    };

    /// A button and the action it shows. The action stays when a new configuration deletes the button.
    struct Slot {
        QToolButton* button = nullptr;
        QPointer<Vistrel::CAction> action;  ///< the menu may go first
    };

    QToolButton* MakeButton(Vistrel::CAction* action);
    /// Makes the slot's button for the action, unless it has one or there is no action.
    void MakeSlot(Slot& slot, Vistrel::CAction* action);
    void DropButton(Slot& slot);
    void BuildLiveButtons();
    void BuildPlaybackButtons();
    /// The places of the configuration from first to last that hold kinds of that range: makes the buttons of the
    /// visible places, drops those of the others.
    void ApplyConfiguredKinds(int first, int last, const std::function<Vistrel::CAction*(int)>& find);
    void CollectLiveButtons();
    void CollectPlaybackButtons(bool bReverseAllowed);
    void CollectConfiguredKinds(int first, int last);
    static void SetButtonVisible(const Slot& slot, bool bVisible);
    bool IsOwnButton(const QObject* object) const;

    int m_mode = LiveMode;
    ToolbarStruct m_config;
    std::array<Slot, KindCount> m_kindSlots{};
    std::array<Slot, FixedButtonCount> m_fixedSlots{};
    QMenu* m_pManualThermometryMenu = nullptr;
    QMenu* m_pRelayMenu = nullptr;
    QList<QWidget*> m_leftWidgets;
    QList<QWidget*> m_rightWidgets;
    CLiveViewMenuMgr* m_pLiveViewMenu;
    Corvina::CPlaybackMenuManager* m_pPlaybackMenu;
    bool m_bThermometryVisible = false;
    bool m_bUnlockDoorVisible = false;
    bool m_bDoorButtonsVisible = false;
    bool m_bLock1Visible = false;
    bool m_bLock2Visible = false;
};
