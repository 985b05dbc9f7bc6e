#include "Vorlane/ui/Preview/PreviewDlg.h"

namespace Vorlane {

CPreviewDlg::CPreviewDlg(QWidget* parent)
    : QWidget(parent)
{
    constexpr QSize FormSize{412, 314};
    setObjectName("CPreviewDlg");
    setWindowTitle(tr("CPreviewOrPlaybackDlg"));
    resize(FormSize);
    setMouseTracking(true);
}

void CPreviewDlg::CreateController(Quintar::CLogicModel* groupModel)
{
    m_pGroupModel = groupModel;
}

void CPreviewDlg::SetSignalInputModel(CSignalInputModel*) {}

bool CPreviewDlg::StartPreview(std::uint32_t, int)
{
    if (m_signalInputID != NoSignalInput)
        m_signalInputID = 0;
    return false;
}

bool CPreviewDlg::StopPreview()
{
    const bool bStopped = IsPreviewing();
    m_cameraID = NoCamera;
    return bStopped;
}

bool CPreviewDlg::ClearSignalInput()
{
    m_signalInputID = 0;
    return false;
}

void CPreviewDlg::RemoveCamera(std::uint32_t) {}

}  // namespace Vorlane
