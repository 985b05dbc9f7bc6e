/*
 * Measures the video wall page through Google Benchmark: start-up, clicks, drags, group drops,
 * scene calls and idle load. Those that need a program fetch a shared one from Program and bring
 * it into a known state before the clock starts. Where only a part of an iteration matters, a
 * Stopwatch reports that part as manual time. Side results such as repaints, SQL statements or
 * memory growth leave through state.counters, under names that Figures::printTargets looks up.
 * Programs outlive a single benchmark, so the order of registration decides which benchmark can
 * reuse a running one.
 */
#include "bench/Benchmarks.h"

#include "Quintar/OperationLog.h"
#include "Quintar/PublicClientController.h"
#include "Vorlane/ui/OperationPanel/VideoWallOpeTree.h"
#include "Vorlane/ui/VWMainToolBar.h"
#include "Vorlane/ui/VideoWallMainFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorBase.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorFrame.h"
#include "Vorlane/ui/VideoWallScene/VideoMonitorMgr.h"
#include "bench/Floor.h"
#include "bench/PaintCount.h"
#include "bench/Program.h"
#include "bench/SqlStatements.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QFile>
#include <QPixmapCache>
#include <QStringList>
#include <QTimer>
#include <benchmark/benchmark.h>
#include <malloc.h>
#include <sqlite3.h>
#include <sys/resource.h>

#include <chrono>
#include <cstdint>
#include <string>

using namespace Vorlane;

