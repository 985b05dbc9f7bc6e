#pragma once

#include <string>
#include <vector>

namespace Lithra {

/// The rows of a query, read one after the other. It owns its rows, and needs the connection no longer.
class CSQLite3Recordset {
public:
    bool IsEOF() const { return m_current >= m_rows.size(); }
    void Next() { ++m_current; }

    /// A column of the current row. NULL, a missing column and a missing row all give 0 or an empty text.
    int GetInt(std::size_t column) const;
    std::string GetString(std::size_t column) const;

private:
    friend class CSQLite3Conn;

    struct Field {
        int number = 0;
        std::string text;
    };

    Field FieldAt(std::size_t column) const;

    std::vector<std::vector<Field>> m_rows;
    std::size_t m_current = 0;
};

}  // namespace Lithra
