// TFrameStats: frame times of a run (--stats). The game loop adds the time of every loop turn;
// at exit the summary gives the count, median, 95th and 99th percentile and maximum in
// milliseconds.
#pragma once

#include <string>
#include <vector>

namespace kestrany {

struct TFrameSummary {
    std::size_t Frames = 0;
    double MedianMs = 0;
    double Percentile95Ms = 0;
    double Percentile99Ms = 0;
    double MaxMs = 0;
};

class TFrameStats {
public:
    void Add(double milliseconds) { Times.push_back(milliseconds); }
    TFrameSummary Summary() const; // nearest-rank percentiles; all zero without frames

private:
    std::vector<double> Times;
};

std::string FormatFrameSummary(const TFrameSummary& summary);

} // namespace kestrany
