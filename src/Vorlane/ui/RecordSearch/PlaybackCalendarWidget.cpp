#include "Vorlane/ui/RecordSearch/PlaybackCalendarWidget.h"

#include <QCursor>
#include <QToolTip>

namespace Vorlane {

CPlaybackCalendarWidget::CPlaybackCalendarWidget(QWidget* parent)
    : Vistrel::CCalendarWidget(parent)
{
    SetSelectionMode(DaySelection::Range);
}

void CPlaybackCalendarWidget::enterEvent(QEvent* event)
{
    QToolTip::showText(QCursor::pos(), tr("Select date, query multiple days of video files."), this);
    QWidget::enterEvent(event);
}

}  // namespace Vorlane

#include "moc_PlaybackCalendarWidget.cpp"
