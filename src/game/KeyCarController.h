// TKeyCarController: the player's keys as car commands. Up accelerates, Down or Space brakes
// and reverses, Left and Right steer, Left Ctrl sounds the horn, each on every frame its key is
// held; Q pressed switches the headlights. Input scripts feed the same keys, so a scripted drive
// is driven exactly as a player's.
//
// Ownership: the game driver owns it; it reads the driver's key history, which outlives it.
#pragma once

#include "engine/Keyboard.h"
#include "world/CarController.h"

namespace kestrany {

class TKeyCarController : public TCarController {
public:
    explicit TKeyCarController(const TKeyHistory& keys) : Keys(keys) {}

    void Control(TCar& car) override;

private:
    const TKeyHistory& Keys;
};

} // namespace kestrany
