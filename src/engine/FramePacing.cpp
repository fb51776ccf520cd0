/*
 * Implements the sleeping wait for a frame deadline and the real sleep it uses.
 */
#include "engine/FramePacing.h"

#include <chrono>
#include <thread>

namespace kestrany {

void WaitUntil(double deadline, const TSecondsClock& clock, const TSecondsSleep& sleep) {
    for (double left = deadline - clock(); left > 0; left = deadline - clock()) {
        // Sleeps only down to the spin margin: with 8 ms left it sleeps 6.5 ms, then loops,
        // re-reading the clock.
        if (left > FrameSpinSeconds) {
            sleep(left - FrameSpinSeconds);
        }
    }
}

void SleepSeconds(double seconds) {
    std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

} // namespace kestrany
