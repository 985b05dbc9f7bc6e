#pragma once

#include "Vistrel/Menu.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QSet>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <span>

class QAction;
class QPoint;
class QWidget;

namespace Corvina {
class CMenuTable;
struct MenuEntry;
}  // namespace Corvina

namespace Vistrel {
class CAction;
}

/// The context menu of a live window. It makes the actions of the types it is asked for, and the sub-menus that group
/// some of them, and reports a triggered action by its type. Its owners switch the actions' states through the typed
/// setters below; the stream tool bar shows some of the same actions as buttons.
class CLiveViewMenuMgr : public QObject {
    Q_OBJECT

public:
    enum LiveViewActionType : std::int32_t {
        None = 0,
        OpenElec = 1,   ///< checkable; in the menu only after InsertElecAction
        OpenSiren = 2,  ///< checkable; in the menu only after InsertSirenAction
        StopPreview = 3,
        Snapshot = 4,
        OtherSnapshot = 5,  ///< the snapshot sub-menu; reports nothing of its own
        CustomSnapshot = 6,
        PrintSnapshot = 7,
        EmailSnapshot = 8,
        StartRecording = 9,
        WindowPTZ = 10,  ///< keeps its open state as data
        OpenZoom = 11,   ///< keeps its open state as data
        EnableTrack = 12,
        Playback = 13,  ///< the relay sub-menu; its entries report this type with a relay time
        StartTalking = 14,
        StartIPTalking = 15,
        OpenSound = 16,
        CameraState = 17,
        Config = 18,
        VCAConfig = 19,
        SynchronizeTime = 20,
        FishEyeExpansion = 21,
        BallLinkage = 22,
        FullScreen = 23,  ///< the menu makes no action of this type: the window hands in its own as the extra action
        UnlockDoor = 24,
        LockMenu = 25,  ///< the second "Unlock Door", holding the two locks
        Lock1 = 26,
        Lock2 = 27,
        FireInfo = 28,  ///< the fire sub-menu of check actions; reports nothing of its own
        Panoramic = 29,
        ManualThermometry = 30,  ///< the manual-thermometry sub-menu
        EnableManualThermometry = 31,
        TemperatureDisplay = 32,
        LinkageAccessPoint = 33,
        DoorAction = 34,  ///< the door sub-menu
        OpenDoor = 35,
        CloseDoor = 36,
        RemainOpen = 37,
        RemainClosed = 38,
        ConfigBasic = 39,
        ConfigAdvanced = 40,
    };
    Q_ENUM(LiveViewActionType)

    enum CheckActionType : std::int32_t {
        NoCheck = 0,
        ShowFireRegion = 1,
        ShowMaxTemperatureInfo = 2,
        ShowMaxTemperatureRegion = 3,
        ShowFireTarget = 4,
    };
    Q_ENUM(CheckActionType)

    enum ManualThermomrtryActionType : std::int32_t {
        NoThermometry = 0,
        CancelThermometry = 1,
        PointThermometry = 2,
        RegionThermometry = 3,
    };
    Q_ENUM(ManualThermomrtryActionType)

    /// The parent also becomes the parent of every action and sub-menu.
    explicit CLiveViewMenuMgr(QWidget* parent);
    ~CLiveViewMenuMgr() override;

    /// Builds the sub-menus of the listed types that are still missing, and the main menu the first time. An empty
    /// list switches the menu off.
    void InitMenu(QList<LiveViewActionType> types);
    void ShowMenu(const QPoint& globalPos);

    /// Null for a type without an action of its own, and for one that was never made.
    Vistrel::CAction* GetAction(LiveViewActionType type) const;
    void SetActionEnabled(LiveViewActionType type, bool bEnabled);
    void SetActionVisible(LiveViewActionType type, bool bVisible);
    /// An action of the owner's, shown at the end of the main menu; it reports nothing through the manager.
    void SetExtraAction(QAction* action);

    Vistrel::CMenu* GetPlaybackRelayMenu() const;
    Vistrel::CMenu* GetManualThermometryMenu() const;
    /// Null unless talking.
    Vistrel::CMenu* GetTalkChannelMenu() const;
    /// For the window PTZ and zoom actions: whether they are open.
    bool IsActionOpened(LiveViewActionType type) const;

    // True shows the "on" form of the action: the one for a preview, recording, talk ... that runs.
    void SetPreviewState(bool bOn);
    void SetRecordState(bool bOn);
    void SetWindowPTZState(bool bOn);
    void SetZoomState(bool bOn);
    /// True shows "Enable Track".
    void SetTrackState(bool bOn);
    /// Also offers the voice channels as a sub-menu while not talking.
    void SetTalkState(bool bOn);
    void SetIPTalkState(bool bOn);
    void SetSoundState(bool bOn);
    void SetBallLinkageState(bool bOn);
    void SetPanoramicState(bool bOn);
    void SetManualTempDisplayState(bool bOn);
    void SetTempDisplayState(bool bOn);
    /// SetTalkState without the text and icon.
    void SetTalking(bool bTalking);

