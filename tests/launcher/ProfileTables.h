// Small profile tables for the launcher tests: `count` fresh players named player0, player1 ...
#pragma once

#include "launcher/ProfileFile.h"

#include <string>

namespace launchertest {

inline kestrany::TProfileTable TableOf(int count) {
    kestrany::TProfileTable table;
    for (int i = 0; i < count; ++i)
        table.Add(kestrany::TProfileRecord::New(i, "player" + std::to_string(i)));
    return table;
}

} // namespace launchertest
