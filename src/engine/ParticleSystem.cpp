/*
 * Emit appends particles and counts them in LiveCount. Advance drops expired particles and moves
 * the survivors by explicit Euler steps. Draw renders the survivors additively, as textured
 * camera-facing quads or as untextured streak lines, and every particle's alpha falls linearly
 * over its life.
 */
#include "engine/ParticleSystem.h"

#include "engine/FacingQuad.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>

namespace kestrany {

namespace {
constexpr float BirthAlpha = 0.7f; // a particle fades from this to 0 over its life
} // namespace

TParticleSystem::TParticleSystem(unsigned texture) : Texture(texture) {}

TVector TParticleSystem::Direction(float yaw, float pitch) {
    // For example, yaw 0 and pitch 0 give (0, 0, 1), and pitch pi/2 gives about (0, 1, 0) whatever
    // the yaw.
    return MakeVector(-std::sin(yaw) * std::cos(pitch), std::sin(pitch),
                      std::cos(pitch) * std::cos(yaw));
}

void TParticleSystem::Emit(const TParticle& particle) {
    Particles.push_back(particle);
    ++LiveCount;
}

void TParticleSystem::Advance(float dt, float now) {
    // remove_if keeps survivors at the front in emission order; only the removed tail is
    // subtracted, so any start offset in LiveCount is kept.
    const auto dead = std::remove_if(Particles.begin(), Particles.end(),
                                     [now](const TParticle& p) { return p.Death <= now; });
    LiveCount -= static_cast<int>(Particles.end() - dead);
    Particles.erase(dead, Particles.end());
    for (TParticle& particle : Particles) {
        TVector step;
        // Position moves by the velocity from before this step's acceleration: with dt 0.5,
        // velocity (2, 0, 0) and acceleration (0, -4, 0), position gains (1, 0, 0) and velocity
        // becomes (2, -2, 0).
        VectorScale(step, particle.Velocity, dt);
        VectorAdd(particle.Position, particle.Position, step);
        VectorScale(step, Acceleration, dt);
        VectorAdd(particle.Velocity, particle.Velocity, step);
        particle.Position.w = particle.Velocity.w = 0;
    }
}

float TParticle::Alpha(float now) const {
    const float life = Death - Birth;
    // Birth 1000, death 1800, now 1400 gives (1 - 0.5) * 0.7 = 0.35; a zero or negative life gives
    // 0 instead of dividing by it.
    return life > 0 ? (1 - (now - Birth) / life) * BirthAlpha : 0;
}

void TParticleSystem::DrawStreaks(float now) const {
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_LINES);
    for (const TParticle& particle : Particles) {
        const float alpha = particle.Alpha(now);
        const TVector& p = particle.Position;
        const TVector& v = particle.Velocity;
        glColor4f(Color.x, Color.y, Color.z, alpha);
        glVertex3f(p.x, p.y, p.z);
        // The tail sits StreakSeconds back along the velocity at a fifth of the head's alpha, so
        // each line fades towards where the particle was.
        glColor4f(Color.x, Color.y, Color.z, alpha * 0.2f);
        glVertex3f(p.x - v.x * StreakSeconds, p.y - v.y * StreakSeconds, p.z - v.z * StreakSeconds);
    }
    glEnd();
}

void TParticleSystem::Draw(float now) const {
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE); // additive: particles brighten what lies behind them
    const TCameraAxes axes = CurrentCameraAxes();
    // Depth writes are off, so overlapping particles all blend instead of hiding one another.
    glDepthMask(GL_FALSE);
    glDisable(GL_LIGHTING);
    if (StreakSeconds > 0) {
        DrawStreaks(now);
    } else {
        glEnable(GL_TEXTURE_2D);
        glBindTexture(GL_TEXTURE_2D, Texture);
        glBegin(GL_QUADS);
        for (const TParticle& particle : Particles) {
            glColor4f(Color.x, Color.y, Color.z, particle.Alpha(now));
            FacingQuad(particle.Position, axes, particle.Size, particle.Size);
        }
        glEnd();
    }
    glDepthMask(GL_TRUE);
    glPopAttrib();
}

} // namespace kestrany
