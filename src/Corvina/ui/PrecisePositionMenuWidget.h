/*
 * Declares a menu form around a calendar-and-time widget: a plain struct builds and names the
 * child widgets, and the form owns that struct and relays the moment chosen.
 */
#pragma once

#include "Vistrel/Menu.h"

#include <QCoreApplication>
#include <QDateTime>

class QGridLayout;

namespace Vistrel {
class CCalendarTimeWidget;
}

namespace Corvina {

struct CPrecisePositionMenuWidgetClassUi {
    Q_DECLARE_TR_FUNCTIONS(CPrecisePositionMenuWidgetClassUi)

public:
    void SetupUi(QWidget* widget);

    // These are null until SetupUi(). After it the objects belong to their Qt parents under the
    // menu, so the struct deletes nothing.
    QGridLayout* gridLayout_2 = nullptr;
    QWidget* widget = nullptr;
    QGridLayout* gridLayout = nullptr;
    Vistrel::CCalendarTimeWidget* m_pCalendarTimeWidget = nullptr;
};

/// The calendar-and-time form under a playback menu's precise-position entry.
class CPrecisePositionMenuWidget : public Vistrel::CWidgetMenu {
    Q_OBJECT

public:
    explicit CPrecisePositionMenuWidget(QWidget* parent);

    const CPrecisePositionMenuWidgetClassUi& GetUi() const { return m_ui; }

signals:
    /// The moment chosen.
    void SignalDateChanged(QDateTime dtTime);

private:
    CPrecisePositionMenuWidgetClassUi m_ui;
};

}  // namespace Corvina
