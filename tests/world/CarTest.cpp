/*
 * Drives one TCar built from the Mustang chassis, wheel and config through a TTestCarHost, which
 * collects the car's billboards, the sounds played per channel, busy channels and the ground
 * surface. Some tests step whole frames through host.Frame. Others set the chassis velocity by
 * hand and call Update, Crash or PostUpdate directly, so that speed-dependent rules such as fuel
 * burn, the speed limit, crash damage and engine sound can be checked against exact numbers.
 * PostUpdate clears Input, so any key meant to be held has to be written again before every frame.
 * The last test runs the track, score and blood sprites alone until they go inactive.
 */
#include "world/Car.h"
#include "VehicleTestRig.h"
#include "engine/GameHelpers.h"
#include "world/CarEffects.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrany {
namespace {

using test::MustangChassis;
using test::MustangConfig;
using test::MustangWheel;
using test::TTestCarHost;

class CarTest : public ::testing::Test {
protected:
    // Declared before car on purpose: members are built in declaration order and car takes host by
    // reference, so the host has to exist first and is destroyed last.
    TTestCarHost host;
    TCar car{host, MustangChassis(), MustangWheel(), MustangConfig()};

    // Every fixture test starts from (100, 100) unless it moves the car itself.
    void SetUp() override { car.SetPosition(100, 100); }

