// One game driver per test suite, in a hidden window (run under Xvfb).
//
// The driver loads the title screen inside its constructor, so the tests of a suite share one.
// The asset registry is process-wide: each suite starts and leaves it empty, so the next
// suite's driver can register its assets again. The settings and the sound player come from
// this test program's global environment (GameLoadingTest.cpp).
#pragma once

#include "engine/DataPath.h"
#include "engine/Resources.h"
#include "game/GameEngine.h"
#include "game/PlayerData.h"

#include <gtest/gtest.h>

#include <memory>

namespace kestrany {

class TDriverSuite : public testing::Test {
protected:
    static void SetUpTestSuite() { StartDriver(); }
    static void TearDownTestSuite() { StopDriver(); }

    static void StartDriver() {
        Resources = TResources{};
        SetDataRoot(KESTRANY_TEST_DATA);
        Game = std::make_unique<TGameEngine>(640, 480, 32, false, TProfileRecord::New(0, "Test"),
                                             TWindowOptions{true, true});
    }

    static void StopDriver() {
        Game.reset();
        Resources = TResources{};
        SetDataRoot(KESTRANY_TEST_DATA);
    }

    static inline std::unique_ptr<TGameEngine> Game;
};

} // namespace kestrany
