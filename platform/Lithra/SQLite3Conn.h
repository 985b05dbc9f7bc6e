#pragma once

#include "Lithra/SQLite3Recordset.h"

#include <memory>
#include <stdexcept>
#include <string>
#include <variant>
#include <vector>

struct sqlite3;

namespace Lithra {

/// What every operation of a connection throws when it fails, with SQLite's own message.
class CSQLite3Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

using Value = std::variant<int, std::string>;
/// The values for the "?" of a statement, in their order.
using Parameters = std::vector<Value>;

enum class OpenMode { Existing, CreateIfMissing };

/// A connection to one SQLite file. Once it is open any thread may use it; a transaction belongs to the connection, so
/// callers that share one keep each other out for its length.
class CSQLite3Conn {
public:
    void Open(const std::string& path, OpenMode mode = OpenMode::Existing);

    /// Runs one statement, and returns its rows if it has any. A text that holds more than one is refused.
    CSQLite3Recordset Execute(const std::string& statement, const Parameters& parameters = {});

    void Begin();
    void Commit();
    /// Does nothing outside a transaction: after some errors SQLite has already rolled back by itself.
    void Rollback();

private:
    struct Closer {
        void operator()(sqlite3* database) const;
    };

    std::unique_ptr<sqlite3, Closer> m_pDatabase;
};

}  // namespace Lithra
