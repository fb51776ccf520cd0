// Where the game finds its data tree, and how data-relative names become file paths.
//
// The root is chosen once at start-up: `--data DIR`, else $KESTRANY_DATA, else `data/` next
// to the executable, else `../share/kestrany/data` from it (an installed game). Every loader
// takes names relative to that root ("bitmaps/intro.bmp") and joins them with DataFile.
#pragma once

#include <string>

namespace kestrany {

// Picks the data root. `commandLineRoot` is the value of --data (empty when absent);
// `executablePath` is argv[0] or /proc/self/exe. Returns the first candidate that exists,
// or the command-line / environment value even when missing, so the error names it.
std::string FindDataRoot(const std::string& commandLineRoot, const std::string& executablePath);

void SetDataRoot(const std::string& root);
const std::string& DataRoot();

// The data root joined with a relative name using '/'.
std::string DataFile(const std::string& relative);

} // namespace kestrany
