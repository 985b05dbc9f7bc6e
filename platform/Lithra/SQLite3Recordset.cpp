/*
 * Reads fields of the current row, and gives an empty field beyond the last row or column.
 */
#include "Lithra/SQLite3Recordset.h"

namespace Lithra {

int CSQLite3Recordset::GetInt(std::size_t column) const
{
    return FieldAt(column).number;
}

std::string CSQLite3Recordset::GetString(std::size_t column) const
{
    return FieldAt(column).text;
}

CSQLite3Recordset::Field CSQLite3Recordset::FieldAt(std::size_t column) const
{
    // IsEOF must be tested first, as m_rows is indexed next.
    return IsEOF() || column >= m_rows[m_current].size() ? Field{} : m_rows[m_current][column];
}

}  // namespace Lithra
