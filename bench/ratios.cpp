/*
 * Collects the figures of each benchmark while the usual table is printed, then sets their medians
 * against the targets. ReportRuns() has to have seen the runs before printRatios() is called.
 */
#include "bench/ratios.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace bench {

void RatioReporter::ReportRuns(const std::vector<Run>& runs) {
    ConsoleReporter::ReportRuns(runs);
    for (const Run& run : runs) {
        // With repetitions the library also reports means, medians and the like as runs; taken in,
        // they would count as further measurements.
        if (run.run_type != Run::RT_Iteration || run.error_occurred)
            continue;
        const std::string& arguments = run.run_name.args;
        const std::string name = run.run_name.function_name + (arguments.empty() ? "" : "/" + arguments);
        // The accumulated time covers all iterations, so this is the time of one.
        m_figures[name].push_back(run.real_accumulated_time / static_cast<double>(run.iterations));
        for (const auto& [counter, figure] : run.counters)
            m_figures[std::string(name).append(":").append(counter)].push_back(figure.value);
    }
}

double RatioReporter::median(const std::string& figure) const {
    if (!m_figures.contains(figure))
        return std::nan("");
    std::vector<double> values = m_figures.at(figure);
    std::ranges::sort(values);
    // Of an even number of values this takes the upper middle one: the third of four.
    return values[values.size() / 2];
}

void RatioReporter::printRatios(const std::vector<Target>& targets) const {
    for (const Target& target : targets) {
        const double ratio =
            median(target.measured) / (target.baseline.empty() ? 1 : median(target.baseline));
        // A figure that was not measured has the median NaN, which makes the ratio NaN and drops
        // the line.
        if (!std::isnan(ratio)) {
            std::printf("%-6s %7.2f  at most %5.2f  %s\n", ratio <= target.limit ? "met" : "MISSED", ratio,
                        target.limit, target.what.c_str());
        }
    }
}

} // namespace bench
