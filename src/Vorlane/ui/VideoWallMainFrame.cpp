#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Fundal/StringUtil.h"
#include "Quintar/PublicClientController.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/model/LayoutModel.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/model/VideoWallState.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallCapture.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"
#include "Vorlane/ui/WallTabs/VideoWallTab.h"
#include "Vorlane/ui/WallTabs/VideoWallTabWidget.h"

#include <QBoxLayout>
#include <QCoreApplication>
#include <QPushButton>

namespace Vorlane {

namespace Forms {

/// The page: the wall tabs over the walls' pages, and the tool bar under them.
struct CVideoWallMainFrame {
    Q_DECLARE_TR_FUNCTIONS(DlgVideoWallMainFrame)

public:
    explicit CVideoWallMainFrame(QFrame* page);

    CVideoWallTabWidget* m_pTabWidget_VideoWall;
    QPushButton* m_pBtnAddVideoWall;
    QFrame* m_pFrameScene;
    QPushButton* m_pBtnBaseMap;
    QPushButton* m_pBtnCutMore;
    QPushButton* m_pBtn_SaveLayout;
    QPushButton* m_pBtnSaveLayoutAsCtrl;
    QPushButton* m_pBtn_Play;
    QPushButton* m_pBtn_Stop;
    QPushButton* m_pBtnCloseRoam;
    QPushButton* m_pBtnRefresh;
    QPushButton* m_pBtnScreenCtrl;
};

CVideoWallMainFrame::CVideoWallMainFrame(QFrame* page)
{
    constexpr int TabRowHeight = 32;
    constexpr int ToolBarSpacing = 6;
    page->setObjectName("DlgVideoWallMainFrame");
    auto* column = new QVBoxLayout(page);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(0);

    auto* tabRow = new QHBoxLayout;
    tabRow->setContentsMargins(0, 5, 0, 0);
    tabRow->setSpacing(0);
    m_pTabWidget_VideoWall = new CVideoWallTabWidget(page);
    m_pTabWidget_VideoWall->setObjectName("m_pTabWidget_VideoWall");
    m_pTabWidget_VideoWall->setMaximumHeight(TabRowHeight);
    m_pBtnAddVideoWall = new QPushButton(page);
    m_pBtnAddVideoWall->setObjectName("m_pBtnAddVideoWall");
    m_pBtnAddVideoWall->setToolTip(tr("Add TV Wall"));
    tabRow->addWidget(m_pTabWidget_VideoWall, 1);
    tabRow->addWidget(m_pBtnAddVideoWall);
    column->addLayout(tabRow);

    m_pFrameScene = new QFrame(page);
    m_pFrameScene->setObjectName("m_pFrameScene");
    column->addWidget(m_pFrameScene, 1);

    auto* toolRow = new QHBoxLayout;
    toolRow->setSpacing(ToolBarSpacing);
    const auto button = [page, toolRow](const char* name) {
        auto* made = new QPushButton(page);
        made->setObjectName(name);
        toolRow->addWidget(made);
        return made;
    };
    m_pBtnBaseMap = button("m_pBtnBaseMap");
    m_pBtnCutMore = button("m_pBtnCutMore");
    m_pBtn_SaveLayout = button("m_pBtn_SaveLayout");
    m_pBtnSaveLayoutAsCtrl = button("m_pBtnSaveLayoutAsCtrl");
    m_pBtn_Play = button("m_pBtn_Play");
    m_pBtn_Stop = button("m_pBtn_Stop");
    m_pBtnCloseRoam = button("m_pBtnCloseRoam");
    m_pBtnRefresh = button("m_pBtnRefresh");
    m_pBtnScreenCtrl = button("m_pBtnScreenCtrl");
    toolRow->addStretch(1);
    column->addLayout(toolRow);
}

}  // namespace Forms

CVideoWallMainFrame::CVideoWallMainFrame(QWidget* parent)
    : QFrame(parent)
    , m_pForm(std::make_unique<Forms::CVideoWallMainFrame>(this))
    , m_pCapture(std::make_unique<CVideoWallCapture>(this))
    , m_pToolBar(std::make_unique<CVWMainToolBar>(this))
    , m_pWallTab(std::make_unique<CVideoWallTab>(this, m_pForm->m_pFrameScene))
{
    qRegisterMetaType<VideoMonitorID>("VideoMonitorID");
    qRegisterMetaType<DevCategoryAndID>("DevCategoryAndID");
    m_pToolBar->InitToolBar(m_pForm->m_pBtnBaseMap, m_pForm->m_pBtnCutMore, m_pForm->m_pBtn_SaveLayout,
                            m_pForm->m_pBtnSaveLayoutAsCtrl, m_pForm->m_pBtn_Play, m_pForm->m_pBtn_Stop,
                            m_pForm->m_pBtnCloseRoam, m_pForm->m_pBtnRefresh, m_pForm->m_pBtnScreenCtrl);
    m_pWallTab->InitTabWidget(m_pForm->m_pTabWidget_VideoWall, m_pForm->m_pBtnAddVideoWall);
    connect(CVideoWallCenter::Instance(), &CVideoWallCenter::SignalUpdateCurMonitorMainFrameState, this,
            &CVideoWallMainFrame::OnUpdateCurMonitorMainFrameState);
    m_pWallTab->InitWallTabs();
    m_pWallTab->SetOperateMode(true);
    m_pToolBar->SetOperateMode(true, false, false);
    CVideoWallMainFrame::UpdateRights();
}

// The pages are children of the scene frame and go with the page; the controllers only point at them.
CVideoWallMainFrame::~CVideoWallMainFrame() = default;

const std::vector<CVideoWallScene*>& CVideoWallMainFrame::GetScenePages() const
{
    return m_pWallTab->GetScenes();
}

unsigned int CVideoWallMainFrame::GetCurrentWallID() const
{
    return m_pWallTab->GetCurrentWallID();
}

CVideoMonitorFrame* CVideoWallMainFrame::GetCurrentFrame() const
{
    const CVideoWallScene* scene = m_pWallTab->GetSceneByWallID(GetCurrentWallID());
    return scene ? scene->GetFrame(0) : nullptr;
}

std::vector<Fundal::CRefPtr<CLayout>> CVideoWallMainFrame::GetCurrentLayouts() const
{
    std::vector<Fundal::CRefPtr<CLayout>> layouts;
    const auto device =
        CDisplayDevDataMgr::Instance()->GetDisplayDevData(CVideoWallState::Instance()->GetSceneDevice());
    if (!device)
        return layouts;
    for (const Ortelink::SceneCfg& scene : device->GetSceneData().GetScenes())
        layouts.emplace_back(new CLayout(scene.sceneNo, Fundal::StringUtil::FieldText(scene.name)));
    return layouts;
}

void CVideoWallMainFrame::UpdateCaptures(const std::vector<VideoMonitorID>& monitors, const std::vector<int>& windows,
                                         bool bForce)
{
    m_pCapture->UpdateCaptures(monitors, windows, bForce);
}

QString CVideoWallMainFrame::GetName() const
{
    return "Vorlane";
}

QString CVideoWallMainFrame::GetTitle() const
{
    return tr("TV Wall");
}

QString CVideoWallMainFrame::GetDescription() const
{
    return tr("Configure and operate TV wall.");
}

QPixmap CVideoWallMainFrame::GetControlPanelIcon() const
{
    return {":/ZelvoKorr/ControlPanel/Images/ControlPanel/TVWallView.png"};
}

QPixmap CVideoWallMainFrame::GetNavigateIcon() const
{
    return {":/ZelvoKorr/Navigate/Images/Public/Component/Navigate/TVWallView.png"};
}

QPixmap CVideoWallMainFrame::GetMenuIcon() const
{
    return {":/ZelvoKorr/Menu/Images/System/Menu/TVWallView.png"};
}

void CVideoWallMainFrame::UpdateRights()
{
    const auto holds = [this](Quintar::Right right) {
        return Quintar::CPublicClientController::Instance()->CheckOtherOperRight(right, this);
    };
    setEnabled(holds(Quintar::Right::ConfigureWall) || holds(Quintar::Right::OperateWall));
}

bool CVideoWallMainFrame::OnClose()
{
    CVideoMonitorDataMgr::Instance()->Clear();
    CVideoMonitorMgr::Instance()->RemoveAll();
    return true;
}

void CVideoWallMainFrame::OnUpdateCurMonitorMainFrameState(uint)
{
    // The panels that the other bits refresh are not part of this page yet.
    CVideoWallCenter::Instance()->RefreshCurrentWindowState();
}

}  // namespace Vorlane

#include "moc_VideoWallMainFrame.cpp"
