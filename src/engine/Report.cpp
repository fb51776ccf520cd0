/*
 * Report writes each pair to stderr, then forwards it to one process-wide handler kept in a
 * function-local static, which SetReportHandler swaps.
 */
#include "engine/Report.h"

#include <iostream>
#include <utility>

namespace kestrany {

namespace {
TReportHandler& CurrentHandler() {
    static TReportHandler handler;
    return handler;
}
} // namespace

void Report(const std::string& text, const std::string& caption) {
    std::cerr << caption << ": " << text << std::endl;
    if (const TReportHandler& handler = CurrentHandler()) {
        handler(text, caption);
    }
}

TReportHandler SetReportHandler(TReportHandler handler) {
    // Returns the previous handler, so a caller can restore it later.
    return std::exchange(CurrentHandler(), std::move(handler));
}

} // namespace kestrany
