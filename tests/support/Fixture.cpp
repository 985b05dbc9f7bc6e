#include "tests/support/Fixture.h"

#include "Fundal/MessageLoop.h"
#include "Vistrel/Utility.h"

#include <QCoreApplication>
#include <QTest>

namespace {

constexpr int PatienceMs = 30'000;

}  // namespace

Simulator::SiteDescription VorlaneTest::describeSite() const
{
    return Simulator::SiteDescription::fromFile(":/tests/site.json");
}

bool VorlaneTest::start()
{
    m_plugin.emplace();
    m_session.emplace(*m_plugin, describeSite());
    return m_session->init();
}

void VorlaneTest::stop()
{
    m_session.reset();
    m_plugin.reset();
}

void VorlaneTest::restart()
{
    stop();
    ASSERT_TRUE(start());
}

std::string VorlaneTest::logText() const
{
    return Vistrel::CFile::ReadAll(m_data.logPath()).toStdString();
}

void VorlaneTest::settle()
{
    Fundal::CMessageLoopForNotify::Instance()->Flush();
    QCoreApplication::processEvents();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool VorlaneTest::waitUntil(const std::function<bool()>& condition)
{
    return QTest::qWaitFor(condition, PatienceMs);
}

void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
