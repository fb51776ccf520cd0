// Waiting for the next frame slot without holding a core: the wait sleeps through most of the
// time left and spins only over the last part, where a sleep might wake too late. The frame
// cap keeps its pacing (never earlier than the slot) while the processor rests.
//
// The clock and the sleep are passed in, so the pacing can be checked against a made-up clock.
#pragma once

#include <functional>

namespace kestrany {

using TSecondsClock = std::function<double()>;     // seconds, never going back
using TSecondsSleep = std::function<void(double)>; // sleeps about that many seconds

// The last part of a wait that is spun, not slept: a little more than a sleep oversleeps on
// a busy desktop, little enough that the cap costs almost no processor time.
inline constexpr double FrameSpinSeconds = 0.0015;

// Returns once clock() >= deadline, sleeping while more than FrameSpinSeconds are left.
void WaitUntil(double deadline, const TSecondsClock& clock, const TSecondsSleep& sleep);

// The sleep of the game loop: the thread sleeps for that long (or a little more).
void SleepSeconds(double seconds);

} // namespace kestrany
