/*
 * Exercises the wall manager, the monitor data and the tables beneath them against an SQLite
 * database. Many tests write, call restart() and read again, so that they judge what was stored
 * and not what was still in memory. Others install a trigger that refuses one kind of statement,
 * to see that a failed write leaves memory and tables in agreement. The last parts check which
 * locks a waiting writer may hold and when a destroyed entity is let go.
 */
#include "Vorlane/controller/DBOperation/RoamWndLockMonitorTable.h"
#include "Vorlane/controller/DBOperation/SingleMonitorTable.h"
#include "Vorlane/controller/DBOperation/TVWallDBConn.h"
#include "Vorlane/controller/DBOperation/TVWallTable.h"
#include "Vorlane/model/DestroyEntityTask.h"
#include "Vorlane/model/TVWallMgr.h"
#include "Vorlane/model/VideoMonitorDataMgr.h"
#include "tests/support/Fixture.h"

#include <QFile>

#include <unistd.h>

#include <atomic>
#include <functional>
#include <thread>

using namespace Vorlane;
using testing::ElementsAre;
using testing::Field;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

class WallStore : public VorlaneTest {
protected:
    static CTVWallMgr& walls() { return *CTVWallMgr::Instance(); }

    // The result of CreateWall is used without a check, so this suits walls that must succeed;
    // expected refusals call CreateWall directly.
    static int addWall(const std::string& name, QPoint origin = {})
    {
        return walls()
            .CreateWall({.name = name, .row = 2, .column = 3, .wallStartDevX = origin.x(), .wallStartDevY = origin.y()})
            ->GetID();
    }

    /// `operation` is SQL, such as "UPDATE ON TVWall".
    static void refuse(const std::string& operation)
    {
        // A temporary trigger belongs to the connection and is not written to the database file.
        // ABORT undoes just the statement that hit it and leaves an open transaction open, so
        // taking back earlier statements is up to the code under test. The fixed name allows one
        // refusal at a time.
        ASSERT_TRUE(CTVWallDBConn::Instance()->Execute("CREATE TEMP TRIGGER Refusal BEFORE " + operation +
                                                       " BEGIN SELECT RAISE(ABORT, 'disk on fire'); END;"));
    }
};

TEST_F(WallStore, WallsSurviveARestartWhateverTheirName)
{
    // The quote in the name would end an SQL literal and start a second statement if it were
    // pasted in unescaped.
    const TVWallInfo hostile{1, "x'); DROP TABLE TVWall;--", 2, 3, 4, 5, 600, 400, 19200,
                             0, AspectMode::FullScreen,      -1};
    ASSERT_TRUE(walls().CreateWall(hostile));
    const int second = addWall("Hall");
    EXPECT_TRUE(walls().GetWall(second)->ModifyWall("O'Brien", 4, 5, AspectMode::SixteenToNine));
    // Units are whole pixels: 1004 over 5 columns and 803 over 4 rows both come to 200.
    EXPECT_TRUE(walls().GetWall(second)->SetWallSize(1004, 803));

    restart();

    EXPECT_EQ(walls().FindWallInfoByDeviceID(-1), hostile);
    EXPECT_EQ(walls().GetWallIDByName("O'Brien"), second);
    EXPECT_EQ(walls().GetWallIDByName("o'brien"), 0);
    EXPECT_EQ(walls().GetWall(second)->GetUnitWidth(), 200);
    EXPECT_EQ(walls().GetWall(second)->GetUnitHeight(), 200);
}

TEST_F(WallStore, OddRowsLoadSafely)
{
    // An x of 1920 is loaded as 19200 and also corrected in the table, while the y of -5 is kept.
    // The row names no column count, and the unit width is then 0 rather than a division by zero.
    InsertTVWall({.id = 1, .wallWidth = 800, .wallStartDevX = 1920, .wallStartDevY = -5});

    restart();

    EXPECT_EQ(walls().GetWall(1)->GetWallStartDev(), QPoint(19200, -5));
    EXPECT_EQ(CTVWallDBConn::Instance()->Query("SELECT WallStartDevX FROM TVWall;").GetInt(0), 19200);
    EXPECT_EQ(walls().GetWall(1)->GetUnitWidth(), 0);
}

TEST_F(WallStore, WallsAreReadOnceUntilCleared)
{
    InsertTVWall({.id = 3, .name = "Written by another"});

    // The row was inserted behind the manager's back. LoadWalls does not read again until Clear
    // has been called.
    walls().LoadWalls();
    EXPECT_THAT(walls().GetAllWalls(), IsEmpty());

    walls().Clear();
    walls().LoadWalls();
    EXPECT_EQ(walls().GetWallIDByName("Written by another"), 3);
}

