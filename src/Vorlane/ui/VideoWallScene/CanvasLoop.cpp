/*
 * Processes pending Qt events once, without user input, and reports whether the canvas outlived
 * them.
 */
#include "Vorlane/ui/VideoWallScene/CanvasLoop.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace Vorlane::CanvasLoop {

bool LetEventsRun(QWidget& canvas)
{
    return Run(canvas, [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); });
}

}  // namespace Vorlane::CanvasLoop
