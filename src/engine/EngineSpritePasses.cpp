// TEngine's passes over the objects the game modules hand it: screen sprites (with the
// minimap), billboards and flat ground sprites, meshes, and the one particle effect with its
// presets and emission.
#include "engine/Engine.h"
#include "engine/FacingQuad.h"
#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/ScreenDrawing.h"
#include "engine/Sprite.h"
#include "engine/Sprite3D.h"

#include <GL/gl.h>

#include <array>
#include <cmath>
#include <numbers>

namespace kestrany {

namespace {

constexpr float Pi = std::numbers::pi_v<float>;

// The four particle effects. Angles in radians, speeds in units per second, lives in ms.
struct TParticlePreset {
    float YawMean, YawSpread;
    float PitchMean, PitchSpread;
    float PitchMeanJitter; // the pitch mean gets this times a random 0..1, once per effect
    float SpeedMean, SpeedSpread;
    int MaxParticles;
    int StartLiveCount; // counts against the maximum as if that many were alive
    float LifeMean, LifeSpread;
    TVector Acceleration;
    float RandomAcceleration; // a random direction of this size replaces Acceleration when > 0
    TVector Color;
    int PerFrame;       // particles emitted per frame while below the maximum
    float ParticleSize; // world units
    float Streak;       // > 0: drawn as a line this many seconds of flight long (rain)
};

// clang-format off
constexpr std::array<TParticlePreset, 4> ParticlePresets = {{
    // first line:  yaw mean, spread, pitch mean, spread, pitch jitter, speed mean, spread,
    //              maximum, start count, life mean, spread, acceleration, random acceleration
    // second line: colour, particles per frame, particle size, streak (s)
    {Pi - 0.4f, 0,     0, 0,     0.4f, 18.0f, 0.03f, 7000, 1000, 200,  40,  {-1, 0, 0, 0}, 0,
     {0.2f, 0.2f, 0.8f, 0},    11, 0.04f, 0},
    {Pi,        0,     0, 0,     0,    22.0f, 0.03f, 3000, 0,    200,  40,  {0, 0, 0, 0},  0,
     {0.2f, 0.2f, 0.8f, 0},    21, 0.05f, 0},
    // rain: fast slanted streaks that reach the ground
    {Pi - 0.12f, 0.02f, 0, 0.02f, 0,   14.0f, 1.0f,  700,  0,    420,  60,  {0, 0, 0, 0},  0,
     {0.55f, 0.62f, 0.8f, 0},  14, 0.02f, 0.035f},
    // snow: soft flakes drifting down and sideways; few of them, since every quad costs on a
    // software renderer
    {Pi,        0.35f, 0, 0.35f, 0,    1.3f,  0.3f,  450,  0,    3800, 600, {0, 0, 0, 0},  0.25f,
     {1, 1, 1, 0},             2,  0.09f, 0},
}};
// clang-format on

const TParticlePreset& PresetOf(int kind) {
    return ParticlePresets.at(kind - 1);
}

float Spread(float mean, float spread) {
    return (2 * Random() - 1) * spread + mean;
}

TVector RandomDirection(float length) {
    TVector v = MakeVector(2 * Random() - 1, 2 * Random() - 1, 2 * Random() - 1);
    VectorNormalize(v, v);
    VectorScale(v, v, length);
    return v;
}

// A new particle of `preset` round the camera's look-at point, born at `now` (ms).
TParticle NewParticle(const TParticleSystem& system, const TParticlePreset& preset,
                      const TCamera& camera, float now) {
    TParticle particle;
    const float x = camera.TargetX + 10 * Random() - 5;
    const float y = camera.TargetY + 10 * Random() - 5;
    particle.Position = MakeVector(x, y, camera.Distance - 5);
    const float yaw = Spread(system.YawMean, system.YawSpread);
    const float pitch = Spread(system.PitchMean, system.PitchSpread);
    VectorScale(particle.Velocity, TParticleSystem::Direction(yaw, pitch),
                Spread(system.SpeedMean, system.SpeedSpread));
    particle.Birth = now;
    particle.Death = now + std::nearbyint(Spread(system.LifeMean, system.LifeSpread));
    particle.Size = preset.ParticleSize;
    return particle;
}

// Update step of every pass: Animate and CheckState for active objects, unlink the others.
template <class T> void UpdateList(TList<T>& list) {
    list.Walk([](T* object) {
        if (!object->Active) {
            return false;
        }
        object->Animate();
        object->CheckState();
        return true;
    });
}

// A flat sprite lying in the ground plane: s runs along +y, t along +x.
void FlatQuad(const TSprite3D& sprite) {
    const float w = sprite.Width / 2, h = sprite.Height / 2;
    glPushMatrix();
    glTranslatef(sprite.Position.x, sprite.Position.y, sprite.Position.z);
    glRotatef(sprite.Angle, 0, 0, 1);
    glBegin(GL_QUADS);
    glTexCoord2f(0, 0);
    glVertex3f(-w, -h, 0);
    glTexCoord2f(1, 0);
    glVertex3f(-w, h, 0);
    glTexCoord2f(1, 1);
    glVertex3f(w, h, 0);
    glTexCoord2f(0, 1);
    glVertex3f(w, -h, 0);
    glEnd();
    glPopMatrix();
}

// A textured quad from screen corner (x0, y0) to (x1, y1) showing texture rectangle
// (s0, t0)..(s1, t1), with s along the screen's x axis.
void ScreenQuad(float x0, float y0, float x1, float y1, float s0, float t0, float s1, float t1) {
    glBegin(GL_QUADS);
    glTexCoord2f(s0, t0);
    glVertex2f(x0, y0);
    glTexCoord2f(s0, t1);
    glVertex2f(x0, y1);
    glTexCoord2f(s1, t1);
    glVertex2f(x1, y1);
    glTexCoord2f(s1, t0);
    glVertex2f(x1, y0);
    glEnd();
}

void DrawScreenSprite(const TSprite& sprite) {
    const int hw = sprite.Width / 2, hh = sprite.Height / 2;
    glPushMatrix();
    glTranslatef(static_cast<float>(sprite.X + hw), static_cast<float>(sprite.Y + hh), 0);
    glRotatef(sprite.Angle, 0, 0, 1);
    glBindTexture(GL_TEXTURE_2D, sprite.Texture);
    glColor4ub(sprite.R, sprite.G, sprite.B, sprite.Alpha);
    ScreenQuad(-hw, -hh, hw, hh, 0, 0, 1, 1);
    glPopMatrix();
}

// The minimap: the city map picture round (MapX, MapY), its frame and a blinking marker, at a
// fixed place in the lower right of the 640 x 480 screen.
void DrawMinimap(TEngine& engine) {
    if (!engine.MapSprite || !engine.MapFrameSprite) {
        return;
    }
    const float u = (engine.MapX + 90) / 1024, v = (engine.MapY - 22) / 512, h = 0.043f;
    glLoadIdentity();
    glBindTexture(GL_TEXTURE_2D, engine.MapSprite->Texture);
    glColor4f(1, 1, 1, 1);
    ScreenQuad(497, 25, 615, 143, u - h, v - 2 * h, u + h, v + 2 * h);
    glBindTexture(GL_TEXTURE_2D, engine.MapFrameSprite->Texture);
    glColor4ub(255, 255, 255, 255);
    ScreenQuad(492, 20, 620, 148, 0, 0, 1, 1);
    // Blinks by the frames drawn (at the frame cap, 100 a second), so a scripted run shows the
    // same marker on the same frame however fast it runs.
    const float seconds = static_cast<float>(engine.FramesDrawn) * 0.01f;
    glColor4f(1, 1, 1, 0.5f + 0.5f * std::sin(30 * seconds));
    glPointSize(3);
    glDisable(GL_TEXTURE_2D);
    glBegin(GL_POINTS);
    glVertex2f(556, 84);
    glEnd();
}

} // namespace

void TEngine::DrawMeshes() {
    UpdateList(Meshes);
    glColor3f(1, 1, 1);
    if (Scene) {
        Scene->DrawBuildings();
    }
    Meshes.ForEach([this](const TMesh* mesh) {
        if (!mesh->Visible || !Camera->SphereInView(mesh->Position, mesh->Radius)) {
            return;
        }
        glPushMatrix();
        glTranslatef(mesh->Position.x, mesh->Position.y, mesh->Position.z);
        glRotatef(mesh->Angle, 0, 0, 1);
        glCallList(mesh->Model.DisplayList);
        glPopMatrix();
    });
}

void TEngine::DrawSprites3D() {
    UpdateList(Sprites3D);
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT | GL_CURRENT_BIT |
                 GL_TEXTURE_BIT);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_LIGHTING);
    glDisable(GL_CULL_FACE);
    glEnable(GL_TEXTURE_2D);
    const TCameraAxes axes = CurrentCameraAxes();
    glDepthMask(GL_FALSE);
    Sprites3D.ForEach([&](const TSprite3D* sprite) {
        if (!sprite->Visible || !Camera->SphereInView(sprite->Position, sprite->Width)) {
            return;
        }
        glBindTexture(GL_TEXTURE_2D, sprite->Texture);
        glColor4ub(sprite->R, sprite->G, sprite->B, sprite->Alpha);
        if (sprite->Billboard) {
            glBegin(GL_QUADS);
            FacingQuad(sprite->Position, axes, sprite->Width, sprite->Height);
            glEnd();
        } else {
            FlatQuad(*sprite);
        }
    });
    glDepthMask(GL_TRUE);
    glPopAttrib();
    if (Particles) {
        Particles->Draw(ParticleClock);
    }
}