    // Input is written before each frame because PostUpdate resets it to 0 (see
    // InputsActForOneFrame); the default of 0 means no keys are held.
    void Frames(int count, std::uint8_t input = 0) {
        for (int i = 0; i < count; ++i) {
            car.Input = input;
            host.Frame(car);
        }
    }
    // Only sets body 0's linear velocity to (vx, 0, 0) and does not step the physics, so a
    // following Update or Crash sees exactly this speed.
    void SetChassisSpeed(double vx) { dBodySetLinearVel(car.Body(0), vx, 0, 0); }
    // The bool comparison adds 1 for each recorded play on the channel and 0 for any other.
    int Plays(int channel) const {
        int count = 0;
        for (const auto& play : host.Played) {
            count += play.Channel == channel;
        }
        return count;
    }
};

// A car lists six billboards with the host, the shadow, the beam and the lamps, and the test
// expects its destructor to take exactly those six away again.
TEST_F(CarTest, ListsItsShadowBeamAndLampsAndTakesThemAwayAgain) {
    EXPECT_EQ(host.Billboards.size(), 6u);
    {
        // This second car lives only inside the braces; its destruction at the closing brace has
        // to bring the count back to 6.
        TCar second{host, MustangChassis(), MustangWheel(), MustangConfig()};
        EXPECT_EQ(host.Billboards.size(), 12u);
    }
    EXPECT_EQ(host.Billboards.size(), 6u);
}

TEST_F(CarTest, StandingOnFlatGroundForTenSecondsItStaysPut) {
    // The first 100 frames let the car settle on its wheels, so the measurement that follows
    // starts from rest.
    Frames(100);
    float x0, y0;
    car.GetPosition(x0, y0);
    const float heading = car.Heading;
    Frames(1000);
    float x1, y1;
    car.GetPosition(x1, y1);
    EXPECT_LT(std::hypot(x1 - x0, y1 - y0), 0.01f);
    EXPECT_NEAR(AngleDiff(car.Heading, heading), 0.0f, 0.1f); // 359.99 is next to 0.01
    EXPECT_LT(car.GetSpeed(), 0.01f);
    // If body 0 stayed above z 0.1, it did not sink through the ground while standing.
    EXPECT_GT(dBodyGetPosition(car.Body(0))[2], 0.1);
}

TEST_F(CarTest, DrivenStraightItReachesTopSpeedAndStopsUnderBraking) {
    Frames(100);
    float x0, y0;
    car.GetPosition(x0, y0);
    int frames = 0;
    float top = 0;
    // The loop is capped at 1000 frames so that a car that never gets fast stops the loop, and the
    // check below then reports it.
    while (frames < 1000 && car.GetSpeed() < 0.95f * car.Config.MaxSpeed) {
        Frames(1, CarInput::Accelerate);
        ++frames;
    }
    EXPECT_LT(frames, 1000) << "never reached top speed";
    for (int i = 0; i < 200; ++i) { // hold it there: the limit keeps the car near MaxSpeed
        Frames(1, CarInput::Accelerate);
        top = std::max(top, car.GetSpeed());
    }
    // The hold may overshoot MaxSpeed by less than 10% at most.
    EXPECT_LT(top, 1.1f * car.Config.MaxSpeed);
    float x1, y1;
    car.GetPosition(x1, y1);
    EXPECT_LT(x1, x0 - 3.0f) << "drives nose first, towards -x";
    EXPECT_NEAR(y1, y0, 0.3f);

    int braking = 0;
    // As above, the 600-frame cap turns a car that never stops into a test failure instead of an
    // endless loop.
    while (braking < 600 && car.GetSpeed() > 0.05f) {
        Frames(1, CarInput::Brake);
        ++braking;
    }
    float x2, y2;
    car.GetPosition(x2, y2);
    EXPECT_LT(braking, 600) << "never stopped";
    // The braking distance has to stay under four chassis lengths.
    EXPECT_LT(std::hypot(x2 - x1, y2 - y1), 4 * car.ChassisSize.x) << "stopping distance";
    // Entry [10] of the body's 3x4 rotation matrix is the z component of its local z axis; it is 1
    // while the car is level.
    EXPECT_LT(std::fabs(dBodyGetRotation(car.Body(0))[10] - 1.0), 0.01) << "stays level";
}

TEST_F(CarTest, FuelBurnsWithSpeedAndAnEmptyTankIgnoresTheKeys) {
    SetChassisSpeed(2.5);
    car.Input = CarInput::Accelerate;
    // A single step at speed 2.5 should burn speed / 5000, which is 0.0005, while LastFuel keeps
    // the level from before the step.
    car.Update(0.01f);
    const float speed = car.GetSpeed();
    EXPECT_FLOAT_EQ(car.LastFuel, 100.0f);
    EXPECT_NEAR(car.Fuel, 100.0f - speed / 5000, 1e-5);

    car.Fuel = 0.001f; // speed 10 burns 0.002: empty in this very step, no throttle
    SetChassisSpeed(10);
    car.Input = CarInput::Accelerate;
    car.Update(0.01f);
    // The burn is larger than what is left in the tank, and the tank is expected to stop at
    // exactly 0 rather than go negative.
    EXPECT_EQ(car.Fuel, 0.0f);
    EXPECT_EQ(car.Throttle, 0.0f);
    // The brake key also produces no throttle on an empty tank, so no input drives the car
    // backwards either.
    car.Input = CarInput::Brake;
    car.Update(0.01f);
    EXPECT_EQ(car.Throttle, 0.0f);
}

TEST_F(CarTest, DamageAndSurfaceCutTheSpeedLimit) {
    struct Case {
        float Damage, Factor;
    };
    // The factor drops in steps. A damage of 70 still gives 1 and 90 still gives 0.75, so those
    // bounds belong to the lower band; 70.5 and 90.5 fall into the next band.
    for (const Case& c : {Case{0, 1}, Case{70, 1}, Case{70.5f, 0.9f}, Case{80, 0.9f},
                          Case{85, 0.75f}, Case{90, 0.75f}, Case{90.5f, 0.4f}, Case{100, 0.4f}}) {
        EXPECT_FLOAT_EQ(DamageSpeedFactor(c.Damage), c.Factor) << c.Damage;
    }
    car.Damage = 85;
    host.Surface = 0x02 | 0x01; // the first class bit decides: lawn, 0.5
    // The limit is MaxSpeed times the damage factor times the surface factor. At damage 85 on lawn
    // that is 0.75 * 0.5 = 0.375 of MaxSpeed.
    EXPECT_FLOAT_EQ(car.SpeedLimit(), car.Config.MaxSpeed * 0.75f * 0.5f);

    SetChassisSpeed(car.SpeedLimit() + 0.1); // above the limit the car coasts
    car.Input = CarInput::Accelerate;
    car.Update(0.01f);
    EXPECT_EQ(car.Throttle, 0.0f);
    SetChassisSpeed(car.SpeedLimit() - 0.1);
    car.Input = CarInput::Accelerate;
    car.Update(0.01f);
    // Just below the limit the full ForwardThrottle comes back.
    EXPECT_EQ(car.Throttle, car.Config.ForwardThrottle);
}

// The crash at speed 30 takes damage from 40 to 70 and cargo damage from 0 to 5. LastDamage keeps
// the value from before the crash.
TEST_F(CarTest, ACrashCountsOnceWhileTheContactLasts) {
    car.Damage = 40;
    SetChassisSpeed(30);
    car.Crash();
    EXPECT_NEAR(car.Damage, 70, 1e-3);
    EXPECT_FLOAT_EQ(car.CargoDamage, 5);
    EXPECT_FLOAT_EQ(car.LastDamage, 40);
    EXPECT_EQ(Plays(TCar::CrashChannel), 1);
    // The crash channel is marked free here, so if a second crash makes no sound below, that comes
    // from the contact rule and not from a busy channel.
    host.Busy[TCar::CrashChannel] = false;

    car.PostUpdate(); // next frame, contact kept
    car.Crash();
    EXPECT_NEAR(car.Damage, 70, 1e-3);
    EXPECT_FLOAT_EQ(car.CargoDamage, 5);
    EXPECT_EQ(Plays(TCar::CrashChannel), 1);

    // One PostUpdate with no Crash call in it ends the contact. The second crash then counts
    // again: 70 + 30 = 100 damage and 5 + 5 = 10 cargo damage.
    car.PostUpdate(); // a frame without contact, then a new crash counts again
    car.PostUpdate();
    car.Crash();
    EXPECT_FLOAT_EQ(car.Damage, 100);
    EXPECT_FLOAT_EQ(car.CargoDamage, 10);
}

TEST_F(CarTest, ACrashSoundNeverCutsOffTheLastOne) {
    SetChassisSpeed(2);
    car.Crash();
    car.PostUpdate();
    car.PostUpdate();
    car.Crash(); // channel 2 still busy
    EXPECT_EQ(Plays(TCar::CrashChannel), 1);
    SetChassisSpeed(0.4); // slow knocks are silent
    // The channel is freed here, so the silence that follows can only come from the low speed.
    host.Busy[TCar::CrashChannel] = false;
    car.PostUpdate();
    car.PostUpdate();
    car.Crash();
    EXPECT_EQ(Plays(TCar::CrashChannel), 1);
}

TEST_F(CarTest, FindGearTakesTheFirstRangeHoldingTheSpeed) {
    struct Case {
        float Speed;
        int Gear;
    };
    // Each gear's range includes its lower bound and excludes its upper one: [0,1) gives 0, [1,2)
    // gives 1 and [2,4) gives 2. A speed of 4 or more, or a negative speed, matches no range and
    // gives -1.
    for (const Case& c : {Case{0, 0}, Case{0.99f, 0}, Case{1.0f, 1}, Case{2.0f, 2}, Case{3.99f, 2},
                          Case{4.0f, -1}, Case{-0.1f, -1}}) {
        EXPECT_EQ(car.FindGear(c.Speed), c.Gear) << c.Speed;
    }
}

TEST_F(CarTest, EngineSoundFollowsTheGearTable) {
    // This subclass overrides the virtual SetEngineSound to record the values it receives, so the
    // test can read exactly what Update chose.
    struct Recorder : TCar {
        using TCar::TCar;
        void SetEngineSound(int volume, int frequency) override {
            Volume = volume;
            Frequency = frequency;
        }
        int Volume = -1, Frequency = -1;
    } probe{host, MustangChassis(), MustangWheel(), MustangConfig()};
    probe.SetPosition(50, 50);
    dBodySetLinearVel(probe.Body(0), 1.5, 0, 0); // gear 1, halfway
    probe.Update(0.01f);
    // t is where the speed sits inside gear 1's range [1,2), measured after the step. At 1.5, t is
    // 0.5, which gives volume 120 + 25 = 145 and frequency 10000 + 4000 = 14000.
    const float t = (probe.GetSpeed() - 1.0f) / 1.0f;
    EXPECT_EQ(probe.Volume, int(std::nearbyint(120 + 50 * t)));
    EXPECT_EQ(probe.Frequency, int(std::nearbyint(10000 + 8000 * t)));
    probe.Input = CarInput::Brake; // braking: gear 0's high values
    probe.Update(0.01f);
    EXPECT_EQ(probe.Volume, 150);
    EXPECT_EQ(probe.Frequency, 16000);
}

// With both steering bits set, right wins and Steer is +SteerInput; left alone gives the negative
// value.
TEST_F(CarTest, BothSteeringKeysSteerRight) {
    car.Input = CarInput::SteerLeft | CarInput::SteerRight;
    car.Update(0.01f);
    EXPECT_EQ(car.Steer, car.Config.SteerInput);
    car.Input = CarInput::SteerLeft;
    car.Update(0.01f);
    EXPECT_EQ(car.Steer, -car.Config.SteerInput);
}

// Each key call ORs its bit into Input, and PostUpdate clears all the bits after the frame.
TEST_F(CarTest, InputsActForOneFrame) {
    car.Accelerate();
    car.SteerLeft();
    EXPECT_EQ(car.Input, CarInput::Accelerate | CarInput::SteerLeft);
    car.PostUpdate();
    EXPECT_EQ(car.Input, 0);
}

TEST_F(CarTest, LightsAndBrakeAndReversingLamps) {
    Frames(50);
    car.SetLights(true);
    car.Update(0.01f);
    // With the lights on, the beam alpha is 92, the head lamps 64 and the tail lamps 32, with the
    // tail lamps in pure red.
    EXPECT_EQ(car.Beam->Alpha, 92);
    EXPECT_EQ(car.HeadLampSprites[0]->Alpha, 64);
    EXPECT_EQ(car.TailLampSprites[1]->Alpha, 32);
    EXPECT_EQ(car.TailLampSprites[1]->R, 255);
    EXPECT_EQ(car.TailLampSprites[1]->G, 0);
    // head lamps ahead (towards -x), tail lamps behind
    EXPECT_LT(car.HeadLampSprites[0]->Position.x, car.X);
    EXPECT_GT(car.TailLampSprites[0]->Position.x, car.X);

    car.SetLights(false);
    car.Input = 0;
    car.Update(0.01f);
    EXPECT_EQ(car.Beam->Alpha, 0);
    EXPECT_EQ(car.TailLampSprites[0]->Alpha, 0);

    Frames(150, CarInput::Brake); // reversing now, lights off, brake held
    // ASSERT stops the test here, because the lamp checks below only mean something while the car
    // rolls backwards.
    ASSERT_TRUE(car.IsRollingBack());
    car.Input = CarInput::Brake;
    car.Update(0.01f);
    // Every tail lamp, not only one, has to show alpha 128 with green at 255 when reversing with
    // the brake held.
    for (const auto& lamp : car.TailLampSprites) {
        EXPECT_EQ(lamp->Alpha, 128);
        EXPECT_EQ(lamp->G, 255);
    }
}

// The car settles for 100 frames, speeds up for 200, then turns hard right for 30 frames. The
// marks are new billboards; the skid sound plays once, at volume 50.
TEST_F(CarTest, HardCorneringAtSpeedLeavesSkidMarksThatAreFreedAfterFading) {
    Frames(100);
    Frames(200, CarInput::Accelerate);
    const std::size_t listed = host.Billboards.size();
    Frames(30, CarInput::Accelerate | CarInput::SteerRight);
    ASSERT_GT(host.Billboards.size(), listed) << "no skid marks";
    EXPECT_EQ(Plays(TCar::SkidChannel), 1);
    EXPECT_EQ(host.Volume[TCar::SkidChannel], 50);
    EXPECT_LT(std::fabs(dBodyGetRotation(car.Body(0))[10] - 1.0), 0.05) << "stays on its wheels";

    // the billboard pass: animate, drop inactive ones, as the engine does
    for (int frame = 0; frame < 1100; ++frame) {
        // Inactive sprites are dropped before each pass, so Animate never runs on a sprite that
        // has already ended.
        std::erase_if(host.Billboards, [](TSprite3D* s) { return !s->Active; });
        for (TSprite3D* sprite : host.Billboards) {
            sprite->Animate();
            sprite->CheckState();
        }
        car.Input = 0;
        host.Frame(car);
    }
    std::erase_if(host.Billboards, [](TSprite3D* s) { return !s->Active; });
    // After 1100 frames every mark has faded and been dropped, and only the car's own six
    // billboards remain.
    EXPECT_EQ(host.Billboards.size(), 6u);
}

TEST(CarEffects, TracksStainsAndLabelsFadeOnTime) {
    // The textures are registered before any sprite here is built.
    test::RegisterCarTextures();
    TTrackSprite track(7);
    int frame = 0;
    // The 5000-frame cap keeps each loop finite if a sprite never goes inactive.
    while (track.Active && frame < 5000) {
        track.Animate();
        track.CheckState();
        ++frame;
    }
    EXPECT_EQ(frame, 1064);

    TScoreSprite score(3, 4);
    frame = 0;
    while (score.Active && frame < 5000) {
        score.Animate();
        score.CheckState();
        ++frame;
    }
    EXPECT_EQ(frame, 255);
    // At the end of its 255 frames the score label stands at z 3.255.
    EXPECT_NEAR(score.Position.z, 3.255f, 1e-4);

    TBloodSprite blood(10, 20);
    const int alpha = blood.Alpha;
    EXPECT_GE(alpha, 128);
    // The blood stain is placed within 0.2 of (10, 20) and starts with an alpha of at least 128.
    EXPECT_NEAR(blood.Position.x, 10, 0.2001);
    EXPECT_NEAR(blood.Position.y, 20, 0.2001);
    const float width = blood.Width;
    frame = 0;
    while (blood.Active && frame < 5000) {
        blood.Animate();
        blood.CheckState();
        ++frame;
    }
    // A stain lasts 500 frames plus its starting alpha, and in that time its width grows by 249 *
    // 0.0005 in all.
    EXPECT_EQ(frame, 500 + alpha);
    EXPECT_NEAR(blood.Width - width, 249 * 0.0005f, 1e-4);
}

} // namespace
} // namespace kestrany
