// TKeyCarController: the player's keys as car commands. Up accelerates, Down or Space brakes
// and reverses, Left and Right steer, Left Ctrl sounds the horn, each on every frame its key is
// held; Q pressed switches the headlights. Input scripts feed the same keys, so a scripted drive
// is driven exactly as a player's. A gamepad's buttons arrive as keys too; its stick and
// triggers add analogue steering, throttle and brake (a key held beside them gives the whole
// amount).
//
// Ownership: the game driver owns it; it reads the driver's key history and pad amounts, which
// outlive it.
#pragma once

#include "engine/Keyboard.h"
#include "game/PadControls.h"
#include "world/CarController.h"

namespace kestrany {

class TKeyCarController : public TCarController {
public:
    explicit TKeyCarController(const TKeyHistory& keys, const TPadDriving& pad = NoPad)
        : Keys(keys), Pad(pad) {}

    void Control(TCar& car) override;

private:
    static constexpr TPadDriving NoPad{};
    void ControlByPad(TCar& car) const;

    const TKeyHistory& Keys;
    const TPadDriving& Pad;
};

} // namespace kestrany
