#pragma once

#include "Vistrel/PlayWndToolBar.h"

#include <array>

class QToolButton;

namespace Corvina {
class CPlaybackMenuManager;
}

namespace Vorlane {

class CVideoMonitorMenuMgr;

/// The strip of buttons at the bottom of a monitor. Its buttons show and trigger the monitor's menu actions, or, while
/// a window plays a recording, the actions of that window's playback menu.
class CVideoMonitorToolBar : public Vistrel::CPlayWndToolBar {
    Q_OBJECT

public:
    enum Mode : std::int32_t { MonitorMode = 0, PlaybackMode = 1, BaseMapMode = 2 };

    CVideoMonitorToolBar(CVideoMonitorMenuMgr* menu, QWidget* parent);

    int GetMode() const { return m_mode; }
    void SetMode(int mode);
    /// Null changes nothing.
    void LinkPlaybackMenu(Corvina::CPlaybackMenuManager* menu);
    Corvina::CPlaybackMenuManager* GetLinkedPlaybackMenu() const { return m_pPlaybackMenu; }

signals:
    /// A button was pressed, before it acts.
    void SignalBtnPressed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    static constexpr int PlaybackButtonCount = 5;

    QToolButton* MakeButton(const QString& objectName);
    void MakeMenuButtons();
    void LayoutButtons();
    void DropPlaybackLinks();
    QList<QToolButton*> AllButtons() const;

    QToolButton* m_pBtnGotoPlayback = nullptr;
    QToolButton* m_pBtnStartDecode = nullptr;
    QToolButton* m_pBtnRefresh = nullptr;
    std::array<QToolButton*, PlaybackButtonCount> m_playbackButtons{};
    QToolButton* m_pBtnBackGroundControl = nullptr;
    int m_mode = MonitorMode;
    CVideoMonitorMenuMgr* m_pMenuMgr;
    Corvina::CPlaybackMenuManager* m_pPlaybackMenu = nullptr;
    bool m_bPlaybackOffered = false;
};

}  // namespace Vorlane
