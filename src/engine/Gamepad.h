// Gamepads through GLFW's gamepad mappings: every known pad reads as the same standard layout
// (A B X Y, two bumpers, Back, Start, Guide, two stick presses, the d-pad; two sticks and two
// triggers), so the game binds buttons and axes by their place on the pad, not by a make.
//
// GLFW carries mappings for the common pads; SDL_GAMECONTROLLERCONFIG (the variable desktop
// launchers and controller tools set for other pads) adds more at start-up. The engine reads
// the first connected pad once per loop turn; what the buttons and axes do is the game's.
// Nothing here owns anything: GLFW keeps the joysticks for the window library's lifetime.
#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <vector>

namespace kestrany {

// Button and axis places of the standard layout (GLFW's order).
namespace PadButton {
inline constexpr int A = 0, B = 1, X = 2, Y = 3, LeftBumper = 4, RightBumper = 5, Back = 6,
                     Start = 7, Guide = 8, LeftThumb = 9, RightThumb = 10, DpadUp = 11,
                     DpadRight = 12, DpadDown = 13, DpadLeft = 14, Count = 15;
}
namespace PadAxis {
inline constexpr int LeftX = 0, LeftY = 1, RightX = 2, RightY = 3, LeftTrigger = 4,
                     RightTrigger = 5, Count = 6;
}

struct TGamepadState {
    std::array<bool, PadButton::Count> Buttons{}; // down
    // Sticks -1..1 (x right, y down); triggers -1 released .. +1 fully pulled.
    std::array<float, PadAxis::Count> Axes{0, 0, 0, 0, -1, -1};
};

// A stick axis with its dead zone cut out: 0 inside the zone, outside rescaled so the edge of
// the zone is 0 and full deflection stays 1 (the sign kept).
float StickAmount(float axis, float deadZone);

// A trigger (-1 released .. +1 pulled) as 0..1, with the first `deadZone` of its travel cut out.
float TriggerAmount(float axis, float deadZone);

// The lines of a mappings text (one pad a line: a 32-digit hex GUID, a name, then bindings, all
// separated by commas) that are no mapping, numbered from 1; blank and '#' lines are fine.
// GLFW skips such lines without a word, so the game names them.
std::vector<int> MalformedMappingLines(std::string_view mappings);

// Adds the mappings of SDL_GAMECONTROLLERCONFIG, when set, to GLFW's own; malformed lines are
// named on stderr and skipped, the built-in mappings stay. Call once after the window library
// started.
void LoadGamepadMappings();

// The first connected joystick that has a gamepad mapping, as it is now; nothing without one.
std::optional<TGamepadState> ReadFirstGamepad();

} // namespace kestrany
