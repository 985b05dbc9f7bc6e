/*
 * Owns the module's one database connection and puts every use of it through Attempt, which takes
 * the lock and turns an exception into a log entry and false. Transaction holds the lock for the
 * whole of its work, so statements from other threads wait until it ends. A transaction started
 * inside another becomes a savepoint.
 */
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"

#include "Fundal/FileUtil.h"
#include "Fundal/Log.h"
#include "Fundal/StringUtil.h"

#include <QScopedValueRollback>

#include <cstdint>
#include <limits>

namespace Vorlane {

CTVWallDBConn::CTVWallDBConn()
{
    // The name is appended directly, so the directory must come with its closing separator.
    const std::string path = Fundal::FileUtil::GetCurExeDirUtf8() + DatabaseName;
    Attempt("opening " + path, [&] { m_connection.Open(path); });
}

bool CTVWallDBConn::Execute(const std::string& statement, const Lithra::Parameters& parameters)
{
    return Attempt(statement, [&] { m_connection.Execute(statement, parameters); });
}

Lithra::CSQLite3Recordset CTVWallDBConn::Query(const std::string& statement, const Lithra::Parameters& parameters)
{
    // Stays empty when the statement fails, and the caller then gets this empty recordset.
    Lithra::CSQLite3Recordset records;
    Attempt(statement, [&] { records = m_connection.Execute(statement, parameters); });
    return records;
}

bool CTVWallDBConn::Transaction(const std::function<bool()>& work)
{
    const auto lock = Lock();
    // The flag is read under the lock, so finding it set means that this same thread is already
    // inside a transaction.
    if (m_bInTransaction)
        return NestedTransaction(work);

    // Resets the flag on every way out, so a failed begin does not make the next transaction look
    // nested.
    const QScopedValueRollback inTransaction(m_bInTransaction, true);
    if (!Attempt("beginning a transaction", [this] { m_connection.Begin(); }))
        return false;
    if (work() && Attempt("committing", [this] { m_connection.Commit(); }))
        return true;
    // Reached when the work returned false or the commit failed.
    Attempt("rolling back", [this] { m_connection.Rollback(); });
    return false;
}

bool CTVWallDBConn::NestedTransaction(const std::function<bool()>& work)
{
    // The outer one may keep its other writes, as a batch does, so a failed inner one takes back its own.
    if (!Attempt("setting a savepoint", [this] { m_connection.Execute("SAVEPOINT Nested;"); }))
        return false;
    const bool bDone = work();
    if (!bDone)
        Attempt("rolling back to the savepoint", [this] { m_connection.Execute("ROLLBACK TO Nested;"); });
    // Needed in both cases, since ROLLBACK TO undoes the writes but leaves the savepoint open.
    // With deeper nesting the name repeats, and SQLite picks the latest one. Released writes still
    // depend on the outer transaction.
    Attempt("releasing the savepoint", [this] { m_connection.Execute("RELEASE Nested;"); });
    return bDone;
}

void CTVWallDBConn::Batch(const std::function<void()>& work)
{
    // Records that the work ran, not that it was committed: after a failed commit it is not run a
    // second time.
    bool bDone = false;
    Transaction([&] {
        work();
        bDone = true;
        return true;
    });
    // A database that refuses to begin one still takes the writes one by one.
    if (!bDone)
        work();
}

std::optional<int> CTVWallDBConn::NextIDs(int highest, std::size_t count)
{
    // Another program may have stored the largest ID already; counting past it would wrap.
    const std::int64_t first = std::int64_t{highest} + 1;
    // With 10 as the highest ID and three rows, first is 11 and last is 13. With 2147483646, one
    // row still fits and two are refused. The sums need 64 bits to get past the int limit.
    const std::int64_t last = first + static_cast<std::int64_t>(count) - 1;
    if (last > std::numeric_limits<int>::max()) {
        LOG_ERROR("No ID is left after %d for %zu rows", highest, count);
        return std::nullopt;
    }
    return static_cast<int>(first);
}

bool CTVWallDBConn::Attempt(const std::string& what, const std::function<void()>& operation)
{
    // Taken per operation, and again by a thread that already holds it through Transaction.
    const auto lock = Lock();
    try {
        operation();
        return true;
    } catch (const std::exception& error) {
        LOG_ERROR("Database error \"%s\" on %s", error.what(), what.c_str());
        return false;
    }
}

std::string ReadText(const Lithra::CSQLite3Recordset& records, std::size_t column, std::size_t maxBytes)
{
    return Fundal::StringUtil::CutToBytes(records.GetString(column), maxBytes);
}

}  // namespace Vorlane
