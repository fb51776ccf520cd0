/*
 * Turns a gamepad state into key-table bytes and analogue driving amounts. ReadPad maps buttons
 * through a fixed table. While driving, it then fills the amounts from the left stick and the
 * triggers. Otherwise it turns stick deflection past StickKeyPoint into arrow keys.
 * TPadControls::Apply or-s the reading's keys into the caller's table, so keyboard presses stay
 * set, and keeps the amounts for the car controller. Read feeds Apply the first pad.
 */
#include "game/PadControls.h"

namespace kestrany {

namespace {

struct TPadButtonKey {
    int Button, Key;
};
constexpr TPadButtonKey ButtonKeys[] = {
    {PadButton::A, Key::Enter},       {PadButton::B, Key::Esc},
    {PadButton::Start, Key::Esc},     {PadButton::X, Key::LeftCtrl},
    {PadButton::Y, Key::Q},           {PadButton::RightBumper, Key::C},
    {PadButton::Back, Key::Tab},      {PadButton::LeftBumper, Key::R},
    {PadButton::DpadUp, Key::Up},     {PadButton::DpadDown, Key::Down},
    {PadButton::DpadLeft, Key::Left}, {PadButton::DpadRight, Key::Right},
};

// Outside driving the left stick is a second d-pad (y grows downwards).
struct TStickKey {
    int Axis;
    float Sign;
    int Key;
};
constexpr TStickKey StickKeys[] = {
    {PadAxis::LeftY, -1, Key::Up},
    {PadAxis::LeftY, +1, Key::Down},
    {PadAxis::LeftX, -1, Key::Left},
    {PadAxis::LeftX, +1, Key::Right},
};

// Byte stored for a key the pad holds; Apply or-s it in, so bits already set by the keyboard
// remain.
constexpr std::uint8_t KeyDown = 0x80;

} // namespace

TPadReading ReadPad(const TGamepadState& pad, bool driving) {
    TPadReading reading;
    for (const TPadButtonKey& row : ButtonKeys) {
        if (pad.Buttons[std::size_t(row.Button)]) {
            reading.Keys[std::size_t(row.Key)] = KeyDown;
        }
    }
    if (driving) {
        reading.Driving = {StickAmount(pad.Axes[PadAxis::LeftX], StickDeadZone),
                           TriggerAmount(pad.Axes[PadAxis::RightTrigger], TriggerDeadZone),
                           TriggerAmount(pad.Axes[PadAxis::LeftTrigger], TriggerDeadZone)};
        // While driving, the stick never presses arrow keys; returning here skips that table.
        return reading;
    }
    for (const TStickKey& row : StickKeys) {
        // Sign lets one comparison cover both directions: LeftY at -0.7 times -1 is 0.7, past 0.5,
        // so Up is pressed.
        if (pad.Axes[std::size_t(row.Axis)] * row.Sign > StickKeyPoint) {
            reading.Keys[std::size_t(row.Key)] = KeyDown;
        }
    }
    return reading;
}

void TPadControls::Read(bool driving, TKeyTable& keys) {
    Apply(ReadFirstGamepad(), driving, keys);
}

void TPadControls::Apply(const std::optional<TGamepadState>& pad, bool driving, TKeyTable& keys) {
    // Cleared first so a missing pad leaves zero amounts, not the last turn's.
    Driving = {};
    if (!pad) {
        return;
    }
    const TPadReading reading = ReadPad(*pad, driving);
    for (std::size_t i = 0; i < keys.size(); ++i) {
        keys[i] |= reading.Keys[i];
    }
    Driving = reading.Driving;
}

} // namespace kestrany
