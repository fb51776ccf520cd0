// TParticleSystem: the engine's one particle effect (rain, snow, smoke ...), a set of
// camera-facing additive quads that fade out over their lifetime.
//
// Ownership: the engine owns the current system (TEngine::SetParticleEffect replaces it) and
// emits into it; the system owns its particles. Times are the window clock in milliseconds and
// are passed in, so a frame uses one reading for all particles.
#pragma once

#include "engine/Vector.h"

#include <vector>

namespace kestrany {

struct TParticle {
    TVector Position;
    TVector Velocity;
    float Size = 0;  // world units
    float Birth = 0; // ms
    float Death = 0; // ms; the particle goes at the first Advance at or after this

    float Alpha(float now) const; // 0.7 at birth down to 0 at death
};

class TParticleSystem {
public:
    explicit TParticleSystem(unsigned texture);

    // The unit direction of a yaw and a pitch: (-sin yaw cos pitch, sin pitch, cos pitch cos yaw);
    // yaw pi, pitch 0 is straight down.
    static TVector Direction(float yaw, float pitch);

    bool CanEmit() const { return LiveCount < MaxParticles; }
    void Emit(const TParticle& particle); // appends; LiveCount + 1

    // Drops particles whose Death <= now, moves the others by Velocity * dt (s), then adds
    // Acceleration * dt to their velocity.
    void Advance(float dt, float now);

    // Additive camera-facing quads, alpha 0.7 at birth down to 0 at death; with StreakSeconds
    // set, additive lines from each particle back along its flight instead (rain: one line
    // costs less than a textured quad). Restores GL state.
    void Draw(float now) const;

    std::vector<TParticle> Particles; // live particles, in emission order
    unsigned Texture;
    TVector Color{1, 1, 1, 0};                      // of every particle
    TVector EmitterOffset;                          // reserved
    float YawMean = 0, YawSpread = 0.3f;            // radians
    float PitchMean = 0, PitchSpread = 0.3f;        // radians
    float SpeedMean = 0.005f, SpeedSpread = 0.001f; // units per second
    int MaxParticles = 200;                         // cap on LiveCount
    int LiveCount = 0;                              // live particles plus any start offset
    float LifeMean = 800, LifeSpread = 100;         // ms
    TVector Acceleration;                           // added to every velocity, per second
    float StreakSeconds = 0;                        // > 0: drawn as lines this long in flight

private:
    void DrawStreaks(float now) const;
};

} // namespace kestrany
