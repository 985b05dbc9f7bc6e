/*
 * Brings the simulated site, the host session and the plug-in up and down around a test, and lets
 * the test provoke and inspect their state. The plug-in and the session live in two optionals that
 * start() fills and stop() empties, while the data directory outlives both, so a restart meets the
 * files of the run before. The database helpers work on the module's own connection, so what they
 * refuse is refused to the module as well.
 */
#include "tests/support/Fixture.h"

#include "Fundal/MessageLoop.h"
#include "Quintar/PublicClientController.h"
#include "Vistrel/Utility.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevData.h"
#include "Vorlane/Logical/DisplayDevDataMgr/DisplayDevDataMgr.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDirIterator>
#include <QString>

#include <chrono>
#include <thread>

namespace {

// Bounds only a wait that fails; one that succeeds returns at the first look that finds the
// condition true.
constexpr int PatienceMs = 30'000;
/// How long waitUntil() naps between looks. Most conditions hold a few milliseconds after the call that waits, and the
/// suite waits so often that longer naps add up to minutes.
constexpr auto PollInterval = std::chrono::milliseconds(1);

}  // namespace

namespace Vorlane {

struct DisplayDevDataMgrTestAccess {
    static void admit(const DevCategoryAndID& key)
    {
        CDisplayDevDataMgr& manager = *CDisplayDevDataMgr::Instance();
        const auto device = manager.HoldDevice(key.id);
        manager.Insert(key, device->GetDeviceType());
        manager.Attach(key, *device);
    }
};

}  // namespace Vorlane

Simulator::SiteDescription VorlaneTest::describeSite() const
{
    // Read anew at each start(), so an override may describe a different site after a restart.
    return Simulator::SiteDescription::fromFile(":/tests/site.json");
}

bool VorlaneTest::start()
{
    // The session takes a reference to the plug-in, so the plug-in is built first and, in stop(),
    // destroyed last.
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
    // A failed assertion here returns from restart() only; the calling test runs on unless it
    // checks for a fatal failure.
    ASSERT_TRUE(start());
}

Vorlane::DevCategoryAndID VorlaneTest::keyOf(const std::string& device)
{
    const zelvokorr::DeviceInfoStruct info = client().device(device);
    return {info.category, info.guid};
}

Vorlane::DevCategoryAndID VorlaneTest::admit(const std::string& device)
{
    Vorlane::DisplayDevDataMgrTestAccess::admit(keyOf(device));
    return keyOf(device);
}

std::string VorlaneTest::logText() const
{
    return Vistrel::CFile::ReadAll(m_data.logPath()).toStdString();
}

std::vector<std::string> VorlaneTest::filesContaining(const QByteArray& text) const
{
    std::vector<std::string> paths;
    for (QDirIterator files(dataPath({}), QDir::Files, QDirIterator::Subdirectories); files.hasNext();) {
        QFile file(files.next());
        // A file that cannot be opened is passed over, as if it did not hold the text.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text))
            paths.push_back(file.fileName().toStdString());
    }
    return paths;
}

bool VorlaneTest::addDevice(zelvokorr::Device::DeviceCategory category, const Quintar::DeviceLoginParamForAdd& param)
{
    // The result is DeviceAdd's immediate answer; what settle() brings afterwards does not change
    // it.
    const bool added = Quintar::CPublicClientController::Instance()->DeviceAdd(category, param, nullptr);
    client().settle();
    return added;
}

void VorlaneTest::refuseDatabaseWrites(bool bRefuse)
{
    auto* database = Vorlane::CTVWallDBConn::Instance();
    // Must be switched off before the drops below, which query_only would refuse too.
    ASSERT_TRUE(database->Execute(bRefuse ? "PRAGMA query_only = ON;" : "PRAGMA query_only = OFF;"));
    if (bRefuse)
        return;
    std::vector<std::string> triggers;
    for (auto rows = database->Query("SELECT name FROM temp.sqlite_master WHERE type = 'trigger';"); !rows.IsEOF();
         rows.Next())
        triggers.push_back(rows.GetString(0));
    // Triggers go before their table: one left behind would fail each write for want of
    // WriteAllowance.
    for (const std::string& trigger : triggers)
        ASSERT_TRUE(database->Execute("DROP TRIGGER temp.\"" + trigger + "\";"));
    ASSERT_TRUE(database->Execute("DROP TABLE IF EXISTS temp.WriteAllowance;"));
}

void VorlaneTest::refuseDatabaseWritesAfter(int rows)
{
    // The allowance and its triggers are temporary, so they go with the connection when the program stops.
    auto* database = Vorlane::CTVWallDBConn::Instance();
    ASSERT_TRUE(database->Execute("CREATE TEMP TABLE IF NOT EXISTS WriteAllowance (remaining INTEGER);"));
    // Keeps the table at one row, so a second call replaces the allowance instead of adding to it.
    ASSERT_TRUE(database->Execute("DELETE FROM temp.WriteAllowance;"));
    ASSERT_TRUE(database->Execute("INSERT INTO temp.WriteAllowance VALUES (?);", {rows}));
    std::vector<std::string> tables;
    for (auto records = database->Query("SELECT name FROM main.sqlite_master "
                                        "WHERE type = 'table' AND name NOT LIKE 'sqlite_%';");
         !records.IsEOF(); records.Next())
        tables.push_back(records.GetString(0));
    // Fires once per row. With an allowance of 2, two single-row writes leave 1 and then 0, and
    // the third aborts. One statement that changes three rows aborts at the third, and ABORT
    // undoes its count as well, so 2 remain.
    const QString trigger = "CREATE TEMP TRIGGER IF NOT EXISTS \"Refuse%1%2\" BEFORE %1 ON main.\"%2\" BEGIN "
                            "SELECT RAISE(ABORT, 'database or disk is full') "
                            "WHERE (SELECT remaining FROM WriteAllowance) <= 0; "
                            "UPDATE WriteAllowance SET remaining = remaining - 1; END;";
    for (const std::string& table : tables)
        for (const char* change : {"INSERT", "UPDATE", "DELETE"})
            ASSERT_TRUE(database->Execute(trigger.arg(change, QString::fromStdString(table)).toStdString()));
}

int VorlaneTest::databaseWritesLeft()
{
    // The table exists only between refuseDatabaseWritesAfter() and refuseDatabaseWrites(false).
    auto rows = Vorlane::CTVWallDBConn::Instance()->Query("SELECT remaining FROM temp.WriteAllowance;");
    return rows.IsEOF() ? 0 : rows.GetInt(0);
}

void VorlaneTest::settle()
{
    Fundal::CMessageLoopForNotify::Instance()->Flush();
    QCoreApplication::processEvents();
    // processEvents() alone may leave deleteLater() objects alive when no event loop runs, so
    // their deletion is sent explicitly.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

bool VorlaneTest::waitUntil(const std::function<bool()>& condition)
{
    // As QTest::qWaitFor, which naps 10 ms between looks: the condition is tested before the events are first
    // delivered, and once more at the end.
    if (condition())
        return true;
    const QDeadlineTimer deadline(PatienceMs, Qt::PreciseTimer);
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        if (condition())
            return true;
        std::this_thread::sleep_for(PollInterval);
    } while (!deadline.hasExpired());
    return condition();
}

// Stays in QString's own namespace, the global one, where GoogleTest's lookup finds it.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}
