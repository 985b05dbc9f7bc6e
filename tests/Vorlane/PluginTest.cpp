/*
 * Drives the plugin through the fixture's host to check two things: that the page widget stays the
 * host's while the app UI comes and goes, and what becomes of the SQLite file when it is created,
 * damaged or imported over. The database tests change files behind the plugin's back, by raw bytes
 * or a second connection, and then judge the result through the plugin's own calls.
 */
#include "tests/support/Fixture.h"

#include "Lithra/SQLite3Conn.h"
#include "Vorlane/controller/DBOperation/TVWallTable.h"

#include <QDir>
#include <QFile>
#include <QWidget>

using namespace Vorlane;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;

namespace {

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

void overwrite(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The connection is local, so callers read the recordset after that connection object is gone.
Lithra::CSQLite3Recordset runSql(const QString& path, const std::string& statement)
{
    Lithra::CSQLite3Conn database;
    database.Open(path.toStdString());
    return database.Execute(statement);
}

auto isWallNamed(const std::string& name)
{
    return Field(&TVWallInfo::name, name);
}

using Plugin = VorlaneTest;

class Database : public VorlaneTest {
protected:
    QString path() const { return dataPath("TVWall"); }

    /// A copy of the database as it is now, under the name that an import asks for.
    QString backUp()
    {
        // QFile::copy refuses an existing target, so a test can back up just once.
        const QString copy = dataPath("backup/TVWall");
        EXPECT_TRUE(QDir().mkpath(dataPath("backup")) && QFile::copy(path(), copy));
        return copy;
    }
};

}  // namespace

TEST_F(Plugin, KeepsOneAppUIAndLeavesThePageToTheHost)
{
    EXPECT_EQ(plugin().GetAppUI(), nullptr);

    QWidget* widget = page().GetWidget();
    plugin().CreateAppUI();
    EXPECT_EQ(plugin().GetAppUI()->GetMainWidget()->GetWidget(), widget);

    // Plays the host destroying its page. The app UI must then give null, not a dangling pointer.
    delete widget;
    EXPECT_EQ(plugin().GetAppUI()->GetMainWidget(), nullptr);

    plugin().DestroyAppUI();
    EXPECT_EQ(plugin().GetAppUI(), nullptr);
}

TEST_F(Database, IsCreatedWithTheGlobalAlarmRow)
{
    auto rows = runSql(path(), "SELECT COUNT(*), ID, SceneNo, IsAlarm FROM AlarmWnd;");

    EXPECT_THAT((std::array{rows.GetInt(0), rows.GetInt(1), rows.GetInt(2), rows.GetInt(3)}), ElementsAre(1, 1, -1, 0));
}

TEST_F(Database, ThatIsUnusableStopsTheStartAndIsLeftUntouched)
{
    stop();
    const QByteArray sound = bytesOf(path());
    runSql(path(), "ALTER TABLE SingleMonitor DROP COLUMN OutputIndex;");
    // Still well-formed SQLite, so it takes a look at the columns to refuse it.
    const QByteArray withShiftedColumns = bytesOf(path());

    for (const QByteArray& bytes :
         {QByteArray(), QByteArray(4096, 'x'), sound.left(sound.size() / 2), withShiftedColumns}) {
        SCOPED_TRACE(bytes.size());
        overwrite(path(), bytes);

        EXPECT_FALSE(start());
        EXPECT_EQ(plugin().GetDBOperation(), nullptr);
        stop();
        // Compared after stop(), so that a write made while closing would show too.
        EXPECT_EQ(bytesOf(path()), bytes);
    }
    EXPECT_THAT(logText(), HasSubstr("InitDatabase error, msg: " + path().toStdString() + " is not a usable database"));
}

TEST_F(Database, ImportReplacesTheRowsUnderTheOpenConnection)
{
    AppendTVWall({.name = "Saved"});
    const QString backup = backUp();
    AppendTVWall({.name = "Later"});

    EXPECT_TRUE(plugin().GetDBOperation()->ImportDB(backup));
    AppendTVWall({.name = "After the import"});
    // Here the source is the live database itself, which must come through with its rows intact.
    EXPECT_TRUE(plugin().GetDBOperation()->ImportDB(path()));
    restart();

    EXPECT_THAT(SelectAllTVWalls(), ElementsAre(isWallNamed("Saved"), isWallNamed("After the import")));
}

TEST_F(Database, FailedImportSaysSoAndKeepsTheOldRows)
{
    const QString backup = backUp();
    AppendTVWall({.name = "Lobby"});
    // Copied before the damage below, so the case of its name is all that can make it fail.
    ASSERT_TRUE(QFile::copy(backup, dataPath("backup/tvwall")));
    // The copy passes the check, and fails only at its last table.
    runSql(backup, "ALTER TABLE Layout ADD COLUMN Extra;");

    // "Lobby" is missing from both copies, so an import that is half applied and not rolled back
    // would lose it.
    for (const QString& source : {backup, dataPath("backup/tvwall"), dataPath("nowhere/TVWall")})
        EXPECT_FALSE(plugin().GetDBOperation()->ImportDB(source)) << source.toStdString();

    EXPECT_THAT(SelectAllTVWalls(), ElementsAre(isWallNamed("Lobby")));
}