TEST_F(WallStore, FourWallsShareTheDevicesQuadrants)
{
    EXPECT_EQ(walls().GetFreeWallOrigin(), QPoint(0, 0));
    addWall("A", {0, 0});
    addWall("B", {19200, 0});
    addWall("C", {19200, 19200});
    EXPECT_EQ(walls().GetFreeWallOrigin(), QPoint(0, 19200));

    // D asks for the origin that A already has, yet no quadrant is free afterwards.
    addWall("D");
    EXPECT_EQ(walls().GetFreeWallOrigin(), std::nullopt);
    EXPECT_FALSE(walls().CreateWall({.name = "E"}));
    EXPECT_THAT(SelectAllTVWalls(), SizeIs(4));

    EXPECT_TRUE(walls().DestroyWall(2));
    EXPECT_FALSE(walls().DestroyWall(2));
    // The new id lies above the highest one left, 4; the freed 2 is not filled.
    EXPECT_EQ(addWall("E"), 5);
}

TEST_F(WallStore, ADestroyedWallLeavesNothingToItsSuccessor)
{
    const auto old = walls().GetWall(addWall("Old"));
    AppendSingleMonitor({.tvWallID = old->GetID(), .outputGUID = "out"});

    walls().DestroyWall(old->GetID());
    ASSERT_EQ(addWall("New"), old->GetID());
    // The old handle carries the same id as the new wall, so a write through it would land in the
    // new wall's row. It must be refused.
    EXPECT_FALSE(old->SetWallSize(1, 1));

    EXPECT_THAT(SelectSingleMonitorsOfWall(old->GetID()), IsEmpty());
    EXPECT_THAT(SelectAllTVWalls(), ElementsAre(Field(&TVWallInfo::name, "New")));
}

TEST_F(WallStore, AWallWhoseRowsCannotBeDeletedStays)
{
    const int id = addWall("Hall");
    AppendSingleMonitor({.tvWallID = id, .outputGUID = "out"});
    // The refusal hits the cells and not the wall itself, so the wall's own row must survive along
    // with them.
    refuse("DELETE ON SingleMonitor");

    EXPECT_FALSE(walls().DestroyWall(id));
    ASSERT_TRUE(walls().GetWall(id));
    EXPECT_TRUE(walls().GetWall(id)->SetWallSize(800, 600));

    restart();
    EXPECT_EQ(walls().GetWall(id)->GetWallWidth(), 800);
    EXPECT_THAT(SelectSingleMonitorsOfWall(id), SizeIs(1));
}

TEST_F(WallStore, AFailedWriteIsReportedAndLogged)
{
    const auto wall = walls().GetWall(addWall("Hall"));
    refuse("UPDATE ON TVWall");

    EXPECT_FALSE(wall->ModifyWall("Lobby", 1, 1, AspectMode::FullScreen));
    EXPECT_FALSE(wall->SetWallSize(800, 600));
    EXPECT_THAT(logText(), HasSubstr("disk on fire"));
}

TEST_F(WallStore, AWallThatCannotBeStoredIsNotCreated)
{
    refuse("INSERT ON TVWall");

    EXPECT_FALSE(walls().CreateWall({.name = "Hall"}));
    EXPECT_THAT(walls().GetAllWalls(), IsEmpty());
}

TEST_F(WallStore, ReplacingAWallsMonitorsIsAllOrNothing)
{
    InsertSingleMonitor({.id = 1, .tvWallID = 1, .pluginID = "old"});
    InsertSingleMonitor({.id = 10, .tvWallID = 2});
    // The highest id in the table is 10, belonging to another wall, so the replacements end up
    // with 11 and 12.
    const SingleMonitorInfo first{
        11, 1, true, "o'ut", 1, DivideModeType::Nine, "it's", 2, 3, 4, VMAreaDevType::MatrixOutput, "d'ev"};
    const SingleMonitorInfo second{.id = 12, .tvWallID = 1, .column = 1};

    EXPECT_TRUE(ReplaceSingleMonitorsOfWall(1, {first, {.tvWallID = 1, .column = 1}}));
    // An empty list counts as success but removes nothing: both rows are still there at the end.
    EXPECT_TRUE(ReplaceSingleMonitorsOfWall(1, {}));
    refuse("INSERT ON SingleMonitor");
    EXPECT_FALSE(ReplaceSingleMonitorsOfWall(1, {{.tvWallID = 1}}));

    restart();
    EXPECT_THAT(SelectSingleMonitorsOfWall(1), ElementsAre(first, second));
    EXPECT_THAT(SelectSingleMonitorsOfWall(2), SizeIs(1));
}

