/*
 * Runs single SQL statements on one SQLite connection and copies their rows out, so that a result
 * needs neither statement nor connection. Execute prepares and binds the text, steps it to its end
 * and collects the rows; Begin, Commit and Rollback go through it too. Failures are thrown as
 * CSQLite3Error. Open must have succeeded before Execute can run.
 */
#include "Lithra/SQLite3Conn.h"

#include <sqlite3.h>

#include <string_view>

namespace Lithra {

namespace {

constexpr int BusyTimeoutMs = 2000;

using Statement = std::unique_ptr<sqlite3_stmt, decltype(&sqlite3_finalize)>;

void Require(bool succeeded, sqlite3* database)
{
    // SQLite keeps only the message of its latest call, so this must directly follow the call that
    // it checks.
    if (!succeeded)
        throw CSQLite3Error(sqlite3_errmsg(database));
}

/// The parameters must outlive the statement.
Statement Prepare(sqlite3* database, const std::string& text, const Parameters& parameters)
{
    sqlite3_stmt* prepared = nullptr;
    const char* rest = nullptr;
    Require(sqlite3_prepare_v2(database, text.c_str(), -1, &prepared, &rest) == SQLITE_OK, database);
    // Owned from here on, so the throws below still finalize it.
    Statement statement(prepared, sqlite3_finalize);
    // Blank text or a mere comment compiles without an error, but to no statement.
    if (!prepared)
        throw CSQLite3Error("there is no statement");
    // SQLite would compile only the first, and the others would be lost without a word.
    if (std::string_view(rest).find_first_not_of(" \t\r\n") != std::string_view::npos)
        throw CSQLite3Error("there is more than one statement");
    // SQLite would silently take an unbound parameter as NULL.
    if (sqlite3_bind_parameter_count(prepared) != std::ssize(parameters))
        throw CSQLite3Error("wrong number of parameters");

    // Parameters count from 1, though result columns count from 0.
    for (int position = 1; const Value& value : parameters) {
        const auto* string = std::get_if<std::string>(&value);
        const int result =
            string ? sqlite3_bind_text64(prepared, position, string->data(), string->size(), SQLITE_STATIC, SQLITE_UTF8)
                   : sqlite3_bind_int(prepared, position, std::get<int>(value));
        Require(result == SQLITE_OK, database);
        ++position;
    }
    return statement;
}

std::string ColumnText(sqlite3_stmt* statement, int column)
{
    // The text is fetched before its length, because fetching may convert the value. NULL gives a
    // null pointer and length 0, hence an empty string.
    const unsigned char* text = sqlite3_column_text(statement, column);
    return {text, text + sqlite3_column_bytes(statement, column)};
}

}  // namespace

void CSQLite3Conn::Closer::operator()(sqlite3* database) const
{
    sqlite3_close(database);
}

void CSQLite3Conn::Open(const std::string& path, OpenMode mode)
{
    // The old database is closed first, so a failed Open leaves the connection closed.
    m_pDatabase.reset();
    const int create = mode == OpenMode::CreateIfMissing ? SQLITE_OPEN_CREATE : 0;
    sqlite3* opened = nullptr;
    const int result =
        sqlite3_open_v2(path.c_str(), &opened, SQLITE_OPEN_READWRITE | SQLITE_OPEN_FULLMUTEX | create, nullptr);
    // Even a failed open usually yields a handle, which holds the message and must be closed.
    std::unique_ptr<sqlite3, Closer> database(opened);
    Require(result == SQLITE_OK, opened);
    sqlite3_busy_timeout(opened, BusyTimeoutMs);
    m_pDatabase = std::move(database);
}

CSQLite3Recordset CSQLite3Conn::Execute(const std::string& statement, const Parameters& parameters)
{
    if (!m_pDatabase)
        throw CSQLite3Error("the database is not open");

    // Holding SQLite's own lock throughout keeps another thread from replacing the error message.
    const std::unique_ptr<sqlite3_mutex, decltype(&sqlite3_mutex_leave)> lock(sqlite3_db_mutex(m_pDatabase.get()),
                                                                              sqlite3_mutex_leave);
    // This mutex is recursive, so the SQLite calls below can take it again.
    sqlite3_mutex_enter(lock.get());

    // Declared after the lock, so it is finalized while the mutex is still held.
    const Statement prepared = Prepare(m_pDatabase.get(), statement, parameters);
    CSQLite3Recordset records;
    int result = SQLITE_OK;
    while ((result = sqlite3_step(prepared.get())) == SQLITE_ROW) {
        auto& row = records.m_rows.emplace_back();
        for (int column = 0; column < sqlite3_column_count(prepared.get()); ++column)
            row.push_back({sqlite3_column_int(prepared.get(), column), ColumnText(prepared.get(), column)});
    }
    // On any other result the rows read so far are dropped with the exception.
    Require(result == SQLITE_DONE, m_pDatabase.get());
    return records;
}

void CSQLite3Conn::Begin()
{
    // IMMEDIATE takes the write lock now, so a busy database shows here and not at a later write.
    Execute("BEGIN IMMEDIATE;");
}

void CSQLite3Conn::Commit()
{
    Execute("COMMIT;");
}

void CSQLite3Conn::Rollback()
{
    if (m_pDatabase && !sqlite3_get_autocommit(m_pDatabase.get()))
        Execute("ROLLBACK;");
}

}  // namespace Lithra
