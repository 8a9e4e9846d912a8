#pragma once

#include <benchmark/benchmark.h>

#include <map>
#include <string>

namespace bench {

/// A speed target: `measured` is at most `limit` times `baseline`, both taken in the same run.
/// Each names a benchmark, meaning its real time, or "benchmark:counter". With no baseline the limit applies
/// to the figure itself.
struct Target {
    std::string what;
    std::string measured;
    std::string baseline;
    double limit;
};

/// Each benchmark program defines its own.
std::vector<Target> targets();

/// Prints Google Benchmark's usual table, and keeps the median of each figure's repetitions.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    RatioReporter() : ConsoleReporter(OO_Tabular) {}

    void ReportRuns(const std::vector<Run>& runs) override;
    /// One line for each target whose figures were measured.
    void printRatios(const std::vector<Target>& targets) const;

private:
    double median(const std::string& figure) const;

    std::map<std::string, std::vector<double>> m_figures;
};

} // namespace bench
