#include "Vistrel/FullScreenWidget.h"

#include <QCloseEvent>

namespace Vistrel {

void CFullScreenWidget::EnterFullScreen()
{
    if (IsFullScreen())
        return;
    setWindowFlag(Qt::Window, true);
    showFullScreen();
    activateWindow();
}

void CFullScreenWidget::ExitFullScreen()
{
    if (!IsFullScreen())
        return;
    const bool wasHidden = isHidden();
    setWindowState(Qt::WindowNoState);
    setWindowFlag(Qt::Window, false);
    setHidden(wasHidden);
}

void CFullScreenWidget::closeEvent(QCloseEvent* event)
{
    // Closed like a window, it would leave a hole in its parent.
    event->setAccepted(!IsFullScreen());
    ExitFullScreen();
}

}  // namespace Vistrel

#include "moc_FullScreenWidget.cpp"
