#include "game/KeyCarController.h"

#include "world/Car.h"

namespace kestrany {

namespace {

// Car controls that act on every frame their key is held, in the order they are applied.
struct THeldCarControl {
    int Key;
    void (*Control)(TCar&);
};
constexpr THeldCarControl HeldCarControls[] = {
    {Key::Up, [](TCar& car) { car.Accelerate(); }},
    {Key::Down, [](TCar& car) { car.Brake(); }},
    {Key::Space, [](TCar& car) { car.Brake(); }},
    {Key::Left, [](TCar& car) { car.SteerLeft(); }},
    {Key::Right, [](TCar& car) { car.SteerRight(); }},
    {Key::LeftCtrl, [](TCar& car) { car.Horn(); }},
};

} // namespace

void TKeyCarController::Control(TCar& car) {
    for (const THeldCarControl& control : HeldCarControls) {
        if (Keys.Held(control.Key)) {
            control.Control(car);
        }
    }
    if (Keys.Pressed(Key::Q)) {
        car.SetLights(!car.Lights);
    }
    ControlByPad(car);
}

// Amounts of 0 give nothing, so without a pad the car gets only the keys' commands.
void TKeyCarController::ControlByPad(TCar& car) const {
    car.Accelerate(Pad.Throttle);
    car.Brake(Pad.Brake);
    car.SteerLeft(-Pad.Steer);
    car.SteerRight(Pad.Steer);
}

} // namespace kestrany
