// TCarController: where a car's commands come from, frame by frame: the player's keys (an input
// script's keys arrive as keys too), later the autopilot and the traffic AI. A controller gives
// its commands through the car's own one-frame inputs (accelerate, brake, steer, horn, lights),
// so every driver of a car goes through the same input flags and the car cannot tell them apart.
//
// Ownership: whoever drives a car owns its controller (the game driver the player's); the
// controller only acts on the car it is handed.
#pragma once

namespace kestrany {

class TCar;

class TCarController {
public:
    virtual ~TCarController() = default;

    virtual void Control(TCar& car) = 0; // this frame's commands into the car's inputs
};

} // namespace kestrany
