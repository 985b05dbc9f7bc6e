#include "Corvina/ui/LiveViewMenuMgr.h"

#include "Vistrel/Action.h"

#include <QPoint>
#include <QWidget>

CLiveViewMenuMgr::CLiveViewMenuMgr(QWidget* parent)
    : QObject(parent)
    , m_pParent(parent)
{
}

CLiveViewMenuMgr::~CLiveViewMenuMgr() = default;

void CLiveViewMenuMgr::InitMenu(QList<LiveViewActionType>) {}

void CLiveViewMenuMgr::ShowMenu(const QPoint&) {}

Vistrel::CAction* CLiveViewMenuMgr::GetAction(LiveViewActionType) const
{
    return nullptr;
}

void CLiveViewMenuMgr::SetActionEnabled(LiveViewActionType, bool) {}

void CLiveViewMenuMgr::SetActionVisible(LiveViewActionType, bool) {}

void CLiveViewMenuMgr::SetExtraAction(QAction*) {}

Vistrel::CMenu* CLiveViewMenuMgr::GetPlaybackRelayMenu() const
{
    return nullptr;
}

Vistrel::CMenu* CLiveViewMenuMgr::GetManualThermometryMenu() const
{
    return nullptr;
}

Vistrel::CMenu* CLiveViewMenuMgr::GetTalkChannelMenu() const
{
    return nullptr;
}

bool CLiveViewMenuMgr::IsActionOpened(LiveViewActionType) const
{
    return false;
}

void CLiveViewMenuMgr::SetPreviewState(bool) {}

void CLiveViewMenuMgr::SetRecordState(bool) {}

void CLiveViewMenuMgr::SetWindowPTZState(bool) {}

void CLiveViewMenuMgr::SetZoomState(bool) {}

void CLiveViewMenuMgr::SetTrackState(bool) {}

void CLiveViewMenuMgr::SetTalkState(bool) {}

void CLiveViewMenuMgr::SetIPTalkState(bool) {}

void CLiveViewMenuMgr::SetSoundState(bool) {}

void CLiveViewMenuMgr::SetBallLinkageState(bool) {}

void CLiveViewMenuMgr::SetPanoramicState(bool) {}

void CLiveViewMenuMgr::SetManualTempDisplayState(bool) {}

void CLiveViewMenuMgr::SetTempDisplayState(bool) {}

void CLiveViewMenuMgr::SetTalking(bool) {}

void CLiveViewMenuMgr::SetManualThermometryMode(int) {}

void CLiveViewMenuMgr::SetCameraStateText(const QString&) {}

void CLiveViewMenuMgr::SetPlaybackText(const QString&) {}

void CLiveViewMenuMgr::SetElecChecked(bool) {}

void CLiveViewMenuMgr::SetSirenChecked(bool) {}

void CLiveViewMenuMgr::SetCheckActionsChecked(bool) {}

void CLiveViewMenuMgr::SetDeviceKind(int) {}

void CLiveViewMenuMgr::InsertElecAction() {}

void CLiveViewMenuMgr::InsertSirenAction() {}

void CLiveViewMenuMgr::RemoveElecAction() {}

void CLiveViewMenuMgr::RemoveSirenAction() {}

void CLiveViewMenuMgr::SetVoiceChannelCount(int) {}

void CLiveViewMenuMgr::SetConfigSubMenu(bool) {}

void CLiveViewMenuMgr::OnActionTriggered() {}

void CLiveViewMenuMgr::OnActionToggled(bool) {}

void CLiveViewMenuMgr::SetElecState(bool) {}

void CLiveViewMenuMgr::SetSirenState(bool) {}

void CLiveViewMenuMgr::OnCheckActionTriggered(bool) {}

void CLiveViewMenuMgr::OnManualThermometryActionTriggered(bool) {}

void CLiveViewMenuMgr::OnDoorActionTriggered() {}

#include "moc_LiveViewMenuMgr.cpp"
