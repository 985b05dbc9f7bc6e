/*
 * Collects the figures of the benchmark runs while they are printed as usual, and sets them
 * against fixed targets afterwards. ReportRuns files each usable run in m_figures under its plain
 * name, such as DropGroup/64. printTargets, to be called once the benchmarks have run, looks these
 * names up, derives ratios and times per item, and prints a table. A missing figure passes as an
 * empty optional through ratio and scaled to printLine, which then gives no verdict.
 */
#include "bench/Figures.h"

#include <cstdio>

namespace {

constexpr double FrameMs = 16;

/// One line of the table: what, the measured figure, the target and whether it holds.
void printLine(const char* what, const std::optional<double>& measured, const char* unit, const char* target,
               bool bHolds)
{
    // Comes before the verdict, because atMost is false for a missing figure and the line would
    // otherwise read as a failed target.
    if (!measured) {
        std::printf("| %-44s | %14s | %-34s | %-7s |\n", what, "not measured", target, "-");
        return;
    }
    char figure[32];
    // Three significant digits for display only; the verdict uses the full value. A ratio of 5.004
    // prints as "5 x" and still fails "at most 5 x".
    std::snprintf(figure, sizeof figure, "%.3g %s", *measured, unit);
    std::printf("| %-44s | %14s | %-34s | %-7s |\n", what, figure, target, bHolds ? "holds" : "FAILS");
}

std::optional<double> ratio(const std::optional<double>& numerator, const std::optional<double>& denominator)
{
    // A denominator of zero or less gives no ratio, instead of an infinite or negative one that
    // would be judged.
    if (!numerator || !denominator || *denominator <= 0)
        return std::nullopt;
    return *numerator / *denominator;
}

std::optional<double> scaled(const std::optional<double>& value, double factor)
{
    return value ? std::optional(*value * factor) : std::nullopt;
}

bool atMost(const std::optional<double>& value, double limit)
{
    return value && *value <= limit;
}

}  // namespace

void Figures::ReportRuns(const std::vector<Run>& runs)
{
    for (const Run& run : runs) {
        // Leaves out failed runs, which then show as "not measured", and aggregates such as means,
        // which would overwrite the figure of the run itself.
        if (run.error_occurred || run.run_type != Run::RT_Iteration)
            continue;
        // Without the suffixes of the iteration count and the manual time.
        const std::string& args = run.run_name.args;
        // SceneCalls with argument 200 becomes "SceneCalls/200". In "DropGroup/64" the slash is
        // part of the registered name and args is empty. A second run of the same name overwrites
        // the first.
        Figure& figure = m_figures[run.run_name.function_name + (args.empty() ? "" : "/" + args)];
        // The time per iteration in the unit of registration; it is milliseconds only because each
        // benchmark is registered with that unit.
        figure.milliseconds = run.GetAdjustedRealTime();
        for (const auto& [name, counter] : run.counters)
            figure.counters[name] = counter.value;
    }
    // Hands on all runs, also those skipped above, so the console output stays complete.
    ConsoleReporter::ReportRuns(runs);
}

std::optional<double> Figures::milliseconds(const std::string& benchmark) const
{
    const auto found = m_figures.find(benchmark);
    return found == m_figures.end() ? std::nullopt : std::optional(found->second.milliseconds);
}

std::optional<double> Figures::counter(const std::string& benchmark, const std::string& name) const
{
    // Empty in two cases: the benchmark has no figure, or it has one without this counter.
    const auto found = m_figures.find(benchmark);
    if (found == m_figures.end())
        return std::nullopt;
    const auto value = found->second.counters.find(name);
    return value == found->second.counters.end() ? std::nullopt : std::optional(value->second);
}

