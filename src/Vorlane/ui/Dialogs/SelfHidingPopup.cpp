#include "Vorlane/ui/Dialogs/SelfHidingPopup.h"

#include <QEvent>
#include <QHideEvent>

namespace Vorlane {

CSelfHidingPopup::CSelfHidingPopup(QWidget* parent)
    : QFrame(parent, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint)
{
}

bool CSelfHidingPopup::event(QEvent* event)
{
    if (event->type() != QEvent::ActivationChange)
        return QFrame::event(event);
    if (!isActiveWindow() && parentWidget() && HidesOnDeactivation())
        hide();
    return true;
}

void CSelfHidingPopup::showEvent(QShowEvent* event)
{
    QFrame::showEvent(event);
    m_bShown = true;
}

// The opener reads the popup's value when it hides, also when the opener hid it itself.
void CSelfHidingPopup::hideEvent(QHideEvent* event)
{
    QFrame::hideEvent(event);
    if (event->spontaneous() || !m_bShown)
        return;
    m_bShown = false;
    emit SignalHide();
}

}  // namespace Vorlane

#include "moc_SelfHidingPopup.cpp"
