// TCheckpointSprite: the pulsing disc on the ground that marks a target, a petrol station or a
// service; once reached it fades out.
//
// Ownership: whoever places the disc (the target engine, the station placement) owns it; the
// engine's 3D sprite list only points at it.
#pragma once

#include "engine/Sprite3D.h"

#include <cstdint>

namespace kestrany {

enum class TCheckpointKind : std::uint8_t {
    Target = 0,
    PetrolStation = 1,
    Service = 2,
    Special = 3,
};

class TCheckpointSprite : public TSprite3D {
public:
    // The registry texture "target" lying on the ground at (x, y), alpha 192, tinted by kind.
    TCheckpointSprite(TCheckpointKind kind, float x, float y);

    void Animate() override;    // pulses between 3.5 and 4.5 units until reached
    void CheckState() override; // a reached disc fades by 2 a frame; inactive at 0

    bool Reached = false;
    int Counter = 0; // frames since creation
};

} // namespace kestrany