TEST_F(WallStore, AFailedReplacementInABatchTakesBackOnlyItsOwnWrites)
{
    InsertSingleMonitor({.id = 1, .tvWallID = 1, .pluginID = "old"});
    // The condition lets rows of wall 2 through. The refused insert comes after the old row was
    // deleted, so the replacement has to restore that row itself without ending the batch around
    // it.
    refuse("INSERT ON SingleMonitor WHEN NEW.TVWallID = 1");
    CTVWallDBConn::Instance()->Batch([] {
        EXPECT_FALSE(ReplaceSingleMonitorsOfWall(1, {{.tvWallID = 1}}));
        EXPECT_TRUE(InsertSingleMonitor({.id = 20, .tvWallID = 2}));
    });

    restart();
    EXPECT_THAT(SelectSingleMonitorsOfWall(1), ElementsAre(Field(&SingleMonitorInfo::pluginID, "old")));
    EXPECT_THAT(SelectSingleMonitorsOfWall(2), SizeIs(1));
}

TEST_F(WallStore, AModifiedWallIsStoredWithItsCellsOrNotAtAll)
{
    const int id = addWall("Hall");
    CVideoMonitorDataMgr& monitors = *CVideoMonitorDataMgr::Instance();
    monitors.CreateMonitorData(VideoMonitorID{1})->SetMonitorState({.wallID = id});
    const auto storedName = [] { return CTVWallDBConn::Instance()->Query("SELECT Name FROM TVWall;").GetString(0); };

    // The new name lives in memory until SaveWallMonitors stores it together with the cells.
    // Resizing in between must not carry it into the table early.
    walls().GetWall(id)->ModifyWallWithCells("Lobby", 1, 1, AspectMode::FullScreen);
    EXPECT_TRUE(walls().GetWall(id)->SetWallSize(800, 600));
    EXPECT_EQ(walls().GetWall(id)->GetName(), "Lobby");
    EXPECT_EQ(storedName(), "Hall");

    refuse("INSERT ON SingleMonitor");
    EXPECT_FALSE(monitors.SaveWallMonitors(id));
    EXPECT_EQ(storedName(), "Hall");
    ASSERT_TRUE(CTVWallDBConn::Instance()->Execute("DROP TRIGGER Refusal;"));
    // The retry works because the failed save kept the pending change in memory.
    EXPECT_TRUE(monitors.SaveWallMonitors(id));

    restart();
    const TVWallInfo modified{.id = id,
                              .name = "Lobby",
                              .row = 1,
                              .column = 1,
                              .wallWidth = 800,
                              .wallHeight = 600,
                              .modeWidthToHeight = AspectMode::FullScreen};
    EXPECT_EQ(walls().GetWallInfo(id), modified);
    EXPECT_THAT(SelectSingleMonitorsOfWall(id), SizeIs(1));
}

TEST_F(WallStore, RoamWindowsAreKeptByDeviceAndScene)
{
    const DevCategoryAndID decoder{DeviceCategory::Decoder, "g'uid"};
    const DevCategoryAndID matrix{DeviceCategory::Matrix, "g'uid"};
    // The window number has its top bit set, which a signed 32-bit value could not hold as a
    // positive number; it must come back unchanged.
    RoamWndLockMonitorInfo window{.sceneNo = 1, .roamWndNo = 0x81000002, .deviceGUID = decoder.id};
    window.id = AppendRoamWndLockMonitor(window).value();
    AppendRoamWndLockMonitor({.sceneNo = 2, .deviceGUID = decoder.id});
    // It shares the device id with the decoder, so the flag alone keeps the two apart when one
    // device's rows are deleted.
    AppendRoamWndLockMonitor({.sceneNo = 1, .matrix = true, .deviceGUID = matrix.id});

    window.locked = true;
    UpdateRoamWndLockMonitor(window);
    DeleteRoamWndLockMonitorsByDevice(matrix);
    DeleteRoamWndLockMonitorsByScene(decoder, 2);

    EXPECT_EQ(SelectRoamWndLockMonitor(decoder, 1, window.roamWndNo), window);
    EXPECT_THAT(SelectRoamWndLockMonitorsByScene(decoder, 2), IsEmpty());
    EXPECT_THAT(SelectRoamWndLockMonitorsByScene(matrix, 1), IsEmpty());
    DeleteRoamWndLockMonitor(window.id);
    EXPECT_EQ(GetMaxRoamWndLockMonitorID(), 0);
}

TEST_F(WallStore, ThreadsNeverTakeTheSameId)
{
    const auto appendTwenty = [] {
        for (int row = 0; row < 20; ++row)
            AppendSingleMonitor({.tvWallID = 1, .row = row});
    };
    {
        // The threads are joined at the closing brace, before the rows are counted. An id handed
        // out twice would cost a row and leave fewer than 60.
        const std::jthread first(appendTwenty), second(appendTwenty), third(appendTwenty);
    }
    EXPECT_THAT(SelectSingleMonitorsOfWall(1), SizeIs(60));
}

