#include "Lithra/SQLite3Conn.h"
#include "Vorlane/Vorlane.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/model/TVWall.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "host/DataFolder.h"
#include "host/Session.h"
#include "simulator/Site.h"

#include <QCoreApplication>
#include <QProcess>
#include <QTemporaryDir>
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/types.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace Vorlane;

namespace {

// A copy of this test runs as the child that saves walls until it is killed. These name its data folder, and the
// write to the database or its journal, counted from the end of the first round, after which it waits for the kill.
constexpr char ChildFolderVariable[] = "VORLANE_SAVE_WALLS_UNTIL_KILLED";
constexpr char ChildHoldVariable[] = "VORLANE_HOLD_AFTER_WRITE";
constexpr char HoldReport[] = "holding\n";
constexpr int WallCount = 3;
constexpr int PatienceMs = 60'000;

/// Counts the child's writes to its files, and at the chosen one stops the child where it stands.
class WriteHold {
public:
    /// Takes the place of SQLite's own calls. Nothing is counted until arm().
    static void install(int holdAfter)
    {
        s_holdAfter = holdAfter;
        sqlite3_vfs* files = sqlite3_vfs_find(nullptr);
        s_write = reinterpret_cast<Write>(files->xGetSystemCall(files, "write"));
        s_pwrite = reinterpret_cast<PWrite>(files->xGetSystemCall(files, "pwrite"));
        s_pwrite64 = reinterpret_cast<PWrite>(files->xGetSystemCall(files, "pwrite64"));
        files->xSetSystemCall(files, "write", reinterpret_cast<sqlite3_syscall_ptr>(&write));
        files->xSetSystemCall(files, "pwrite", reinterpret_cast<sqlite3_syscall_ptr>(&pwrite));
        files->xSetSystemCall(files, "pwrite64", reinterpret_cast<sqlite3_syscall_ptr>(&pwrite64));
    }
    static void arm() { s_bArmed = true; }

private:
    using Write = ssize_t (*)(int, const void*, size_t);
    using PWrite = ssize_t (*)(int, const void*, size_t, off_t);

    static ssize_t write(int file, const void* bytes, size_t size) { return counted(s_write(file, bytes, size)); }
    static ssize_t pwrite(int file, const void* bytes, size_t size, off_t offset)
    {
        return counted(s_pwrite(file, bytes, size, offset));
    }
    static ssize_t pwrite64(int file, const void* bytes, size_t size, off_t offset)
    {
        return counted(s_pwrite64(file, bytes, size, offset));
    }

    // The write has reached the file, and the program goes no further.
    static ssize_t counted(ssize_t written)
    {
        if (s_bArmed && ++s_count == s_holdAfter) {
            [[maybe_unused]] const ssize_t reported = s_write(STDERR_FILENO, HoldReport, std::size(HoldReport) - 1);
            for (;;)
                pause();
        }
        return written;
    }

    static inline int s_holdAfter = 0;
    static inline std::atomic_bool s_bArmed = false;
    static inline std::atomic_int s_count = 0;
    static inline Write s_write = nullptr;
    static inline PWrite s_pwrite = nullptr;
    static inline PWrite s_pwrite64 = nullptr;
};

/// Round by round each wall is renamed after the round and grows from 2 x 2 to 3 x 3 cells or shrinks back, so that
/// a wall caught between two rounds shows in its row count as well as in its texts.
int SideOfRound(int round)
{
    return 2 + round % 2;
}

/// Saves a wall as its tab does when the operator modifies it: its settings, then all its cells, which store both.
void saveWall(CTVWall& wall, int round, std::vector<VideoMonitorID>& cells, std::int32_t& nextCellID)
{
    CVideoMonitorDataMgr& monitors = *CVideoMonitorDataMgr::Instance();
    const int side = SideOfRound(round);
    const std::string tag = std::to_string(round);
    wall.ModifyWallWithCells(QString::fromStdString(tag), side, side, AspectMode::FullScreen);

    for (const VideoMonitorID& id : std::exchange(cells, {}))
        monitors.RemoveMonitorData(id);
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column) {
            const VideoMonitorID id{nextCellID++};
            MonitorStateStruct cell{.wallID = wall.GetID(), .normal = {.row = row, .column = column}};
            cell.SetName(tag);
            monitors.CreateMonitorData(id)->SetMonitorState(cell);
            cells.push_back(id);
        }
    }
    monitors.SaveWallMonitors(wall.GetID());
}

