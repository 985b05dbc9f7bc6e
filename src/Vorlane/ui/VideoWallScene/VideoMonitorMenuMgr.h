#pragma once

#include <QIcon>
#include <QList>
#include <QObject>
#include <QString>

#include <cstdint>
#include <initializer_list>
#include <map>
#include <optional>

class QMenu;
class QPoint;
class QWidget;

namespace Vistrel {
class CAction;
}

namespace Vorlane {

/// The right-click menu of one monitor, and the actions that its tool bar shows as buttons. Every action is made once;
/// the monitor kinds choose which are offered, the canvas sets their states and carries them out.
class CVideoMonitorMenuMgr : public QObject {
    Q_OBJECT

public:
    enum MenuActionType : std::int32_t {
        StartDecode = 1,
        StartCycling = 2,
        OpenSound = 3,
        OpenZoom = 4,
        FullWindow = 5,
        Snapshot = 6,
        StartPictureView = 7,
        DecodeCameraState = 9,
        OutputConfig = 10,
        UploadLogo = 11,
        ShowLogo = 12,
        Transparency = 13,  ///< opens the transparency menu; its levels are sent under this type
        EnableTransparency = 14,
        TransparencyHigh = 15,
        TransparencyMiddle = 16,
        TransparencyLow = 17,
        DecodeDelay = 18,  ///< opens the delay menu; its levels are sent under this type
        ShortestDelay = 20,
        RealTime = 21,
        Balance = 22,
        MediumFluency = 23,
        Fluency = 24,
        GotoPlayback = 26,
        SetAlarmWindow = 27,
        EnableTessin = 28,
        MoveToTop = 29,
        MoveToBottom = 30,
        Lock = 31,
        Refresh = 32,
        BackGroundControl = 33,
    };
    Q_ENUM(MenuActionType)

    /// The parameters that a level of a sub-menu is sent with.
    enum TransparencyParam { TransparencyHighParam = 7, TransparencyMiddleParam = 4, TransparencyLowParam = 1 };

    /// The parent is the monitor, which also becomes the parent of the menus and of every action.
    explicit CVideoMonitorMenuMgr(QWidget* parent);
    ~CVideoMonitorMenuMgr() override;

    /// Offers exactly these, each in its first state. An empty list closes the menu for good until the next list.
    void ShowActions(const QList<MenuActionType>& types);

    /// Null for a type that has no action.
    Vistrel::CAction* GetAction(MenuActionType type);
    /// Whether the action is visible in the menu. Unlike GetAction() it makes no actions.
    bool IsOffered(MenuActionType type) const;

    // Each does nothing for a type that has no action.
    void SetActionEnabled(MenuActionType type, bool bEnabled);
    void SetActionVisible(MenuActionType type, bool bVisible);
    void SetActionIcon(MenuActionType type, const QIcon& icon);
    void SetActionText(MenuActionType type, const QString& text);
    /// Only for a checkable action. Enabling transparency also enables its levels, and disabling it disables them.
    void SetActionChecked(MenuActionType type, bool bChecked);

    // True selects the second text (and icon) of the action.
    void SetDecodeState(bool bDecoding);
    void SetCycleState(bool bCycling);
    void SetSoundState(bool bOpen);
    void SetZoomState(bool bZoomed);
    void SetFullWindowState(bool bFull);
    void SetPictureViewState(bool bViewing);
    void SetPlaybackState(bool bPlayback);
    void SetLockState(bool bLocked);

    /// Checks the delay of level 1 (shortest) to 5 (fluency); any other level checks none.
    void SetDecodeDelay(int level);
    /// Checks Low for 1, Middle for 2 to 4 and High for 5 to 8; any other level checks none.
    void SetTransparencyLevel(int level);

    /// Runs the menu there, unless nothing is offered.
    void PopupMenu(const QPoint& globalPos);

signals:
    void SignalActionTriggered(Vorlane::CVideoMonitorMenuMgr::MenuActionType enumActionType, int nParam);

public slots:
    void OnActionTriggered(bool bChecked);

private:
    /// The actions are made when first needed: most monitors of a large site never open their menu. Until then the
    /// changes go to their looks, which the actions take when they are made.
    void EnsureBuilt();
    /// Does the change to the action, or to its look while it is not made; nothing for a type that has no action.
    template <class Change>
    void Apply(MenuActionType type, Change&& change);
    struct Look;
    static void SetIconFile(Vistrel::CAction& action, const QString& path);
    static void SetIconFile(Look& look, const QString& path);
    void BuildDelayMenu();
    void BuildTransparencyMenu();
    void BuildMainMenu();
    Vistrel::CAction* AddAction(QMenu* menu, MenuActionType type);
    Vistrel::CAction* AddSubMenuAction(QMenu* menu, QMenu* subMenu, MenuActionType type);
    Vistrel::CAction* MakeAction(MenuActionType type);
    void Offer(MenuActionType type);
    void SetTwoStates(MenuActionType type, bool bSecond);
    void CheckOnly(std::initializer_list<MenuActionType> group, std::optional<MenuActionType> checked);

    QWidget* m_pParentWidget;
    QMenu* m_pMainMenu = nullptr;
    QMenu* m_pDelayMenu = nullptr;
    QMenu* m_pTransparencyMenu = nullptr;
    std::map<MenuActionType, Vistrel::CAction*> m_actions;
    bool m_bEmpty = true;
    /// An action as it is to be once it is made, with the members of QAction that the changes use.
    struct Look {
        bool visible = false;
        bool enabled = true;
        bool checked = false;
        bool checkable = false;
        std::optional<QString> text;  ///< none: the one it is made with
        std::optional<QIcon> icon;
        std::optional<QString> iconFile;  ///< read when the action is made: reading a picture takes its time

        bool isCheckable() const { return checkable; }
        void setVisible(bool bVisible) { visible = bVisible; }
        void setEnabled(bool bEnabled) { enabled = bEnabled; }
        void setChecked(bool bChecked) { checked = bChecked; }
        void setText(const QString& newText) { text = newText; }
        void setIcon(const QIcon& newIcon)
        {
            icon = newIcon;
            iconFile.reset();
        }
        void SetIconFile(const QString& path)
        {
            iconFile = path;
            icon.reset();
        }
    };
    std::map<MenuActionType, Look> m_looks;  ///< until the actions are made
};

}  // namespace Vorlane

Q_DECLARE_METATYPE(Vorlane::CVideoMonitorMenuMgr::MenuActionType)
