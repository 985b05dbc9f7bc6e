#include "Vorlane/ui/RecordSearch/PlaybackCalendarWidget.h"

#include <QCursor>
#include <QTimer>
#include <QToolTip>

namespace Vorlane {

CPlaybackCalendarWidget::CPlaybackCalendarWidget(QWidget* parent)
    : Vistrel::CCalendarWidget(parent)
{
    SetSelectionMode(DaySelection::Range);
}

void CPlaybackCalendarWidget::enterEvent(QEvent* event)
{
    // The tip is a window of its own. Made inside the delivery of the enter, which the toolkit also sends while it
    // shows the calendar, its window is made in the middle of that work and takes the toolkit down; so it is shown
    // once the event has been handled, and only while the cursor is still over the calendar.
    QTimer::singleShot(0, this, [this] {
        if (isVisible() && rect().contains(mapFromGlobal(QCursor::pos())))
            QToolTip::showText(QCursor::pos(), tr("Select date, query multiple days of video files."), this);
    });
    QWidget::enterEvent(event);
}

}  // namespace Vorlane

#include "moc_PlaybackCalendarWidget.cpp"
