/*
 * Checks the SQLite connection and its recordset against a real database file in a temporary
 * folder. The fixture creates the file with one table, and the tests then cover errors,
 * transactions and values. Where it matters what has reached the file, or what outlives a
 * connection, a second connection opens the same path.
 */
#include "Lithra/SQLite3Conn.h"

#include <QTemporaryDir>
#include <gmock/gmock.h>

#include <optional>

using namespace Lithra;
using testing::HasSubstr;

namespace {

class LithraConnection : public testing::Test {
protected:
    void SetUp() override
    {
        m_database.Open(path(), OpenMode::CreateIfMissing);
        m_database.Execute("CREATE TABLE Wall (ID INTEGER PRIMARY KEY, Name TEXT, Size INTEGER);");
    }

    std::string path() const { return m_folder.filePath("walls").toStdString(); }
    CSQLite3Conn& database() { return m_database; }

    int count() { return database().Execute("SELECT COUNT(*) FROM Wall;").GetInt(0); }

    /// The message of what the statement throws, if it throws.
    std::optional<std::string> failureOf(const std::string& statement, const Parameters& parameters = {})
    {
        // An empty optional means success, which keeps it apart from a failure with an empty
        // message. Exceptions of other types pass through and fail the test.
        try {
            database().Execute(statement, parameters);
            return std::nullopt;
        } catch (const CSQLite3Error& error) {
            return error.what();
        }
    }

private:
    const QTemporaryDir m_folder;
    CSQLite3Conn m_database;
};

TEST_F(LithraConnection, EveryFailureThrowsWithItsReason)
{
    CSQLite3Conn closed;
    EXPECT_THROW(closed.Execute("SELECT 1;"), CSQLite3Error);
    // Without CreateIfMissing, opening a path that does not exist is an error and not a new
    // database.
    EXPECT_THROW(closed.Open(path() + ".missing"), CSQLite3Error);

    database().Execute("INSERT INTO Wall VALUES (1, 'Hall', 2);");
    EXPECT_THAT(failureOf("INSERT INTO Wall VALUES (1, 'Lobby', 2);"), testing::Optional(HasSubstr("UNIQUE")));
    EXPECT_THAT(failureOf("SELECT Colour FROM Wall;"), testing::Optional(HasSubstr("Colour")));
    // One placeholder is tried with no value and then with two, since both too few and too many
    // have to be refused.
    EXPECT_THAT(failureOf("SELECT * FROM Wall WHERE ID = ?;", {}), testing::Optional(HasSubstr("parameters")));
    EXPECT_THAT(failureOf("SELECT * FROM Wall WHERE ID = ?;", {1, 2}), testing::Optional(HasSubstr("parameters")));
    EXPECT_THAT(failureOf("   "), testing::Optional(HasSubstr("no statement")));
    // A second statement would not run, so nothing runs.
    EXPECT_THAT(failureOf("DELETE FROM Wall; DROP TABLE Wall;"), testing::Optional(HasSubstr("more than one")));
    // The row is still there, so even the valid DELETE in front of the second statement did not
    // run.
    EXPECT_EQ(count(), 1);
    // Blank text after the semicolon does not count as a second statement.
    EXPECT_EQ(failureOf("SELECT 1;  \n"), std::nullopt);
}

TEST_F(LithraConnection, ARolledBackTransactionLeavesNoTrace)
{
    database().Begin();
    database().Execute("INSERT INTO Wall VALUES (1, 'Hall', 2);");
    database().Rollback();
    EXPECT_EQ(count(), 0);

    // No transaction is open here, and a rollback must then do nothing instead of throwing.
    database().Rollback();
    database().Begin();
    database().Execute("INSERT INTO Wall VALUES (2, 'Lobby', 3);");
    // The failed insert does not end the transaction, so the commit below still stores the first
    // row.
    EXPECT_THROW(database().Execute("INSERT INTO Wall VALUES (2, 'Lobby', 3);"), CSQLite3Error);
    database().Commit();

    CSQLite3Conn other;
    other.Open(path());
    EXPECT_EQ(other.Execute("SELECT Name FROM Wall;").GetString(0), "Lobby");
}

TEST_F(LithraConnection, ValuesComeBackAsTheyWentIn)
{
    // Pasted into the statement, the quote would end the literal and the rest would run as SQL.
    // Bound as a parameter it is plain text, and the umlauts show that UTF-8 survives as well.
    const std::string name = "x'); DROP TABLE Wall;-- äö";
    database().Execute("INSERT INTO Wall VALUES (?, ?, ?);", {1, name, -7});
    database().Execute("INSERT INTO Wall (ID) VALUES (2);");

    // The reader is closed when the lambda returns, so the rows must remain readable without their
    // connection.
    CSQLite3Recordset rows = [this] {
        CSQLite3Conn reader;
        reader.Open(path());
        return reader.Execute("SELECT Name, Size FROM Wall ORDER BY ID;");
    }();
    EXPECT_EQ(rows.GetString(0), name);
    EXPECT_EQ(rows.GetInt(1), -7);
    // Only columns 0 and 1 exist. A column beyond them reads as 0 and does not throw.
    EXPECT_EQ(rows.GetInt(5), 0);
    rows.Next();
    // The second row was given an ID only. Its NULLs read as "" and 0, so a caller cannot tell
    // them from stored values of that kind.
    EXPECT_EQ(rows.GetString(0), "");
    EXPECT_EQ(rows.GetInt(1), 0);
    rows.Next();
    EXPECT_TRUE(rows.IsEOF());
    EXPECT_EQ(rows.GetString(0), "");
}

}  // namespace
