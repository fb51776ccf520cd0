/*
 * Turns GLFW gamepad input into game values. It scales stick and trigger axes with dead zones and
 * checks an SDL-style mappings text line by line. At start-up it reports malformed lines on stderr
 * before handing the whole text to GLFW, and it samples the first mapped pad into a plain state
 * struct. LoadGamepadMappings must run after GLFW is initialised, and ReadFirstGamepad before each
 * use of the state.
 */
#include "engine/Gamepad.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kestrany {

// Rescales the part outside the zone to 0..1 and keeps the sign: dead zone 0.2 and axis -0.6 give
// (0.6 - 0.2) / 0.8 = 0.5, returned as -0.5. The negated test also maps a NaN axis to 0.
float StickAmount(float axis, float deadZone) {
    const float size = std::fabs(axis);
    if (!(size > deadZone)) {
        return 0;
    }
    const float amount = std::min((size - deadZone) / (1 - deadZone), 1.0f);
    return axis < 0 ? -amount : amount;
}

float TriggerAmount(float axis, float deadZone) {
    // Axis 0 is half pulled: with dead zone 0.1, (0.5 - 0.1) / 0.9 ≈ 0.44.
    const float pulled = (axis + 1) / 2; // 0 released .. 1 pulled
    if (!(pulled > deadZone)) {
        return 0;
    }
    return std::min((pulled - deadZone) / (1 - deadZone), 1.0f);
}

namespace {

bool IsMappingLine(std::string_view line) {
    const std::size_t guidEnd = line.find(',');
    // A first comma at index 32 guarantees the line has at least 32 bytes to check as hex digits.
    if (guidEnd != 32 || !std::all_of(line.begin(), line.begin() + 32, [](char c) {
            return std::isxdigit(static_cast<unsigned char>(c)) != 0;
        })) {
        return false;
    }
    const std::size_t nameEnd = line.find(',', guidEnd + 1);
    // Requires a second comma ending the name and a colon somewhere after it, meaning at least one
    // binding.
    return nameEnd != std::string_view::npos && line.find(':', nameEnd) != std::string_view::npos;
}

} // namespace

std::vector<int> MalformedMappingLines(std::string_view mappings) {
    std::vector<int> malformed;
    int number = 0;
    while (!mappings.empty()) {
        // find gives npos when no newline remains, and min turns that into the rest of the text.
        const std::size_t end = std::min(mappings.find('\n'), mappings.size());
        std::string_view line = mappings.substr(0, end);
        mappings.remove_prefix(std::min(end + 1, mappings.size()));
        ++number;
        // Trailing carriage returns and spaces are cut, so CRLF texts and padded lines are judged
        // by their content.
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) {
            line.remove_suffix(1);
        }
        if (!line.empty() && line.front() != '#' && !IsMappingLine(line)) {
            malformed.push_back(number);
        }
    }
    return malformed;
}

void LoadGamepadMappings() {
    const char* mappings = std::getenv("SDL_GAMECONTROLLERCONFIG");
    if (!mappings || !*mappings) {
        return;
    }
    for (int line : MalformedMappingLines(mappings)) {
        std::fprintf(stderr,
                     "Kestrany: line %d of SDL_GAMECONTROLLERCONFIG is no gamepad mapping "
                     "(GUID,name,bindings...); it is skipped.\n",
                     line);
    }
    // The whole text goes to GLFW, malformed lines included; the warnings above only name them.
    if (glfwUpdateGamepadMappings(mappings) != GLFW_TRUE) {
        std::fprintf(stderr, "Kestrany: the gamepad mappings in SDL_GAMECONTROLLERCONFIG could "
                             "not be read; the built-in mappings are used.\n");
    }
}

std::optional<TGamepadState> ReadFirstGamepad() {
    // Returns the lowest-numbered joystick that is both mapped and readable; later pads are not
    // looked at.
    for (int joystick = GLFW_JOYSTICK_1; joystick <= GLFW_JOYSTICK_LAST; ++joystick) {
        GLFWgamepadstate raw;
        if (!glfwJoystickIsGamepad(joystick) || !glfwGetGamepadState(joystick, &raw)) {
            continue;
        }
        TGamepadState state;
        for (int i = 0; i < PadButton::Count; ++i) {
            // Only GLFW_PRESS counts as down.
            state.Buttons[std::size_t(i)] = raw.buttons[i] == GLFW_PRESS;
        }
        // Copies the six axes in GLFW's order, which matches PadAxis.
        std::copy_n(raw.axes, PadAxis::Count, state.Axes.begin());
        return state;
    }
    return std::nullopt;
}

} // namespace kestrany
