#pragma once

#include "zelvokorr/IClientAppPluginAPI.h"

#include "Fundal/RefPtr.h"
#include "Vorlane/model/VideoMonitorID.h"

#include <QFrame>

#include <memory>
#include <vector>

class QPushButton;

namespace Vorlane {

class CLayout;
class CVideoMonitorFrame;
class CVideoWallCapture;
class CVideoWallScene;
class CVideoWallTab;
class CVideoWallTabWidget;
class CVWMainToolBar;

namespace Forms {
struct CVideoWallMainFrame;
}

/// The module's one page in the host.
class CVideoWallMainFrame : public QFrame, public zelvokorr::IAbstractWidget {
    Q_OBJECT

public:
    explicit CVideoWallMainFrame(QWidget* parent = nullptr);
    ~CVideoWallMainFrame() override;

    QString GetName() const override;
    QString GetTitle() const override;
    QString GetDescription() const override;
    QPixmap GetControlPanelIcon() const override;
    QString GetControlPanelName() const override { return GetTitle(); }
    QPixmap GetNavigateIcon() const override;
    QString GetNavigateName() const override { return GetTitle(); }
    QPixmap GetMenuIcon() const override;

    QWidget* GetWidget() override { return this; }
    void UpdateRights() override;
    bool OnClose() override;

    /// The pages of the walls, in the order of their tabs.
    const std::vector<CVideoWallScene*>& GetScenePages() const;
    CVideoWallTab& GetWallTab() const { return *m_pWallTab; }
    CVWMainToolBar& GetToolBar() const { return *m_pToolBar; }

    /// The wall of the current tab; 0 when there is none.
    unsigned int GetCurrentWallID() const;
    /// The canvas of the current wall; null when there is none.
    CVideoMonitorFrame* GetCurrentFrame() const;
    /// The scenes of the device whose scenes are listed, in its order.
    std::vector<Fundal::CRefPtr<CLayout>> GetCurrentLayouts() const;
    /// Has the capture take a new picture of each window.
    void UpdateCaptures(const std::vector<VideoMonitorID>& monitors, const std::vector<int>& windows, bool bForce);
    /// Keeps the local preview above the wall once the page has one.
    void RaisePreviewWnd() {}

public slots:
    /// Keeps the selected window's decoding state for the panels.
    void OnUpdateCurMonitorMainFrameState(uint dwUpdateType);

private:
    std::unique_ptr<Forms::CVideoWallMainFrame> m_pForm;
    std::unique_ptr<CVideoWallCapture> m_pCapture;
    std::unique_ptr<CVWMainToolBar> m_pToolBar;
    std::unique_ptr<CVideoWallTab> m_pWallTab;
};

}  // namespace Vorlane
