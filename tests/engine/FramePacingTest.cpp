// The frame cap's wait against a made-up clock: it never returns before the slot, and it
// sleeps through all but the last FrameSpinSeconds of the wait, however the sleeps overshoot.
#include "engine/FramePacing.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrany {
namespace {

// A clock that moves only when the waiter sleeps (by what it asked plus an overshoot) or
// reads it (by one tick of the spin).
struct TMadeUpTime {
    double Now = 0;
    double Overshoot = 0;
    double ReadCost = 0.00001;
    double Slept = 0;
    int Sleeps = 0;
    int SpinReads = 0;

    TSecondsClock Clock() {
        return [this] {
            Now += ReadCost;
            return Now;
        };
    }
    TSecondsSleep Sleep() {
        return [this](double seconds) {
            EXPECT_GT(seconds, 0);
            Now += seconds + Overshoot;
            Slept += seconds;
            ++Sleeps;
        };
    }
};

TEST(FramePacingTest, SleepsMostOfTheWaitAndNeverReturnsEarly) {
    struct TCase {
        double Wait;      // seconds until the deadline
        double Overshoot; // how late each sleep wakes
    };
    const std::vector<TCase> cases = {
        {0.0085, 0}, {0.0085, 0.0001}, {0.0085, 0.0012}, {0.0003, 0}, {0.01, 0.0005},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "wait " << c.Wait << " overshoot " << c.Overshoot);
        TMadeUpTime time;
        time.Now = 100; // hours into a game
        time.Overshoot = c.Overshoot;
        const double deadline = time.Now + c.Wait;
        WaitUntil(deadline, time.Clock(), time.Sleep());
        EXPECT_GE(time.Now, deadline);
        EXPECT_LT(time.Now - deadline, FrameSpinSeconds + 0.001);
        const double spun = c.Wait - time.Slept - time.Sleeps * c.Overshoot;
        EXPECT_LE(spun, FrameSpinSeconds + 0.0001);
        if (c.Wait > FrameSpinSeconds) {
            EXPECT_GE(time.Sleeps, 1);
        } else {
            EXPECT_EQ(time.Sleeps, 0);
        }
    }
}

TEST(FramePacingTest, DeadlineAlreadyPassedReturnsAtOnce) {
    TMadeUpTime time;
    time.Now = 5;
    WaitUntil(4.99, time.Clock(), time.Sleep());
    EXPECT_EQ(time.Sleeps, 0);
    EXPECT_LT(time.Now, 5.001);
}

// A sleep that wakes early (a signal) is followed by another sleep, not by a long spin.
TEST(FramePacingTest, EarlyWakeSleepsAgain) {
    TMadeUpTime time;
    int calls = 0;
    const TSecondsSleep wakesEarly = [&](double seconds) {
        ++calls;
        time.Now += calls == 1 ? seconds / 4 : seconds;
        time.Slept += calls == 1 ? seconds / 4 : seconds;
    };
    const double deadline = time.Now + 0.009;
    WaitUntil(deadline, time.Clock(), wakesEarly);
    EXPECT_EQ(calls, 2);
    EXPECT_GE(time.Now, deadline);
    EXPECT_GE(time.Slept, 0.009 - FrameSpinSeconds - 0.0001);
}

} // namespace
} // namespace kestrany