namespace {

constexpr char WholeGroup[] = "4294967295";
// The benchmarks save no layout under this number; they call it to clear the wall before a filled
// scene.
constexpr int EmptyScene = 3;
constexpr double BytesPerMB = 1024.0 * 1024.0;

/// Times one piece of each iteration.
class Stopwatch {
public:
    void start() { m_timer.start(); }
    // The library takes seconds: 2,500,000 ns become 0.0025 s, shown as 2.5 ms. The value counts
    // only for benchmarks registered with UseManualTime, and it has to be set once in each
    // iteration.
    void stop(benchmark::State& state) { state.SetIterationTime(static_cast<double>(m_timer.nsecsElapsed()) / 1e9); }

private:
    QElapsedTimer m_timer;
};

void floor(benchmark::State& state)
{
    Stopwatch watch;
    for (auto _ : state) {
        watch.start();
        // Lives until the end of the loop body, so its destruction falls after the stop and is not
        // timed.
        const Floor floor(Program::PageSize);
        watch.stop(state);
    }
}

void initToFirstPaintedWall(benchmark::State& state)
{
    Stopwatch watch;
    for (auto _ : state) {
        // Closes the program that the previous iteration left running. The last iteration leaves
        // one open, which the next benchmark on the four large walls can reuse.
        Program& program = Program::stopped(Walls::FourLarge);
        program.open();
        watch.start();
        program.initUntilFirstWallPainted();
        watch.stop(state);
    }
}

/// Clicks one roam window and then another, each with the repaint it causes.
void selectWindow(benchmark::State& state, Walls walls)
{
    Program& program = Program::running(walls);
    program.showTab(0);
    CVideoMonitorBase* const windows[] = {program.roamWindowOver(0, 0), program.roamWindowOver(1, 1)};
    if (!windows[0] || !windows[1]) {
        state.SkipWithError("the wall has no roam windows to select");
        return;
    }
    // Counts only paint events of the two windows themselves; those of their child widgets do not
    // reach this filter.
    const PaintCount first(windows[0]);
    const PaintCount second(windows[1]);
    Stopwatch watch;
    int clicks = 0;
    int selected = 0;
    for (auto _ : state) {
        // Taking turns makes each click move the selection, instead of clicking what is already
        // selected.
        CVideoMonitorBase* window = windows[clicks++ % 2];
        const QPoint middle = window->rect().center();
        watch.start();
        program.press(window, middle);
        program.release(window, middle);
        watch.stop(state);
        // Read after the stop, so that the check costs no measured time. If each click selects its
        // window, selectedPerClick is 1.
        const auto current = CVideoMonitorMgr::Instance()->GetCurrentID();
        selected += current && current->monitor == window->GetVideoMonitorID();
    }
    // Both windows are summed: 200 clicks that each repaint the old and the new window once give
    // 400 / 200 = 2.
    state.counters["paintsPerClick"] = static_cast<double>(first.count() + second.count()) / clicks;
    state.counters["selectedPerClick"] = static_cast<double>(selected) / clicks;
}

/// Moves a roam window to and fro within its cell while the mouse button is held.
void dragRoamWindowStep(benchmark::State& state)
{
    Program& program = Program::running(Walls::FourLarge);
    program.showTab(0);
    CVideoMonitorBase* window = program.roamWindowOver(2, 2);
    if (!window) {
        state.SkipWithError("the wall has no roam window to drag");
        return;
    }
    QWidget* canvas = &program.canvas();
    // In the canvas's coordinates, which stay put while the window moves under the mouse; its own
    // coordinates would move along with it.
    const QPoint start = window->geometry().center();
    // The button stays down through all iterations and is released after the counters are read, so
    // neither the press nor the release is part of the figures.
    program.press(window, window->rect().center());
    Program::settle();
    const PaintCount paints(canvas);
    program.site().clearJournal();
    const long statements = SqlStatements::count();

    Stopwatch watch;
    int steps = 0;
    int moves = 0;
    for (auto _ : state) {
        // Step 1 has side 1 and offset (16, 4), step 2 has side 0 and offset (8, 0), and so on by
        // turns. The pointer thus moves by 8 and 4 pixels from step to step and never comes back
        // to the point of the press.
        const int side = ++steps % 2;
        const QPoint offset((side + 1) * 8, side * 4);
        const QPoint before = window->pos();
        watch.start();
        program.moveTo(canvas, start + offset);
        // Inside the timed span, so that the work which the move posts, repaints included, belongs
        // to the step.
        Program::settle();
        watch.stop(state);
        moves += window->pos() != before;
    }
    state.counters["movesPerStep"] = static_cast<double>(moves) / steps;
    // A total over all steps, not an average, as is sqlStatements: the target is none at all, and
    // a single call must show.
    state.counters["deviceCalls"] = static_cast<double>(program.site().journal().size());
    state.counters["sqlStatements"] = static_cast<double>(SqlStatements::count() - statements);
    state.counters["paintsPerStep"] = static_cast<double>(paints.count()) / steps;
    program.release(canvas, start);
}

/// Drops a camera group onto the first cell of the second wall, whose decoder opens a roam window for each camera.
void dropGroup(benchmark::State& state, const std::string& group)
{
    Program& program = Program::running(Walls::FourLarge);
    constexpr int Tab = 1;
    program.showTab(Tab);
    // The payload is the group's ID and the constant with a comma between them: group 7 gives
    // "7,4294967295".
    const QString payload = QString("%1,%2").arg(program.groupID(group)).arg(WholeGroup);
    Stopwatch watch;
    int opened = 0;
    for (auto _ : state) {
        CVideoMonitorBase* target = program.cell(0, 0, Tab);
        watch.start();
        Program::drop(target, "GroupStream", payload);
        watch.stop(state);
        // Counted before the windows are closed again; the counter therefore shows the last
        // iteration's drop.
        opened = program.roamWindowCount(Tab);
        // Takes away what the drop opened, outside the timed span, so that the next drop does not
        // meet the windows of this one.
        program.canvas(Tab).CloseAllRoamWindows();
        Program::settle();
    }
    state.counters["windows"] = opened;
    program.showTab(0);
}

/// Scene 2 holds ten windows, saved as the operator saves them: called empty, filled by a drop, saved.
void ensureSceneOfTen(Program& program)
{
    // Asks the site, not the page, so a repeated call finds the saved scene and leaves it alone.
    const auto scenes = program.site().state("Wall Decoder 1").scenes;
    const auto found = scenes.find(2);
    if (found != scenes.end() && found->second.layout && found->second.layout->windows.size() == 10)
        return;
    program.showTab(0);
    // Scene 2 has to be current before the drop and the save, because OnSaveLayout is given no
    // scene number.
    emit program.mainFrame().GetOpeTree()->SignalSwitchScence(2);
    Program::settle();
    QStringList cameras;
    for (int camera = 1; camera <= 10; ++camera)
        cameras << QString("0,%1").arg(program.cameraID("Camera " + std::to_string(900 + camera)));
    // The ten entries travel as one string: IDs 5 and 6 would give "0,5###0,6".
    Program::drop(program.cell(0, 0), "GroupStream", cameras.join("###"));
    program.mainFrame().GetToolBar().OnSaveLayout();
    Program::settle();
}

void callScene(Program& program, int sceneNo)
{
    // Emits the tree's own signal, so the call takes the path of an operator's choice there. The
    // settling afterwards makes the posted work part of what a caller times.
    emit program.mainFrame().GetOpeTree()->SignalSwitchScence(static_cast<unsigned>(sceneNo));
    Program::settle();
}

/// Calls the scene from an empty one: scene 1 has the hundred windows that the site opens, scene 2 ten.
void callSceneOf(benchmark::State& state, int sceneNo)
{
    Program& program = Program::running(Walls::FourLarge);
    ensureSceneOfTen(program);
    program.showTab(0);
    Stopwatch watch;
    int windows = 0;
    for (auto _ : state) {
        // Untimed, and needed in each iteration: without it the second call would meet a scene
        // that is already shown.
        callScene(program, EmptyScene);
        watch.start();
        callScene(program, sceneNo);
        watch.stop(state);
        windows = program.roamWindowCount();
    }
    state.counters["windows"] = windows;
}

double heapBytes()
{
    const struct mallinfo2 info = mallinfo2();
    // Large blocks are mapped separately and are missing from uordblks; hblkhd adds them.
    return static_cast<double>(info.uordblks + info.hblkhd);
}

/// A line of /proc/self/status, in MB.
double statusMB(const char* key)
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray& line : status.readAll().split('\n')) {
        // The key includes the colon. "VmRSS:   153600 kB" leaves "153600 kB", whose first word
        // divided by 1024 gives 150. A missing key or an unreadable file gives 0.
        if (line.startsWith(key))
            return line.mid(static_cast<int>(qstrlen(key))).trimmed().split(' ').value(0).toDouble() / 1024;
    }
    return 0;
}

