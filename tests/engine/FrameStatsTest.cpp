/*
 * Checks TFrameStats's summary and its text form. The expected values fit a nearest-rank rule on
 * the sorted times, rank ceil(p · n / 100): for 10, 10, 10, 40 the median is rank 2 → 10 and the
 * 95th is rank ceil(3.8) = 4 → 40. With 100 down to 1, ranks 50, 95 and 99 give 50, 95 and 99. No
 * samples gives all zeros.
 */
#include "engine/FrameStats.h"

#include <gtest/gtest.h>

namespace kestrany {
namespace {

TEST(FrameStats, NearestRankMedianPercentileAndMaximum) {
    struct Case {
        std::vector<double> Times;
        TFrameSummary Expected;
    };
    std::vector<double> hundred;
    for (int i = 100; i >= 1; --i) {
        hundred.push_back(i); // unsorted on purpose
    }
    for (const Case& c :
         {Case{{}, {0, 0, 0, 0, 0}}, Case{{7}, {1, 7, 7, 7, 7}},
          Case{{10, 30, 20}, {3, 20, 30, 30, 30}}, Case{{10, 10, 10, 40}, {4, 10, 40, 40, 40}},
          Case{hundred, {100, 50, 95, 99, 100}}}) {
        TFrameStats stats;
        for (double t : c.Times) {
            stats.Add(t);
        }
        const TFrameSummary s = stats.Summary();
        EXPECT_EQ(s.Frames, c.Expected.Frames);
        EXPECT_DOUBLE_EQ(s.MedianMs, c.Expected.MedianMs) << c.Times.size();
        EXPECT_DOUBLE_EQ(s.Percentile95Ms, c.Expected.Percentile95Ms) << c.Times.size();
        EXPECT_DOUBLE_EQ(s.Percentile99Ms, c.Expected.Percentile99Ms) << c.Times.size();
        EXPECT_DOUBLE_EQ(s.MaxMs, c.Expected.MaxMs) << c.Times.size();
    }
    // Each time is printed with two decimals.
    EXPECT_EQ(FormatFrameSummary({3, 10, 12.5, 15, 20}),
              "frames 3, frame time median 10.00 ms, 95th percentile 12.50 ms, 99th percentile "
              "15.00 ms, max 20.00 ms");
}

} // namespace
} // namespace kestrany
