/*
 * Builds a menu form with a calendar-and-time widget inside two nested grid layouts, and passes
 * the widget's date signal on as the form's own.
 */
#include "Corvina/ui/PrecisePositionMenuWidget.h"

#include "Vistrel/CalendarWidget.h"

#include <QGridLayout>

namespace Corvina {

void CPrecisePositionMenuWidgetClassUi::SetupUi(QWidget* menu)
{
    menu->setObjectName("CPrecisePositionMenuWidgetClass");
    menu->resize(400, 300);
    gridLayout_2 = new QGridLayout(menu);
    gridLayout_2->setObjectName("gridLayout_2");
    gridLayout_2->setSpacing(0);
    gridLayout_2->setContentsMargins(10, 1, 10, 1);
    widget = new QWidget(menu);
    widget->setObjectName("widget");
    gridLayout = new QGridLayout(widget);
    gridLayout->setObjectName("gridLayout");
    gridLayout->setSpacing(0);
    gridLayout->setContentsMargins(0, 0, 0, 0);
    m_pCalendarTimeWidget = new Vistrel::CCalendarTimeWidget(widget);
    m_pCalendarTimeWidget->setObjectName("m_pCalendarTimeWidget");
    gridLayout->addWidget(m_pCalendarTimeWidget, 0, 0);
    gridLayout_2->addWidget(widget, 0, 0);
}

CPrecisePositionMenuWidget::CPrecisePositionMenuWidget(QWidget* parent)
    : Vistrel::CWidgetMenu(parent)
{
    m_ui.SetupUi(this);
    // Must follow SetupUi(), which creates the calendar; before it the pointer is null. Connecting
    // signal to signal needs no slot: the chosen moment goes out unchanged to whoever listens to
    // the form.
    connect(m_ui.m_pCalendarTimeWidget, &Vistrel::CCalendarTimeWidget::SignalDateChanged, this,
            &CPrecisePositionMenuWidget::SignalDateChanged);
}

}  // namespace Corvina

#include "moc_PrecisePositionMenuWidget.cpp"
