#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Quintar/PublicClientController.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "Vorlane/ui/VideoWallScene/VideoWallCenter.h"
#include "Vorlane/ui/VideoWallScene/VideoWallScene.h"

#include <QGridLayout>
#include <QTabWidget>

namespace Vorlane {

CVideoWallMainFrame::CVideoWallMainFrame(QWidget* parent)
    : QFrame(parent)
    , m_pTabWidget(new QTabWidget(this))
{
    qRegisterMetaType<VideoMonitorID>("VideoMonitorID");
    qRegisterMetaType<DevCategoryAndID>("DevCategoryAndID");
    setObjectName("DlgVideoWallMainFrame");
    m_pTabWidget->setObjectName("m_pTabWidget_VideoWall");
    auto* layout = new QGridLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(m_pTabWidget, 0, 0);
    connect(CVideoWallCenter::Instance(), &CVideoWallCenter::SignalUpdateCurMonitorMainFrameState, this,
            &CVideoWallMainFrame::OnUpdateCurMonitorMainFrameState);
    LoadWalls();
    CVideoWallMainFrame::UpdateRights();
}

void CVideoWallMainFrame::LoadWalls()
{
    const std::vector<Fundal::CRefPtr<CTVWall>> walls = CTVWallMgr::Instance()->GetAllWalls();
    if (walls.empty()) {
        constexpr int DefaultSize = 4;
        TVWallInfo info;
        info.name = tr("Default Wall").toStdString();
        info.row = DefaultSize;
        info.column = DefaultSize;
        info.wallWidth = width();
        info.wallHeight = height();
        const Fundal::CRefPtr<CTVWall> wall = CTVWallMgr::Instance()->CreateWall(info);
        if (wall)
            AddWallPage(static_cast<unsigned>(wall->GetID()), QString::fromStdString(wall->GetName()), DefaultSize,
                        DefaultSize, true);
        return;
    }
    for (const Fundal::CRefPtr<CTVWall>& wall : walls)
        AddWallPage(static_cast<unsigned>(wall->GetID()), QString::fromStdString(wall->GetName()), wall->GetRow(),
                    wall->GetColumn(), false);
}

void CVideoWallMainFrame::AddWallPage(unsigned int wallID, const QString& name, int rows, int columns, bool bNew)
{
    auto* page = new CVideoWallScene(nullptr, wallID);
    CVideoMonitorFrame* frame = page->GetFrame(0);
    if (bNew) {
        frame->SetWallSize(wallID, rows, columns);
        for (int row = 0; row < rows; ++row) {
            for (int column = 0; column < columns; ++column)
                frame->AddMonitor(wallID, row, column);
        }
    } else {
        frame->InitWall(wallID, rows, columns);
    }
    frame->SetOperateMode(true);
    m_scenePages.push_back(page);
    m_pTabWidget->addTab(page, name);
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