/// What is held up to a limit outside the module: the host keeps the last few thousand records of the operation log,
/// and Qt's pixmap cache up to 10 MB of pictures, such as the frames of the progress dialog's animation.
void forgetBoundedCaches()
{
    Quintar::CPublicClientController::Instance()->GetOperationLog().ClearRecords();
    QPixmapCache::clear();
    // Comes last, so that the pages freed by the two lines above go back to the system and the
    // resident size does not count them.
    malloc_trim(0);
}

/// Calls scene 1 and the empty scene by turns, and sees what is left afterwards.
void sceneCalls(benchmark::State& state)
{
    Program& program = Program::running(Walls::FourLarge);
    program.showTab(0);
    const int calls = static_cast<int>(state.range(0));
    // The first calls fill the caches and pools that stay.
    for (int call = 0; call < 20; ++call)
        callScene(program, call % 2 ? 1 : EmptyScene);
    // Warm-up and measured calls both end on an odd call, 19 and 199, and thus on scene 1. Before
    // and after are therefore taken with the same windows open, and a difference is what stayed
    // behind.
    forgetBoundedCaches();
    const double heapBefore = heapBytes();
    const auto sqliteBefore = static_cast<double>(sqlite3_memory_used());
    const double rssBefore = statusMB("VmRSS:");
    for (auto _ : state) {
        for (int call = 0; call < calls; ++call)
            callScene(program, call % 2 ? 1 : EmptyScene);
    }
    forgetBoundedCaches();
    state.counters["heapGrowthMB"] = (heapBytes() - heapBefore) / BytesPerMB;
    // Of which SQLite's page cache and statements, which fill up to their limits.
    state.counters["sqliteGrowthMB"] = (static_cast<double>(sqlite3_memory_used()) - sqliteBefore) / BytesPerMB;
    state.counters["rssGrowthMB"] = statusMB("VmRSS:") - rssBefore;
    // The highest resident size since the process began, so earlier benchmarks count too.
    state.counters["peakMB"] = statusMB("VmHWM:");
}

