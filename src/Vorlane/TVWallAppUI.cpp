/*
 * Builds the main frame along with the UI object and answers both getters from one guarded
 * pointer, which reads null once the frame is destroyed.
 */
#include "Vorlane/TVWallAppUI.h"

#include "Vorlane/ui/VideoWallMainFrame.h"

namespace Vorlane {

CTVWallAppUI::CTVWallAppUI(QObject* parent)
    : QObject(parent)
    , m_pMainFrame(new CVideoWallMainFrame)
{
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
