/*
 * Summarises recorded frame times as a count, the median, the 95th and 99th percentiles and the
 * maximum, and formats that summary as one line of text.
 */
#include "engine/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace kestrany {

namespace {

// Nearest-rank percentile of sorted values: the smallest value with at least p % at or below it.
double Percentile(const std::vector<double>& sorted, double percent) {
    const std::size_t rank = std::size_t(std::ceil(percent / 100.0 * double(sorted.size())));
    // A rank of 0 arises only for a zero percent and is raised to the first element; 95 % of 10
    // values gives rank ceil(9.5) = 10, the tenth value.
    return sorted[std::max<std::size_t>(rank, 1) - 1];
}

} // namespace

TFrameSummary TFrameStats::Summary() const {
    // With no times, a default summary is returned, so Percentile is never given an empty vector.
    if (Times.empty()) {
        return {};
    }
    // Sorts a copy, so Summary stays const and the recorded order is kept.
    std::vector<double> sorted = Times;
    std::sort(sorted.begin(), sorted.end());
    return {sorted.size(), Percentile(sorted, 50), Percentile(sorted, 95), Percentile(sorted, 99),
            sorted.back()};
}

std::string FormatFrameSummary(const TFrameSummary& summary) {
    char text[200];
    std::snprintf(text, sizeof text,
                  "frames %zu, frame time median %.2f ms, 95th percentile %.2f ms, 99th percentile "
                  "%.2f ms, max %.2f ms",
                  summary.Frames, summary.MedianMs, summary.Percentile95Ms, summary.Percentile99Ms,
                  summary.MaxMs);
    return text;
}

} // namespace kestrany