    /// 0 none, then the types of ManualThermomrtryActionType; other modes change nothing.
    void SetManualThermometryMode(int mode);
    void SetCameraStateText(const QString& text);
    void SetPlaybackText(const QString& text);
    void SetElecChecked(bool bChecked);
    void SetSirenChecked(bool bChecked);
    /// Only while the fire sub-menu has all its entries.
    void SetCheckActionsChecked(bool bChecked);
    /// Kind 1 offers the maximum temperature info in the fire sub-menu.
    void SetDeviceKind(int kind);
    void InsertElecAction();
    void InsertSirenAction();
    void RemoveElecAction();
    void RemoveSirenAction();
    /// Above 1, talking offers one entry per channel.
    void SetVoiceChannelCount(int count);
    /// True lets the configuration action open "Basic" and "Advanced" in place of reporting itself.
    void SetConfigSubMenu(bool bSubMenu);

    bool GetManualTempDisplayState() const { return m_bManualTempDisplay; }
    bool GetManualTempDisplayStateEx() const { return m_bManualTempDisplayEx; }

signals:
    /// The relay time is -1 but for a relay entry; the voice channel counts from 1.
    void SignalLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType, int iRelayTime,
                                       uint iVoiceChannel);
    void SignalLiveViewActionToggled(CLiveViewMenuMgr::LiveViewActionType enumActionType, bool bToggled);
    /// Just before the menu opens, while tracking is offered.
    void SignalMenuShow();
    void SignalLiveViewCheckActionTriggered(CLiveViewMenuMgr::CheckActionType enumCheckType, bool bChecked);
    void SignalLiveManualThermometryCheckActionTriggered(CLiveViewMenuMgr::ManualThermomrtryActionType enumType,
                                                         bool bChecked);
    void SignalDoorActionTriggered(CLiveViewMenuMgr::LiveViewActionType enumActionType);

public slots:
    void OnActionTriggered();
    void OnActionToggled(bool bToggled);
    void SetElecState(bool bOpen);
    void SetSirenState(bool bOpen);
    void OnCheckActionTriggered(bool bChecked);
    void OnManualThermometryActionTriggered(bool bChecked);
    void OnDoorActionTriggered();

private:
    static constexpr int TypeCount = ConfigAdvanced + 1;

    enum SubMenu { Relay, Thermometry, Fire, SnapshotMenu, Door, Lock, Talk, ConfigMenu, SubMenuCount };

    void BuildSubMenus(const QList<LiveViewActionType>& types);
    /// A sub-menu with the entries of the table that are wanted, all of them owned by the parent.
    QList<Vistrel::CAction*> BuildSubMenu(SubMenu which, std::span<const Corvina::MenuEntry> entries,
                                          const QSet<std::uint32_t>& wanted);
    void BuildMainMenu(const QList<LiveViewActionType>& types);
    void AddMainEntries(const Corvina::CMenuTable& table, const QSet<std::uint32_t>& wanted);
    static std::optional<SubMenu> SubMenuUnder(LiveViewActionType type);
    /// Gives the actions to the parent and remembers those of a live-view type.
    QList<Vistrel::CAction*> Keep(const QList<Vistrel::CAction*>& actions);

    /// Puts the first or the second form of its table row onto the action, when there is one.
    void SetForm(LiveViewActionType type, bool bSecond);
    void SetOpenState(LiveViewActionType type, bool bOpen);
    bool OffersVoiceChannels() const;
    Vistrel::CAction* CheckAction(CheckActionType type) const;
    void InsertBeforeFirstEntry(LiveViewActionType type);
    void RemoveFromMainMenu(LiveViewActionType type);

    QWidget* m_pParent;
    bool m_bMenuDisabled = false;
    bool m_bPlayback = false;
    bool m_bTalking = false;
    int m_voiceChannelCount = 0;
    bool m_bManualThermometry = false;
    bool m_bManualTempDisplay = true;
    bool m_bManualTempDisplayEx = true;
    Vistrel::CMenu* m_pMainMenu = nullptr;
    std::array<Vistrel::CAction*, TypeCount> m_actions{};
    std::array<Vistrel::CMenu*, SubMenuCount> m_subMenus{};
    QList<Vistrel::CAction*> m_relayActions;
    QList<Vistrel::CAction*> m_checkActions;
    QList<Vistrel::CAction*> m_thermometryActions;
    QList<Vistrel::CAction*> m_voiceChannels;
    QPointer<QAction> m_pExtraAction;
    int m_deviceKind = 0;
};

Q_DECLARE_METATYPE(CLiveViewMenuMgr::LiveViewActionType)
Q_DECLARE_METATYPE(CLiveViewMenuMgr::CheckActionType)
Q_DECLARE_METATYPE(CLiveViewMenuMgr::ManualThermomrtryActionType)
