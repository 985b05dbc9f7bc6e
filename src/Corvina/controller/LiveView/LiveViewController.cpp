#include "Corvina/controller/LiveView/LiveViewController.h"

#include "Corvina/controller/LiveView/LiveViewControllerPlugin.h"
#include "Corvina/controller/LiveView/PreviewCycleWrapper.h"

#include <ctime>

CLiveViewController::CLiveViewController(QWidget* parent, QWidget* displayWidget, CLiveViewMenuMgr* menu,
                                         CLiveViewControllerPlugin* cameras)
    : QObject(parent)
    , m_pParentWidget(parent)
    , m_pDisplayWidget(displayWidget)
    , m_hWnd(displayWidget ? displayWidget->winId() : 0)
    , m_pPreview(std::make_unique<Livora::CPreviewICamera>())
    , m_pCycle(std::make_unique<Corvina::CPreviewCycleWrapper>())
    , m_pMenuMgr(menu)
    , m_pCameras(cameras)
    , m_recordStartTime(std::time(nullptr))
{
}

CLiveViewController::~CLiveViewController() = default;

bool CLiveViewController::StartPreview(zelvokorr::ID /*cameraID*/, Livora::StreamType /*streamType*/)
{
    return false;
}

void CLiveViewController::StopPreview() {}

void CLiveViewController::RemoveCamera(zelvokorr::ID /*cameraID*/) {}

bool CLiveViewController::RefreshPlay()
{
    return m_pPreview->RefreshPlay();
}

bool CLiveViewController::IsPreview() const
{
    return m_pPreview->IsPreview();
}

std::string CLiveViewController::GetPreviewSession() const
{
    return m_pPreview ? m_pPreview->GetPexilSession() : std::string();
}

void CLiveViewController::UpdatePreviewState(const Livora::PreviewStateParam& /*param*/) {}

void CLiveViewController::OnUpdateLiveViewState(const Corvina::CLiveViewEvent& /*event*/) {}

void CLiveViewController::OnUpdateVoiceTalkState(zelvokorr::ID /*cameraID*/, bool /*talking*/) {}

void CLiveViewController::OnUpdateIPVoiceTalkState(zelvokorr::ID /*cameraID*/, bool /*talking*/) {}

void CLiveViewController::OnMenuShow() {}

void CLiveViewController::OnDrawDigitalZoom(const QVector<Medora::Sharp>& /*shapes*/) {}

#include "moc_LiveViewController.cpp"
