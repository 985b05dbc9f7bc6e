#include "Migrano/DBUpdate.h"

#include "Lithra/SQLite3Conn.h"
#include "Migrano/Schema.h"

#include <QFileInfo>

#include <filesystem>

namespace Migrano {
namespace {

using Lithra::CSQLite3Conn;

// Row 1 is the alarm window that holds in every scene. It is there from the start, so that no scene takes its ID.
constexpr auto InsertGlobalAlarmRow = "INSERT OR IGNORE INTO AlarmWnd (ID, WindowType, SceneNo) VALUES (1, 1, -1);";

void VerifyTable(CSQLite3Conn& database, const Table& table)
{
    auto stored = database.Execute("SELECT name FROM pragma_table_info(?) ORDER BY cid;", {table.name});
    if (stored.IsEOF())
        throw std::runtime_error("it has no table " + table.name);

    for (const Column& column : table.columns) {
        const bool named = qstricmp(stored.GetString(0).c_str(), column.name.c_str()) == 0;
        if (stored.IsEOF() || (!named && column.kind != Column::Kind::Spare))
            throw std::runtime_error("table " + table.name + " lacks column " + column.name);
        stored.Next();
    }
}

void Verify(const std::string& path)
{
    CSQLite3Conn database;
    database.Open(path);
    if (database.Execute("PRAGMA quick_check(1);").GetString(0) != "ok")
        throw std::runtime_error("it is damaged");
    for (const Table& table : Schema())
        VerifyTable(database, table);
}

/// The file gets its name only when it is whole, so an interrupted first start leaves nothing that fails the check.
void Create(const std::string& path)
{
    const std::string draft = path + ".new";
    std::filesystem::remove(draft);
    {
        CSQLite3Conn database;
        database.Open(draft, Lithra::OpenMode::CreateIfMissing);
        database.Begin();
        for (const Table& table : Schema())
            database.Execute(CreateStatement(table));
        database.Execute(InsertGlobalAlarmRow);
        database.Commit();
    }
    std::filesystem::rename(draft, path);
}

/// Rows are copied, not the file, since the module may have it open. Closing without the commit undoes everything.
void CopyRows(const std::string& source, const std::string& destination)
{
    if (std::filesystem::equivalent(source, destination))
        return;

    CSQLite3Conn database;
    database.Open(destination);
    database.Execute("ATTACH DATABASE ? AS source;", {source});
    database.Begin();
    for (const Table& table : Schema()) {
        database.Execute("DELETE FROM main." + table.name + ";");
        database.Execute("INSERT INTO main." + table.name + " SELECT * FROM source." + table.name + ";");
    }
    database.Execute(InsertGlobalAlarmRow);
    database.Commit();
}

}  // namespace

template <class Step>
bool CDBUpdate::Attempt(const std::string& path, const char* failure, Step step)
{
    try {
        step();
        m_lastError.clear();
        return true;
    } catch (const std::runtime_error& error) {
        m_lastError = path + ' ' + failure + ": " + error.what();
        return false;
    }
}

bool CDBUpdate::IsUsable(const std::string& path)
{
    return Attempt(path, "is not a usable database", [&] {
        Verify(path);
        if (!QFileInfo(QString::fromStdString(path)).isWritable())
            throw std::runtime_error("it is read-only");
    });
}

bool CDBUpdate::ImportData(const std::string& source, const std::string& destination)
{
    const bool exists = QFileInfo::exists(QString::fromStdString(destination));
    if (!exists && !Attempt(destination, "cannot be created", [&] { Create(destination); }))
        return false;

    return source.empty() || Attempt(source, "cannot be imported", [&] {
               Verify(source);
               CopyRows(source, destination);
           });
}

}  // namespace Migrano
