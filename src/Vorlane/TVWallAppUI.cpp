#include "Vorlane/TVWallAppUI.h"

#include "Vistrel/Utility.h"
#include "Vorlane/ui/VideoWallMainFrame.h"

namespace Vorlane {

CTVWallAppUI::CTVWallAppUI(QObject* parent)
    : QObject(parent)
    , m_pMainFrame(new CVideoWallMainFrame)
{
    m_pMainFrame->setStyleSheet(Vistrel::CFile::ReadAll(":/ZelvoKorr/Qss/Qss/Vorlane/Vorlane.qss"));
}

zelvokorr::IAbstractWidget* CTVWallAppUI::GetMainWidget()
{
    return GetMainFrame();
}

CVideoWallMainFrame* CTVWallAppUI::GetMainFrame() const
{
    return m_pMainFrame;
}

}  // namespace Vorlane
