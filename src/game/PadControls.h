// TPadControls: a gamepad as the game's input. The buttons and the d-pad press keys of the key
// table, so the title, the stories, the menu, the map and the driving keys all work with a pad
// alone and unchanged; while driving, the left stick steers and the triggers accelerate and
// brake by how far they are pushed (the car takes analogue amounts), and outside driving the
// stick moves through the menus like the d-pad.
//
//   pad               keys               does
//   A                 Enter              select; station menu; start from the title
//   B, Start          Esc                back; main menu
//   X                 Left Ctrl          horn
//   Y                 Q                  headlights
//   right bumper      C                  top / chase view
//   Back              Tab                city map
//   left bumper       R                  put the car back on its wheels
//   d-pad             Up Down Left Right menus; accelerate, brake, steer (full)
//   left stick        (driving) steer by its deflection; elsewhere the arrows past half way
//   right trigger     (driving) accelerate by its pull
//   left trigger      (driving) brake, then reverse, by its pull
//
// Ownership: the game driver owns one; it keeps this turn's analogue amounts for the car's
// controller, which reads them by reference.
#pragma once

#include "engine/Gamepad.h"
#include "engine/Keyboard.h"

#include <optional>

namespace kestrany {

// This turn's analogue driving: steer -1 (full left) .. +1, throttle and brake 0..1.
struct TPadDriving {
    float Steer = 0, Throttle = 0, Brake = 0;
    bool operator==(const TPadDriving&) const = default;
};

struct TPadReading {
    TKeyTable Keys{}; // non-zero for the keys the pad holds down
    TPadDriving Driving;
};

inline constexpr float StickDeadZone = 0.15f;   // of the stick's travel
inline constexpr float TriggerDeadZone = 0.08f; // of the trigger's travel
inline constexpr float StickKeyPoint = 0.5f;    // the stick presses an arrow key past this

// The pad as keys and driving amounts; `driving`: the car has the stick and the triggers.
TPadReading ReadPad(const TGamepadState& pad, bool driving);

class TPadControls {
public:
    // Reads the first pad (none: nothing changes) and or-s its keys into `keys`.
    void Read(bool driving, TKeyTable& keys);
    void Apply(const std::optional<TGamepadState>& pad, bool driving, TKeyTable& keys);

    TPadDriving Driving; // this turn's, all 0 without a pad
};

} // namespace kestrany