// The particles live on their own clock, advanced by the update phase's fixed steps, so a
// scripted run emits and draws the same particles however fast the frames are.
void TEngine::StepParticles(float seconds) {
    if (!Particles) {
        return;
    }
    ParticleClock += seconds * 1000;
    const TParticlePreset& preset = PresetOf(ParticleKind);
    for (int n = 0; n < preset.PerFrame && Particles->CanEmit(); ++n) {
        Particles->Emit(NewParticle(*Particles, preset, *Camera, ParticleClock));
    }
    Particles->Advance(seconds, ParticleClock);
}

void TEngine::SetParticleEffect(int kind, unsigned texture) {
    Particles.reset();
    ParticleKind = 0;
    if (kind < 1 || kind > static_cast<int>(ParticlePresets.size())) {
        return;
    }
    const TParticlePreset& preset = PresetOf(kind);
    ParticleKind = kind;
    Particles = std::make_unique<TParticleSystem>(texture);
    TParticleSystem& system = *Particles;
    system.YawMean = preset.YawMean;
    system.YawSpread = preset.YawSpread;
    system.PitchMean = preset.PitchMean + preset.PitchMeanJitter * Random();
    system.PitchSpread = preset.PitchSpread;
    system.SpeedMean = preset.SpeedMean;
    system.SpeedSpread = preset.SpeedSpread;
    system.MaxParticles = preset.MaxParticles;
    system.LiveCount = preset.StartLiveCount;
    system.LifeMean = preset.LifeMean;
    system.LifeSpread = preset.LifeSpread;
    system.Acceleration = preset.RandomAcceleration > 0 ? RandomDirection(preset.RandomAcceleration)
                                                        : preset.Acceleration;
    system.Color = preset.Color;
    system.StreakSeconds = preset.Streak;
}

void TEngine::SetLampSprites(std::uint8_t alpha, float size) {
    Sprites3D.ForEach([&](TSprite3D* sprite) {
        if (sprite->Active && dynamic_cast<TLampSprite*>(sprite)) {
            sprite->Alpha = alpha;
            sprite->Width = size;
            sprite->Height = size;
        }
    });
}

void TEngine::DrawSprites() {
    EnterTexturedScreenState();
    PushScreenProjection(Width, Height, -100, 100);

    UpdateList(Sprites);
    Sprites.ForEach([](const TSprite* sprite) { DrawScreenSprite(*sprite); });
    if (ShowMap) {
        DrawMinimap(*this);
    }

    PopScreenProjection();
    glPopAttrib();
}

} // namespace kestrany