/// Whether the thread sleeps, as one does that waits for a lock.
bool sleeps(pid_t thread)
{
    QFile stat(QStringLiteral("/proc/self/task/%1/stat").arg(thread));
    if (!stat.open(QIODevice::ReadOnly))
        return false;
    // The state follows the thread's name, which is in parentheses and may hold anything.
    const QByteArray fields = stat.readAll();
    const auto nameEnd = fields.lastIndexOf(')');
    // In "12 (name) S 1" the state stands two characters after the closing parenthesis.
    return nameEnd >= 0 && fields.mid(nameEnd + 2, 1) == "S";
}

/// One thread writes while another only reads, as a login's batch reads the model across its whole reload.
struct WriteAndRead {
    const char* name;
    std::function<void(int wallID)> write;
    std::function<void(int wallID)> read;
};

void PrintTo(const WriteAndRead& pair, std::ostream* out)
{
    *out << pair.name;
}

class LockOrder : public WallStore, public testing::WithParamInterface<WriteAndRead> {};

TEST_P(LockOrder, AWriterThatWaitsForTheDatabaseKeepsNoReaderOfTheModelWaiting)
{
    const int id = addWall("Hall");
    std::atomic<pid_t> writer = 0;
    std::atomic_bool bRead = false;
    // Joined once the lock has gone, which a login's batch would hold across its reload.
    std::jthread writing, reading;
    // Held to the end of the test, so the writer gets stuck at its first use of the database.
    // Being declared after the threads, it is released before they are joined, even when the
    // ASSERT below returns early; the other way round the join would wait forever.
    const auto database = CTVWallDBConn::Instance()->Lock();

    writing = std::jthread([&] {
        writer = gettid();
        GetParam().write(id);
    });
    // The reader must not start until the writer is blocked, or it could finish before the writer
    // has taken any lock.
    ASSERT_TRUE(waitUntil([&] { return writer != 0 && sleeps(writer); }));
    reading = std::jthread([&] {
        GetParam().read(id);
        bRead = true;
    });
    // A writer that took a lock of the model before the database's would keep the reader, and so the batch, waiting.
    EXPECT_TRUE(waitUntil([&] { return bRead.load(); }));
}

const WriteAndRead WritesAndReads[] = {
    {"LoadingTheWalls",
     [](int) {
         // Without Clear the load would find the walls already read and might not touch the
         // database.
         CTVWallMgr::Instance()->Clear();
         CTVWallMgr::Instance()->LoadWalls();
     },
     [](int) { CTVWallMgr::Instance()->GetAllWalls(); }},
    {"CreatingAWall", [](int) { CTVWallMgr::Instance()->CreateWall({.name = "Lobby"}); },
     [](int) { CTVWallMgr::Instance()->GetAllWalls(); }},
    {"DestroyingAWall", [](int id) { CTVWallMgr::Instance()->DestroyWall(id); },
     [](int) { CTVWallMgr::Instance()->GetAllWalls(); }},
    {"ResizingAWall", [](int id) { CTVWallMgr::Instance()->GetWall(id)->SetWallSize(800, 600); },
     [](int id) { CTVWallMgr::Instance()->GetWallInfo(id); }},
    {"SavingAWallsCells",
     [](int id) {
         CVideoMonitorDataMgr::Instance()->CreateMonitorData(VideoMonitorID{1})->SetMonitorState({.wallID = id});
         CVideoMonitorDataMgr::Instance()->SaveWallMonitors(id);
     },
     [](int) { CVideoMonitorDataMgr::Instance()->CreateMonitorData(VideoMonitorID{2}); }},
};

// The name becomes part of the test's name, so it must be unique and made of letters, digits or
// underscores.
INSTANTIATE_TEST_SUITE_P(Writers, LockOrder, testing::ValuesIn(WritesAndReads),
                         [](const testing::TestParamInfo<WriteAndRead>& info) { return std::string(info.param.name); });

TEST(DestroyEntityTask, WaitsForTheLastOtherHolder)
{
    auto entity = Fundal::MakeRef<CEntity>(1);
    CDestroyEntityTask task(entity);
    // Creating the task invalidates the entity at once, though others may still hold it. Run lets
    // go of it when the task is the last holder: with `entity` still set there are two, and after
    // it is nulled the next Run finishes. A task for null has nothing to wait for.
    EXPECT_FALSE(entity->IsValid());

    task.Run();
    EXPECT_TRUE(task.IsStillDelay());

    entity = nullptr;
    task.Run();
    EXPECT_FALSE(task.IsStillDelay());

    CDestroyEntityTask nothing(nullptr);
    nothing.Run();
    EXPECT_FALSE(nothing.IsStillDelay());
}

}  // namespace
