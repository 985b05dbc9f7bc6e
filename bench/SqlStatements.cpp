#include "bench/SqlStatements.h"

#include <sqlite3.h>

#include <atomic>

namespace {

std::atomic_long s_count = 0;

int countStatement(unsigned /*event*/, void* /*context*/, void* /*statement*/, void* /*text*/)
{
    ++s_count;
    return 0;
}

// SQLite runs this for each connection that opens.
int watchConnection(sqlite3* database, const char** /*error*/, const sqlite3_api_routines* /*api*/)
{
    sqlite3_trace_v2(database, SQLITE_TRACE_STMT, &countStatement, nullptr);
    return SQLITE_OK;
}

}  // namespace

void SqlStatements::install()
{
    sqlite3_auto_extension(reinterpret_cast<void (*)()>(&watchConnection));
}

long SqlStatements::count()
{
    return s_count;
}
