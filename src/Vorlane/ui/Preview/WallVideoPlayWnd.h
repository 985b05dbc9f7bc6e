#pragma once

#include <QPointer>
#include <QWidget>

#include <ctime>

namespace Corvina {
class CPlaybackMenuManager;
}

/// The local player of a wall window that plays a recording: it plays the stream that the decoder behind the window
/// gets, and so knows the time that the wall shows. This is the part of it that the wall window uses.
class CWallVideoPlayWnd : public QWidget {
    Q_OBJECT

public:
    explicit CWallVideoPlayWnd(QWidget* parent);
    ~CWallVideoPlayWnd() override;

    void SetMonitorID(int monitorID) { m_monitorID = monitorID; }
    int GetMonitorID() const { return m_monitorID; }
    void SetWindowIndex(int index) { m_windowIndex = index; }
    int GetWindowIndex() const { return m_windowIndex; }
    /// Lays the state widgets out again when it changes.
    void SetRightMargin(int margin);
    int GetRightMargin() const { return m_rightMargin; }
    /// The bar that goes with the window into full screen, and where it goes back to.
    void SetToolBar(QWidget* toolBar) { m_pToolBar = toolBar; }
    void SetToolBarParent(QWidget* parent) { m_pToolBarParent = parent; }
    QWidget* GetToolBar() const { return m_pToolBar; }
    QWidget* GetToolBarParent() const { return m_pToolBarParent; }
    void SetCameraID(int cameraID) { m_cameraID = cameraID; }
    int GetCameraID() const { return m_cameraID; }
    Corvina::CPlaybackMenuManager* GetPlaybackMenu() const { return m_pPlaybackMenu; }

    bool IsPlaying() const { return m_bPlaying; }
    /// Marks a playback as running; the playback road starts it.
    void SetPlaying(bool bPlaying) { m_bPlaying = bPlaying; }
    /// Ends the playback and resets the window.
    void StopPlay();
    /// Places the state widgets at the top right, clear of the margin.
    void LayoutStateWidgets();

signals:
    /// The time that the wall shows, once a second while playing.
    void SignalPlayBackOSDTime(time_t tmPass);

private:
    int m_monitorID = -1;
    int m_windowIndex = -1;
    int m_rightMargin = 0;
    int m_cameraID = -1;
    bool m_bPlaying = false;
    QPointer<QWidget> m_pToolBar;
    QPointer<QWidget> m_pToolBarParent;
    Corvina::CPlaybackMenuManager* m_pPlaybackMenu;
    QWidget* m_pStateWidgets;
};
