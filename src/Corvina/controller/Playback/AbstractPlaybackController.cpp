#include "Corvina/controller/Playback/AbstractPlaybackController.h"

namespace Corvina {

CAbstractPlaybackController::CAbstractPlaybackController(QObject* parent)
    : QObject(parent)
{
}

}  // namespace Corvina

#include "moc_AbstractPlaybackController.cpp"
