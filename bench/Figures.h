#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <string>

/// The figure of each benchmark that has run, for comparing them with their targets at the end.
class Figures : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;

    /// Milliseconds for one iteration of the benchmark; empty if it did not run or failed.
    std::optional<double> milliseconds(const std::string& benchmark) const;
    std::optional<double> counter(const std::string& benchmark, const std::string& name) const;

    /// Prints each target with what was measured for it.
    void printTargets() const;

private:
    struct Figure {
        double milliseconds = 0;
        std::map<std::string, double> counters;
    };
    std::map<std::string, Figure> m_figures;
};