void Figures::printTargets() const
{
    const auto floor = milliseconds("Floor");
    const auto init = milliseconds("InitToFirstPaintedWall");
    const auto selectLarge = milliseconds("SelectWindow/10x10");
    const auto selectSmall = milliseconds("SelectWindow/4x4");
    const auto drag = milliseconds("DragRoamWindowStep");
    const auto dragCalls = counter("DragRoamWindowStep", "deviceCalls");
    const auto dragSql = counter("DragRoamWindowStep", "sqlStatements");
    // Per item, so that sizes compare: 640 ms for 64 cameras are 10 ms each, 32 ms for 4 are 8 ms
    // each, and the ratio of 1.25 keeps within 1.5.
    const auto perCamera64 = scaled(milliseconds("DropGroup/64"), 1.0 / 64);
    const auto perCamera4 = scaled(milliseconds("DropGroup/4"), 1.0 / 4);
    const auto perWindow100 = scaled(milliseconds("CallScene/100"), 1.0 / 100);
    const auto perWindow10 = scaled(milliseconds("CallScene/10"), 1.0 / 10);
    const auto peak = counter("SceneCalls/200", "peakMB");
    const auto heapGrowth = counter("SceneCalls/200", "heapGrowthMB");
    const auto rssGrowth = counter("SceneCalls/200", "rssGrowthMB");
    const auto sqliteGrowth = counter("SceneCalls/200", "sqliteGrowthMB");
    const auto idle = counter("Idle", "corePercent");

    std::printf("\n| %-44s | %14s | %-34s | %-7s |\n", "what", "measured", "target", "");
    std::printf("|%s|%s|%s|%s|\n", std::string(46, '-').c_str(), std::string(16, '-').c_str(),
                std::string(36, '-').c_str(), std::string(9, '-').c_str());
    // Lines without a target pass true and serve as the base of a ratio or as information.
    printLine("floor: 400 styled frames shown and painted", floor, "ms", "", true);
    printLine("Init to the first painted wall", init, "ms", "", true);
    const auto initRatio = ratio(init, floor);
    printLine("  against the floor", initRatio, "x", "at most 5 x", atMost(initRatio, 5));
    printLine("selecting a window on a 10 x 10 wall", selectLarge, "ms", "within a 16 ms frame",
              atMost(selectLarge, FrameMs));
    printLine("selecting a window on a 4 x 4 wall", selectSmall, "ms", "", true);
    const auto selectRatio = ratio(selectLarge, selectSmall);
    printLine("  10 x 10 against 4 x 4", selectRatio, "x", "at most 2 x", atMost(selectRatio, 2));
    printLine("one step of dragging a roam window", drag, "ms", "within a 16 ms frame", atMost(drag, FrameMs));
    // The optional is tested first, since an empty one must not be dereferenced.
    printLine("  device calls during the steps", dragCalls, "", "none", dragCalls && *dragCalls == 0);
    printLine("  SQL statements during the steps", dragSql, "", "none", dragSql && *dragSql == 0);
    printLine("dropping a group of 64 cameras, per camera", perCamera64, "ms", "", true);
    printLine("dropping a group of 4 cameras, per camera", perCamera4, "ms", "", true);
    const auto dropRatio = ratio(perCamera64, perCamera4);
    printLine("  64 against 4, per camera", dropRatio, "x", "at most 1.5 x", atMost(dropRatio, 1.5));
    printLine("calling a scene of 100 windows, per window", perWindow100, "ms", "", true);
    printLine("calling a scene of 10 windows, per window", perWindow10, "ms", "", true);
    const auto sceneRatio = ratio(perWindow100, perWindow10);
    printLine("  100 against 10, per window", sceneRatio, "x", "at most 1.5 x", atMost(sceneRatio, 1.5));
    printLine("peak memory of the process", peak, "MB", "at most 150 MB", atMost(peak, 150));
    // Only growth is limited; a heap that shrank gives a negative figure and holds.
    printLine("heap growth over 200 scene calls", heapGrowth, "MB", "none (under 1 MB)", atMost(heapGrowth, 1));
    printLine("  of which SQLite's caches", sqliteGrowth, "MB", "", true);
    printLine("resident growth over 200 scene calls", rssGrowth, "MB", "none (under 1 MB)", atMost(rssGrowth, 1));
    // Strictly under 1, unlike atMost, which accepts the limit itself.
    printLine("idle, the largest site shown", idle, "%", "under 1 % of a core", idle && *idle < 1);
}
