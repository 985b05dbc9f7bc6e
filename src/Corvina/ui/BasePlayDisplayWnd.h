#pragma once

#include "Corvina/controller/Playback/AbstractPlaybackController.h"
#include "Corvina/ui/AbstractDrawDelegate.h"
#include "Corvina/ui/BasePlayWndMenu.h"

#include <QFrame>
#include <QPointer>
#include <QSize>
#include <QVector>

namespace Corvina {

/// The surface inside a play window whose native window the player renders into. It knows the window's playback
/// controller, runs its popup menu on a context-menu request of the frame, and holds the delegates that draw over the
/// picture.
class CBasePlayDisplayWnd : public QFrame {
    Q_OBJECT

public:
    explicit CBasePlayDisplayWnd(QWidget* parent = nullptr);

    virtual void SetPopupMenu(CBasePlayWndMenu* menu) { m_pPopupMenu = menu; }
    virtual void SetPlaybackController(CAbstractPlaybackController* controller) { m_pController = controller; }
    CBasePlayWndMenu* GetPopupMenu() const { return m_pPopupMenu; }
    CAbstractPlaybackController* GetPlaybackController() const { return m_pController; }

    /// The bars that the frame takes with this surface.
    void SetToolBarForPlayWnd(QWidget* toolBar) { m_pToolBar = toolBar; }
    void SetSecondBarForPlayWnd(QWidget* secondBar) { m_pSecondBar = secondBar; }
    QWidget* GetToolBarForPlayWnd() const { return m_pToolBar; }
    QWidget* GetSecondBarForPlayWnd() const { return m_pSecondBar; }

    /// Set by the frame when it lays the surface out.
    void SetDisplaySize(int width, int height);
    QSize GetDisplaySize() const { return {m_displayWidth, m_displayHeight}; }

    /// True also for a delegate already held. A digital-zoom delegate sets the region shown and the menu's state.
    bool AddDrawDelegate(CAbstractDrawDelegate* delegate);
    /// The first living delegate of that type; null without one.
    CAbstractDrawDelegate* FindDrawDelegate(int type) const;
    /// Closes every delegate, then registers that one with the player and starts it; whether it started.
    bool StartDrawDelegate(int type);
    void OpenDrawDelegate(int type);
    void CloseDrawDelegate(int type);
    void ResetDrawDelegate(int type);
    bool IsDrawDelegateActive(int type) const;

signals:
    void SignalPlaybackDisplayWndSizeChanged();
    void SignalPlaybackEagleStateChanged(bool bState);

public slots:
    void OnCloseAllDraw();
    void OnResetEagleState(bool bState);
    /// Runs the popup menu at the cursor, when there is one.
    void OnPopupMenu();
    /// Shows that part of the picture; a refusal of the player resets the zoom and shows all of it again.
    void OnSetDisplayRegion(float fLefPer, float fTopPer, float fRightPer, float fBottomPer);
    void OnDigitalZoomChanged(bool bOpened);
    void OnResetDigitalZoomState();

private:
    QPointer<QWidget> m_pToolBar;
    QPointer<QWidget> m_pSecondBar;
    QPointer<CBasePlayWndMenu> m_pPopupMenu;
    QPointer<CAbstractPlaybackController> m_pController;
    QVector<QPointer<CAbstractDrawDelegate>> m_drawDelegates;
    int m_displayWidth = 0;
    int m_displayHeight = 0;
};

}  // namespace Corvina
