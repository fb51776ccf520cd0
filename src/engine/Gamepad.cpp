#include "engine/Gamepad.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace kestrany {

float StickAmount(float axis, float deadZone) {
    const float size = std::fabs(axis);
    if (!(size > deadZone)) {
        return 0;
    }
    const float amount = std::min((size - deadZone) / (1 - deadZone), 1.0f);
    return axis < 0 ? -amount : amount;
}

float TriggerAmount(float axis, float deadZone) {
    const float pulled = (axis + 1) / 2; // 0 released .. 1 pulled
    if (!(pulled > deadZone)) {
        return 0;
    }
    return std::min((pulled - deadZone) / (1 - deadZone), 1.0f);
}

void LoadGamepadMappings() {
    const char* mappings = std::getenv("SDL_GAMECONTROLLERCONFIG");
    if (mappings && *mappings && glfwUpdateGamepadMappings(mappings) != GLFW_TRUE) {
        std::fprintf(stderr, "Kestrany: the gamepad mappings in SDL_GAMECONTROLLERCONFIG could "
                             "not be read; the built-in mappings are used.\n");
    }
}

std::optional<TGamepadState> ReadFirstGamepad() {
    for (int joystick = GLFW_JOYSTICK_1; joystick <= GLFW_JOYSTICK_LAST; ++joystick) {
        GLFWgamepadstate raw;
        if (!glfwJoystickIsGamepad(joystick) || !glfwGetGamepadState(joystick, &raw)) {
            continue;
        }
        TGamepadState state;
        for (int i = 0; i < PadButton::Count; ++i) {
            state.Buttons[std::size_t(i)] = raw.buttons[i] == GLFW_PRESS;
        }
        std::copy_n(raw.axes, PadAxis::Count, state.Axes.begin());
        return state;
    }
    return std::nullopt;
}

} // namespace kestrany
