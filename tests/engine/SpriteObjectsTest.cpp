/*
 * Checks the engine's scene objects without drawing them. Screen sprites and billboards place
 * themselves, meshes derive a culling radius, and lamp billboards pick a flicker at random and
 * change alpha on a frame counter. Particle systems aim, move, accelerate and expire their
 * particles. The lamp tests need a "lamp" texture in the global Resources, which EnsureLampTexture
 * supplies before any lamp is built.
 */
#include "LampTexture.h"

#include "engine/Mesh.h"
#include "engine/ParticleSystem.h"
#include "engine/Random.h"
#include "engine/Resources.h"
#include "engine/Sprite.h"
#include "engine/Sprite3D.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace kestrany {
namespace {

TEST(SpriteObjectsTest, SpriteCentreUsesIntegerHalves) {
    TSprite sprite(1, 0, 0, 33, 20, 255);
    sprite.SetCenter(100, 100);
    // SetCenter subtracts integer halves: 33/2 = 16 and 20/2 = 10, so X is 100-16 = 84 and Y is
    // 100-10 = 90.
    EXPECT_EQ(sprite.X, 84);
    EXPECT_EQ(sprite.Y, 90);
    sprite.SetPosition(5, 6);
    EXPECT_EQ(sprite.X, 5);
    EXPECT_EQ(sprite.Y, 6);
}

TEST(SpriteObjectsTest, BillboardTakesItsSizeForBothSides) {
    TSprite3D sprite(4, MakeVector(1, 2, 3), 1.5f, 80);
    EXPECT_FLOAT_EQ(sprite.Width, 1.5f);
    EXPECT_FLOAT_EQ(sprite.Height, 1.5f);
    EXPECT_FALSE(sprite.Billboard);
    sprite.Position.w = 9;
    sprite.SetPosition(4, 5, 6);
    EXPECT_FLOAT_EQ(sprite.Position.x, 4);
    EXPECT_FLOAT_EQ(sprite.Position.z, 6);
    // SetPosition writes w as 0, overwriting the 9 set above.
    EXPECT_EQ(sprite.Position.w, 0);
}

TEST(SpriteObjectsTest, MeshRadiusIsHalfTheBoxDiagonalAndSurvivesSetModel) {
    TMesh mesh(TModel{5, 2, 4, 4, 0}, 1, 2, 3);
    // Half the diagonal of a 2 x 4 x 4 box: sqrt(4+16+16)/2 = 6/2 = 3.
    EXPECT_FLOAT_EQ(mesh.Radius, 3);
    EXPECT_FLOAT_EQ(mesh.Position.y, 2);
    mesh.SetModel(TModel{6, 20, 40, 40, 0});
    EXPECT_EQ(mesh.Model.DisplayList, 6u);
    EXPECT_FLOAT_EQ(mesh.Radius, 3); // the old culling radius stays
}

// Runs `frames` engine updates on a billboard.
void RunFrames(TSprite3D& sprite, int frames) {
    for (int i = 0; i < frames; ++i) {
        sprite.Animate();
        sprite.CheckState();
    }
}

TEST(SpriteObjectsTest, LampsGlowAndFewFlicker) {
    assettest::EnsureLampTexture(77);
    // Seeding fixes the random sequence, so the count is the same on every run. About 1 in 100 of
    // 2000 lamps is near 20, well inside the window of 5 to 50.
    RandomSeed(12345);
    int flickering = 0;
    for (int i = 0; i < 2000; ++i) {
        TLampSprite lamp(1, 2, 1.34f);
        flickering += lamp.Flicker;
    }
    EXPECT_GT(flickering, 5); // about 1 in 100
    EXPECT_LT(flickering, 50);

    TLampSprite lamp(1, 2, 1.34f);
    EXPECT_EQ(lamp.Texture, Resources.GetTexture("lamp"));
    EXPECT_EQ(lamp.Alpha, 96);
    EXPECT_FLOAT_EQ(lamp.Width, 3.3f);
    EXPECT_TRUE(lamp.Billboard);
    EXPECT_EQ(lamp.R, 255);
    EXPECT_EQ(lamp.G, 254);
    EXPECT_EQ(lamp.B, 168);
    // With flicker off, each frame adds one to Counter and alpha stays at its default of 96.
    lamp.Flicker = false;
    RunFrames(lamp, 60);
    EXPECT_EQ(lamp.Counter, 60);
    EXPECT_EQ(lamp.Alpha, 96);
}

TEST(SpriteObjectsTest, FlickeringLampChangesAlphaEverySixthFrame) {
    assettest::EnsureLampTexture(77);
    TLampSprite lamp(0, 0, 0);
    lamp.Flicker = true;
    for (int round = 0; round < 20; ++round) {
        // Six frames per round keep every round aligned with the six-frame cycle that starts at
        // construction. Resetting alpha to 200 then shows that frames one to five keep it and the
        // sixth changes it.
        lamp.Alpha = 200;
        RunFrames(lamp, 5);
        EXPECT_EQ(lamp.Alpha, 200) << round;
        RunFrames(lamp, 1);
        EXPECT_LT(lamp.Alpha, 64) << round;
    }
}

TEST(SpriteObjectsTest, ParticleDirection) {
    constexpr float pi = std::numbers::pi_v<float>;
    struct Case {
        float Yaw, Pitch;
        TVector Expected;
    };
    const Case cases[] = {
        {pi, 0, {0, 0, -1, 0}},
        {0, 0, {0, 0, 1, 0}},
        {pi / 2, 0, {-1, 0, 0, 0}},
        {0, pi / 2, {0, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        const TVector d = TParticleSystem::Direction(c.Yaw, c.Pitch);
        EXPECT_NEAR(d.x, c.Expected.x, 1e-6) << c.Yaw << " " << c.Pitch;
        EXPECT_NEAR(d.y, c.Expected.y, 1e-6) << c.Yaw << " " << c.Pitch;
        EXPECT_NEAR(d.z, c.Expected.z, 1e-6) << c.Yaw << " " << c.Pitch;
    }
}

TEST(SpriteObjectsTest, ParticlesMoveThenAccelerateAndDieAtTheirTime) {
    TParticleSystem system(3);
    system.MaxParticles = 2;
    system.Acceleration = MakeVector(0, 0, -10);
    TParticle particle;
    particle.Velocity = MakeVector(1, 0, 0);
    particle.Birth = 1000;
    particle.Death = 1500;
    system.Emit(particle);
    particle.Death = 2000;
    system.Emit(particle);
    EXPECT_FALSE(system.CanEmit());
    EXPECT_EQ(system.LiveCount, 2);

    // Advance moves each particle by its old velocity before it accelerates. x gains 1 * 0.5, z
    // stays 0, and z velocity becomes -10 * 0.5 = -5.
    system.Advance(0.5f, 1200);
    ASSERT_EQ(system.Particles.size(), 2u);
    EXPECT_FLOAT_EQ(system.Particles[0].Position.x, 0.5f); // old velocity moved it
    EXPECT_FLOAT_EQ(system.Particles[0].Position.z, 0);
    EXPECT_FLOAT_EQ(system.Particles[0].Velocity.z, -5); // then it was accelerated

    // A particle whose Death equals the current time is removed. That frees a slot under
    // MaxParticles 2, so LiveCount drops and CanEmit is true again.
    system.Advance(0.1f, 1500); // the first particle's death time: it goes
    ASSERT_EQ(system.Particles.size(), 1u);
    EXPECT_FLOAT_EQ(system.Particles[0].Death, 2000);
    EXPECT_EQ(system.LiveCount, 1);
    EXPECT_TRUE(system.CanEmit());
}

} // namespace
} // namespace kestrany
