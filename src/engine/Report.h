// Report: how a loader tells the player that a file could not be read.
//
// The loaders keep their return values (a texture name of -1, no display list) and describe
// the problem as a (text, caption) pair. The pair always goes to stderr; when a handler is set
// (the launcher shows a dialog, tests capture the pair) the handler gets it as well.
#pragma once

#include <functional>
#include <string>

namespace kestrany {

using TReportHandler = std::function<void(const std::string& text, const std::string& caption)>;

// Writes "caption: text" to stderr, then passes the pair to the handler if one is set.
void Report(const std::string& text, const std::string& caption);

// Installs `handler` (an empty function removes it); returns the one it replaces.
TReportHandler SetReportHandler(TReportHandler handler);

} // namespace kestrany
