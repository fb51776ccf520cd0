// Collects the loaders' (text, caption) reports while it lives, instead of showing them.
#pragma once

#include "engine/Report.h"

#include <string>
#include <utility>
#include <vector>

namespace assettest {

class ReportCapture {
public:
    ReportCapture()
        : Previous(kestrany::SetReportHandler(
              [this](const std::string& text, const std::string& caption) {
                  Reports.emplace_back(text, caption);
              })) {}
    ~ReportCapture() { kestrany::SetReportHandler(std::move(Previous)); }
    ReportCapture(const ReportCapture&) = delete;
    ReportCapture& operator=(const ReportCapture&) = delete;

    std::vector<std::pair<std::string, std::string>> Reports; // (text, caption) in order

private:
    kestrany::TReportHandler Previous;
};

} // namespace assettest
