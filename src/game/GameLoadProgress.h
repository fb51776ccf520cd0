// TLoadProgress: the loader's one progress bar over the whole load of the world (the HUD
// pictures, the models and every record of the city file). Steps move it on; the bar it shows
// never moves back, and it ends full.
//
// Ownership: the game driver owns one and draws a bar frame with each fraction Show gives.
#pragma once

#include <algorithm>
#include <vector>

namespace kestrany {

class TLoadProgress {
public:
    void Begin(int totalSteps) {
        Total = std::max(totalSteps, 1);
        Done = 0;
        Shown.clear();
    }
    // What is left once it is known (the city file's records), replacing the estimate.
    void SetRemaining(int steps) { Total = std::max(Done + steps, 1); }
    void Advance(int steps = 1) { Done = std::min(Done + steps, Total); }

    // The fraction to draw now, 0..1, never below the one drawn before; kept in Shown.
    float Show() {
        const float fraction = float(Done) / float(Total);
        Shown.push_back(Shown.empty() ? fraction : std::max(fraction, Shown.back()));
        return Shown.back();
    }

    std::vector<float> Shown; // every fraction drawn since Begin, in order
    int Total = 1, Done = 0;
};

} // namespace kestrany
