#pragma once

#include "Vistrel/CalendarWidget.h"

namespace Vorlane {

/// The calendar of the record search: a range of days, one search over all of them.
class CPlaybackCalendarWidget : public Vistrel::CCalendarWidget {
    Q_OBJECT

public:
    explicit CPlaybackCalendarWidget(QWidget* parent = nullptr);

protected:
    void enterEvent(QEvent* event) override;
};

}  // namespace Vorlane
