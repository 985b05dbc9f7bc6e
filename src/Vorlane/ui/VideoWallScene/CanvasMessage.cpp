/*
 * Hands canvas messages to the shared information manager. WithLastError reads the error when
 * called, so call it before another operation replaces that error.
 */
#include "Vorlane/ui/VideoWallScene/CanvasMessage.h"

#include "Quintar/InformationMgr.h"
#include "Quintar/PublicClientController.h"

namespace Vorlane::CanvasMessage {

void Show(const QWidget* canvas, const QString& text)
{
    Quintar::CInformationMgr::Instance()->ShowInformationAtScreenRightBottom(text, canvas);
}

QString WithLastError(const QString& text)
{
    return text + Quintar::CPublicClientController::GetErrorInfo();
}

}  // namespace Vorlane::CanvasMessage
