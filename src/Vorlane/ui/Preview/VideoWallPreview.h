#pragma once

#include "Vorlane/model/VideoMonitorID.h"

#include <QObject>

#include <cstdint>

class QPushButton;
class QTimer;

namespace Quintar {
class CLogicModel;
}

namespace Vorlane {

class CPreviewDlg;
class CSignalInputModel;
class CVideoWallMainFrame;

/// Keeps the page's preview panel on the camera of the selected wall window, and shows, hides and folds the panel
/// with its button. While the window cycles cameras it looks again every few seconds.
class CVideoWallPreview : public QObject {
    Q_OBJECT

public:
    static constexpr int LoopIntervalMs = 5000;

    explicit CVideoWallPreview(CVideoWallMainFrame* mainFrame);
    ~CVideoWallPreview() override;

    /// False, keeping nothing, when the panel, the button or the group model is missing.
    bool Init(CPreviewDlg* panel, QPushButton* button, Quintar::CLogicModel* groupModel,
              CSignalInputModel* signalInputModel);
    /// Whether the operator unfolded the panel.
    bool IsVideoWndShown() const { return m_bShown; }
    /// With bHideAll the panel and its button go; else the panel shows or folds by bShow, the button beside it.
    void UpdateVideoWndVisible(bool bShow, bool bHideAll);
    void StopPreview();
    void RemoveCamera(std::uint32_t cameraID);
    bool IsLoopTimerRunning() const;

public slots:
    void OnShowHideVideoWnd();
    /// Follows the selected wall window.
    void OnUpdateVideoDisplay();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private slots:
    void OnLoopTimerOut();

private:
    /// Puts the panel and its button back on top of the wall pages beside them.
    void RaiseOverWall();
    /// Restarts the loop timer while the channel cycles, and stops it otherwise.
    void FollowLoop(bool bLoopRunning);

    CVideoWallMainFrame* m_pMainFrame;
    CPreviewDlg* m_pPanel = nullptr;
    QPushButton* m_pButton = nullptr;
    bool m_bShown = false;
    /// While the configuration hides the panel and its button, nothing is previewed, whatever asks for it.
    bool m_bHiddenAll = false;
    QTimer* m_pLoopTimer;
    VideoMonitorID m_followedMonitor;
    int m_iFollowedWindow = -1;
};

}  // namespace Vorlane
