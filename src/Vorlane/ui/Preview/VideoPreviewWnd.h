#pragma once

#include "Corvina/ui/LiveViewMenuMgr.h"

#include <QFrame>
#include <QSize>

#include <cstdint>
#include <memory>
#include <optional>

class CLiveViewController;
class CStreamPlayToolBar;
class QLabel;

namespace Quintar {
class CLogicModel;
}

namespace Vistrel {
class CAction;
class CFullScreenWidget;
}  // namespace Vistrel

namespace Vorlane {
class CSignalInputModel;
class CVideoPreviewPlugin;
}  // namespace Vorlane

// Outside the module's namespace: its style sheet and its texts know it by its bare class name.
/// The live window of the page's preview panel: one camera's picture with its context menu, the tool bar that shows
/// while the mouse is over it, and full screen. The live-view controller runs the preview.
class CVideoPreviewWnd : public QFrame {
    Q_OBJECT

public:
    /// The stream type of every start from the window.
    static constexpr int PreviewStreamType = 100;

    explicit CVideoPreviewWnd(QWidget* parent = nullptr);
    ~CVideoPreviewWnd() override;

    /// Creates the controller, which finds its cameras in the group model.
    void CreateController(Quintar::CLogicModel* groupModel);
    void SetSignalInputModel(Vorlane::CSignalInputModel* model);

    /// False when the camera cannot be previewed here or the controller refuses it.
    bool StartPreview(std::uint32_t cameraID, int streamType);
    /// Stops the preview, also one that is reconnecting, and forgets the camera.
    void StopPreview();
    /// Signal inputs are not previewed: always false.
    bool StartSignalInputPreview(std::uint32_t signalInputID);

    /// A preview runs and is not reconnecting.
    bool IsPreviewing() const;
    /// A preview runs, whether it is reconnecting or not.
    bool IsPreviewRunning() const;
    bool IsRecording() const;
    /// Empty without a preview or before its first picture.
    std::optional<QSize> GetPictureSize() const;
    bool IsReconnecting() const;
    bool Snapshot();
    bool PrintSnapshot();
    bool EmailSnapshot();
    bool StartRecord();
    bool StopRecord();
    void RemoveCamera(std::uint32_t cameraID);

    /// Whether the panel's full-screen container fills the screen.
    bool IsFullScreen() const;
    void SetFullScreen(bool bFullScreen);
    /// Names the full-screen action by whether the panel fills the screen now.
    void UpdateFullScreenText();

    /// The largest box of the picture's aspect ratio inside the box; the box itself for an empty picture.
    static QSize FitToAspect(QSize picture, QSize box);

    std::uint32_t GetCurrentCameraID() const { return m_cameraID; }
    QWidget* GetDisplaySurface() const;
    CLiveViewMenuMgr* GetMenu() const { return m_pMenu; }
    CStreamPlayToolBar* GetToolBar() const { return m_pToolBar; }
    Vistrel::CAction* GetFullScreenAction() const { return m_pFullScreenAction; }

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private slots:
    /// Handles the menu's types 3 to 9; the relay time is not used.
    void OnLiveViewActionTriggered(CLiveViewMenuMgr::LiveViewActionType type, int relayTime);
    void OnToolBarButtonPressed();
    void OnShowMenu(const QPoint& point);
    void OnEZoomControl(float left, float top, float right, float bottom);
    void OnRestoreMouseCursor();
    void OnFullScreenActionTriggered();

private:
    Vistrel::CFullScreenWidget* FullScreenContainer() const;
    /// The full-screen action offers the way out while in full screen.
    void SetFullScreenText(bool bFullScreen);

    QLabel* m_pDisplay;
    int m_iDisplayWidth = 0;
    int m_iDisplayHeight = 0;
    int m_iDisplayX = 0;
    int m_iDisplayY = 0;
    CLiveViewController* m_pController = nullptr;
    CLiveViewMenuMgr* m_pMenu = nullptr;
    CStreamPlayToolBar* m_pToolBar = nullptr;
    std::unique_ptr<Vorlane::CVideoPreviewPlugin> m_pPlugin;
    std::uint32_t m_cameraID = 0;
    std::uint32_t m_signalInputID = 0xFFFFFFFF;
    Vistrel::CAction* m_pFullScreenAction = nullptr;
};
