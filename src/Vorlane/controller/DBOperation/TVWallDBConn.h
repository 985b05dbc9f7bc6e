#pragma once

#include "Fundal/Singleton.h"
#include "Lithra/SQLite3Conn.h"

#include <cstddef>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace Vorlane {

/// The module's database file, in the executable's directory.
inline constexpr char DatabaseName[] = "TVWall";

/// The module's one connection, shared by all threads. Nothing here throws: every failure is logged.
class CTVWallDBConn : public Fundal::CSingleton<CTVWallDBConn> {
public:
    template <class Row>
    using RowReader = Row (*)(const Lithra::CSQLite3Recordset&);

    CTVWallDBConn();

    bool Execute(const std::string& statement, const Lithra::Parameters& parameters = {});
    /// A query that fails has no rows.
    Lithra::CSQLite3Recordset Query(const std::string& statement, const Lithra::Parameters& parameters = {});

    /// Keeps what `work` writes if it returns true, and none of it otherwise. One inside another is part of the outer,
    /// and takes back its own writes when it fails.
    bool Transaction(const std::function<bool()>& work);
    /// Runs `work`, whose writes stand each on its own, with one commit for all of them where a transaction can begin.
    void Batch(const std::function<void()>& work);
    /// Keeps other threads out between a read and the write that depends on it. It comes before every lock of the
    /// model, which a batch takes while it holds this one; whoever writes under a lock of its own takes this first.
    [[nodiscard]] std::unique_lock<std::recursive_mutex> Lock() { return std::unique_lock(m_mutex); }

    template <class Row>
    std::vector<Row> QueryAll(RowReader<Row> read, const std::string& statement,
                              const Lithra::Parameters& parameters = {})
    {
        std::vector<Row> rows;
        for (auto records = Query(statement, parameters); !records.IsEOF(); records.Next())
            rows.push_back(read(records));
        return rows;
    }

    template <class Row>
    std::optional<Row> QueryFirst(RowReader<Row> read, const std::string& statement,
                                  const Lithra::Parameters& parameters)
    {
        const auto records = Query(statement, parameters);
        return records.IsEOF() ? std::nullopt : std::optional(read(records));
    }

    /// Inserts the row under the ID after the table's highest, and returns that ID. None when the highest is the
    /// largest ID there can be.
    template <class Row>
    std::optional<int> Append(Row row, int (*getMaxID)(), bool (*insert)(const Row&))
    {
        const auto lock = Lock();
        const std::optional<int> id = NextIDs(getMaxID(), 1);
        if (!id)
            return std::nullopt;
        row.id = *id;
        return insert(row) ? id : std::nullopt;
    }

    /// The first of `count` IDs after the highest one, when all of them fit an ID.
    static std::optional<int> NextIDs(int highest, std::size_t count);

private:
    bool NestedTransaction(const std::function<bool()>& work);
    bool Attempt(const std::string& what, const std::function<void()>& operation);

    std::recursive_mutex m_mutex;
    Lithra::CSQLite3Conn m_connection;
    bool m_bInTransaction = false;
};

/// A column's text, cut to what its field may hold.
std::string ReadText(const Lithra::CSQLite3Recordset& records, std::size_t column, std::size_t maxBytes);

}  // namespace Vorlane
