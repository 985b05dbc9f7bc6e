#include "Vistrel/FullScreenWidget.h"

#include <QCloseEvent>
#include <QScreen>

namespace Vistrel {

void CFullScreenWidget::EnterFullScreen()
{
    if (IsFullScreen())
        return;
    const QRect screenArea = screen()->geometry();
    setWindowFlag(Qt::Window, true);
    // Without a window manager nobody else gives the window the whole screen.
    setGeometry(screenArea);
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
