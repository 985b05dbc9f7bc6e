#pragma once

#include <QEvent>
#include <QMetaType>

#include <utility>

namespace Corvina {

/// A copy of a library's report, on its way from the library's thread to the GUI thread as a signal's argument.
template <class Self, class Report>
class CReportEvent : public QEvent {
protected:
    explicit CReportEvent(Report report = {})
        : QEvent(QEvent::User)
        , m_report(std::move(report))
    {
        qRegisterMetaType<Self>();
    }

    const Report& GetReport() const { return m_report; }

private:
    Report m_report;
};

}  // namespace Corvina