// User and system time of all threads together, so the share of one core can exceed 100 percent.
double processCpuSeconds()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) { return static_cast<double>(time.tv_sec) + time.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

/// The largest site shown, and nobody at the controls.
void idle(benchmark::State& state)
{
    Program& program = Program::running(Walls::FourLarge);
    program.showTab(0);
    Program::settle();
    constexpr int IdleMs = 5000;
    double share = 0;
    for (auto _ : state) {
        QElapsedTimer wall;
        const double cpuBefore = processCpuSeconds();
        wall.start();
        // A real event loop, so timers, notifications and repaints go on as they do in an
        // unattended program.
        QEventLoop loop;
        QTimer::singleShot(IdleMs, &loop, &QEventLoop::quit);
        loop.exec();
        // 0.05 s of processor time in 5 s gives 0.01, reported as 1 percent.
        share = (processCpuSeconds() - cpuBefore) / (static_cast<double>(wall.nsecsElapsed()) / 1e9);
    }
    state.counters["corePercent"] = share * 100;
}

// For benchmarks that call SetIterationTime. The fixed count keeps the library from searching for
// one by repeated trial runs.
benchmark::internal::Benchmark* timed(benchmark::internal::Benchmark* benchmark, int iterations)
{
    return benchmark->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(iterations);
}

}  // namespace

// Floor needs no program. The 4x4 selection is the only benchmark on the small wall;
// InitToFirstPaintedWall then closes that program and leaves the large one running for all that
// follow. The names are keys for Figures::printTargets, so a change here needs the same change
// there.
void registerBenchmarks()
{
    timed(benchmark::RegisterBenchmark("Floor", floor), 20);
    timed(benchmark::RegisterBenchmark("SelectWindow/4x4", selectWindow, Walls::OneSmall), 200);
    timed(benchmark::RegisterBenchmark("InitToFirstPaintedWall", initToFirstPaintedWall), 5);
    timed(benchmark::RegisterBenchmark("DragRoamWindowStep", dragRoamWindowStep), 500);
    timed(benchmark::RegisterBenchmark("SelectWindow/10x10", selectWindow, Walls::FourLarge), 200);
    timed(benchmark::RegisterBenchmark("DropGroup/4", dropGroup, std::string("Four")), 20);
    timed(benchmark::RegisterBenchmark("DropGroup/64", dropGroup, std::string("Sixty-Four")), 10);
    timed(benchmark::RegisterBenchmark("CallScene/10", callSceneOf, 2), 20);
    timed(benchmark::RegisterBenchmark("CallScene/100", callSceneOf, 1), 20);
    // These two set no iteration time and so do without manual time; their results are the
    // counters. The argument becomes part of the name, SceneCalls/200.
    benchmark::RegisterBenchmark("SceneCalls", sceneCalls)->Arg(200)->Iterations(1)->Unit(benchmark::kMillisecond);
    benchmark::RegisterBenchmark("Idle", idle)->Iterations(1)->Unit(benchmark::kMillisecond);
}