[[noreturn]] void saveWallsUntilKilled(const QString& folder, int holdAfter)
{
    WriteHold::install(holdAfter);
    const Host::DataFolder data(folder);
    CVorlane plugin;
    Host::Session session(plugin, Simulator::SiteDescription::fromFile(":/tests/site.json"));
    if (!session.init())
        std::_Exit(EXIT_FAILURE);

    std::vector<Fundal::CRefPtr<CTVWall>> walls;
    for (int index = 0; index < WallCount; ++index) {
        walls.push_back(CTVWallMgr::Instance()->CreateWall({.name = "new"}));
        if (!walls.back())
            std::_Exit(EXIT_FAILURE);
    }
    std::vector<std::vector<VideoMonitorID>> cells(WallCount);
    std::int32_t nextCellID = 1;
    for (int round = 0;; ++round) {
        for (int index = 0; index < WallCount; ++index)
            saveWall(*walls[index], round, cells[index], nextCellID);
        WriteHold::arm();
    }
}

struct StoredWall {
    int round = -1;
    int rows = 0;
    int columns = 0;
    /// The round named by each of its cells, and their places.
    std::set<int> cellRounds;
    std::set<std::pair<int, int>> cellPlaces;
    int cellCount = 0;
};

std::vector<StoredWall> readWalls(Lithra::CSQLite3Conn& database)
{
    std::vector<StoredWall> walls;
    for (auto wallRows = database.Execute("SELECT ID, Name, Row, Column FROM TVWall ORDER BY ID;"); !wallRows.IsEOF();
         wallRows.Next()) {
        StoredWall& wall = walls.emplace_back(StoredWall{
            .round = std::stoi(wallRows.GetString(1)), .rows = wallRows.GetInt(2), .columns = wallRows.GetInt(3)});
        for (auto cells = database.Execute("SELECT Row, Column, PluginID FROM SingleMonitor WHERE TVWallID = ?;",
                                           {wallRows.GetInt(0)});
             !cells.IsEOF(); cells.Next()) {
            wall.cellRounds.insert(std::stoi(cells.GetString(2)));
            wall.cellPlaces.insert({cells.GetInt(0), cells.GetInt(1)});
            ++wall.cellCount;
        }
    }
    return walls;
}

/// Whether the settings and the cells are the whole set of one round.
void expectWhole(const StoredWall& wall)
{
    ASSERT_EQ(wall.cellRounds.size(), 1u) << "cells of more than one round, or none";
    const int round = *wall.cellRounds.begin();
    const int side = SideOfRound(round);
    std::set<std::pair<int, int>> grid;
    for (int row = 0; row < side; ++row) {
        for (int column = 0; column < side; ++column)
            grid.insert({row, column});
    }
    EXPECT_EQ(wall.cellPlaces, grid);
    EXPECT_EQ(wall.cellCount, side * side);
    EXPECT_EQ(wall.round, round) << "settings of one round with the cells of another";
    EXPECT_EQ(wall.rows, side);
    EXPECT_EQ(wall.columns, side);
}

TEST(KilledWallSave, LeavesEachWallWithItsOldRowsOrItsNew)
{
    if (const QByteArray folder = qgetenv(ChildFolderVariable); !folder.isEmpty())
        saveWallsUntilKilled(QString::fromLocal8Bit(folder), qEnvironmentVariableIntValue(ChildHoldVariable));

    // A wall's save, its settings and cells in one commit, takes about fourteen writes: the first few holds fall on
    // each step of the first wall's, the rest on the other walls and the next rounds.
    for (const int holdAfter : {1, 2, 3, 4, 5, 6, 8, 11, 15, 20, 26, 33, 41, 50, 62, 75, 90}) {
        SCOPED_TRACE(holdAfter);
        const QTemporaryDir folder;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(ChildFolderVariable, folder.path());
        environment.insert(ChildHoldVariable, QString::number(holdAfter));
        QProcess child;
        child.setProcessEnvironment(environment);
        child.setProcessChannelMode(QProcess::ForwardedOutputChannel);
        child.setReadChannel(QProcess::StandardError);
        child.start(QCoreApplication::applicationFilePath(),
                    {"--gtest_filter=KilledWallSave.LeavesEachWallWithItsOldRowsOrItsNew"});

        std::string childSaid;
        for (std::string line; line != HoldReport; childSaid += line) {
            if (!child.canReadLine() && !child.waitForReadyRead(PatienceMs))
                FAIL() << "the child stopped before it was held:\n" << childSaid;
            line = child.readLine().toStdString();
        }
        child.kill();
        ASSERT_TRUE(child.waitForFinished(PatienceMs));
        ASSERT_EQ(child.exitStatus(), QProcess::CrashExit);

        Lithra::CSQLite3Conn database;
        database.Open(folder.filePath(DatabaseName).toStdString());
        EXPECT_EQ(database.Execute("PRAGMA integrity_check;").GetString(0), "ok");
        const std::vector<StoredWall> walls = readWalls(database);
        ASSERT_EQ(walls.size(), std::size_t{WallCount});
        for (const StoredWall& wall : walls)
            expectWhole(wall);
    }
}

}  // namespace
