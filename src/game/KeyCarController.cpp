#include "game/KeyCarController.h"

#include "world/Car.h"

namespace kestrany {

namespace {

// Car controls that act on every frame their key is held, in the order they are applied.
struct THeldCarControl {
    int Key;
    void (TCar::*Control)();
};
constexpr THeldCarControl HeldCarControls[] = {
    {Key::Up, &TCar::Accelerate},  {Key::Down, &TCar::Brake},       {Key::Space, &TCar::Brake},
    {Key::Left, &TCar::SteerLeft}, {Key::Right, &TCar::SteerRight}, {Key::LeftCtrl, &TCar::Horn},
};

} // namespace

void TKeyCarController::Control(TCar& car) {
    for (const THeldCarControl& control : HeldCarControls) {
        if (Keys.Held(control.Key)) {
            (car.*control.Control)();
        }
    }
    if (Keys.Pressed(Key::Q)) {
        car.SetLights(!car.Lights);
    }
}

} // namespace kestrany
