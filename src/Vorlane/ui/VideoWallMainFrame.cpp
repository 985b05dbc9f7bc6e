#include "Vorlane/ui/VideoWallMainFrame.h"

#include "Quintar/PublicClientController.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"

namespace Vorlane {

CVideoWallMainFrame::CVideoWallMainFrame(QWidget* parent)
    : QFrame(parent)
{
    qRegisterMetaType<VideoMonitorID>("VideoMonitorID");
    qRegisterMetaType<DevCategoryAndID>("DevCategoryAndID");
    CVideoWallMainFrame::UpdateRights();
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
    return true;
}

}  // namespace Vorlane

#include "moc_VideoWallMainFrame.cpp"
