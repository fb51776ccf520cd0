// Every player car of the generated data, driven on flat ground in the physics world as the
// keyboard drives it at 100 frames per second: it must accelerate, hold its top speed, brake,
// reverse and corner on its wheels, and the heavy and the fast cars must feel so. The measured
// figures are printed, so the table's values can be tuned against them.
#include "CarModelData.h"
#include "VehicleTestRig.h"
#include "game/GameTables.h"
#include "world/Car.h"
#include "world/CarModels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <map>
#include <string>

namespace kestrany {
namespace {

struct THandling {
    float Length = 0;
    float TopSpeed = 0;      // highest speed while holding accelerate for 8 s
    float SecondsTo80 = 0;   // to 80 % of MaxSpeed
    float BrakeLengths = 0;  // stopping distance from top speed, in car lengths
    float ReverseSpeed = 0;  // after 4 s of reversing, as a share of MaxSpeed
    float TurnRadius = 0;    // at low speed, full lock
    float LowestUpright = 1; // smallest z of the chassis' up axis over the cornering runs
    float RestDrift = 0;     // distance moved standing for 10 s
};

class TTestDrive {
public:
    explicit TTestDrive(int model, float heading = 0)
        : Info(CarModelInfo(model)),
          Car(host, test::ChassisOf(Info), test::MustangWheel(), test::ConfigOf(Info)) {
        Car.SetPosition(100, 100);
        Car.SetHeading(heading);
    }

    THandling Measure() {
        THandling h;
        h.Length = Car.ChassisSize.x;
        Frames(100, 0);
        const auto start = Position();
        Frames(1000, 0);
        h.RestDrift = Distance(start, Position());

        int frames = 0;
        for (; frames < 800; ++frames) {
            Frames(1, CarInput::Accelerate);
            h.TopSpeed = std::max(h.TopSpeed, Car.GetSpeed());
            if (h.SecondsTo80 == 0 && Car.GetSpeed() >= 0.8f * Car.Config.MaxSpeed) {
                h.SecondsTo80 = (frames + 1) * 0.01f;
            }
        }
        const auto braking = Position();
        for (frames = 0; frames < 1000 && Car.GetSpeed() > 0.02f; ++frames) {
            Frames(1, CarInput::Brake);
        }
        h.BrakeLengths = Distance(braking, Position()) / h.Length;
        Frames(400, CarInput::Brake);
        h.ReverseSpeed = Car.IsRollingBack() ? Car.GetSpeed() / Car.Config.MaxSpeed : 0;
        Frames(300, 0);

        // full lock at low speed: the radius of the circle the chassis draws
        for (frames = 0; frames < 300; ++frames) {
            Frames(1, Car.GetSpeed() < 0.6f ? CarInput::Accelerate | CarInput::SteerLeft
                                            : CarInput::SteerLeft);
        }
        float minX = 1e9f, maxX = -1e9f, minY = 1e9f, maxY = -1e9f;
        for (frames = 0; frames < 1500; ++frames) {
            Frames(1, Car.GetSpeed() < 0.6f ? CarInput::Accelerate | CarInput::SteerLeft
                                            : CarInput::SteerLeft);
            minX = std::min(minX, Car.X), maxX = std::max(maxX, Car.X);
            minY = std::min(minY, Car.Y), maxY = std::max(maxY, Car.Y);
            Upright(h);
        }
        h.TurnRadius = (maxX - minX + maxY - minY) / 4;

        // top speed, then full lock to the right, then a slalom
        Frames(800, CarInput::Accelerate);
        for (frames = 0; frames < 300; ++frames) {
            Frames(1, CarInput::Accelerate | CarInput::SteerRight);
            Upright(h);
        }
        for (frames = 0; frames < 600; ++frames) {
            Frames(1, CarInput::Accelerate |
                          ((frames / 60) % 2 ? CarInput::SteerLeft : CarInput::SteerRight));
            Upright(h);
        }
        // and braking hard at full lock from top speed
        Frames(800, CarInput::Accelerate);
        for (frames = 0; frames < 200; ++frames) {
            Frames(1, CarInput::Brake | CarInput::SteerLeft);
            Upright(h);
        }
        return h;
    }

    // Heading turned in one second at full lock, from top speed, holding Up.
    float CorneringAtSpeed() {
        Frames(800, CarInput::Accelerate);
        const float start = Car.Heading;
        Frames(50, CarInput::Accelerate | CarInput::SteerRight);
        return std::fabs(std::remainder(Car.Heading - start, 360.0f));
    }

    const TCarModelInfo& Info;
    test::TTestCarHost host;
    TCar Car;

private:
    struct TPoint {
        float X, Y;
    };
    TPoint Position() const { return {Car.X, Car.Y}; }
    static float Distance(TPoint a, TPoint b) { return std::hypot(a.X - b.X, a.Y - b.Y); }
    void Frames(int count, std::uint8_t input) {
        for (int i = 0; i < count; ++i) {
            Car.Input = input;
            host.Frame(Car);
        }
    }
    void Upright(THandling& h) {
        h.LowestUpright = std::min(h.LowestUpright, float(dBodyGetRotation(Car.Body(0))[10]));
    }
};

class CarHandling : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        std::printf("%-9s %5s %5s %5s %6s %6s %5s %6s %6s\n", "car", "max", "top", "t80", "brake",
                    "rev", "turn", "upright", "drift");
        for (int model = 0; model < CarModelCount; ++model) {
            TTestDrive drive(model);
            const THandling h = drive.Measure();
            Results[model] = h;
            std::printf("%-9s %5.2f %5.2f %5.2f %6.2f %6.2f %5.2f %6.3f %6.4f\n",
                        drive.Info.Directory, drive.Car.Config.MaxSpeed, h.TopSpeed, h.SecondsTo80,
                        h.BrakeLengths, h.ReverseSpeed, h.TurnRadius, h.LowestUpright, h.RestDrift);
            MaxSpeeds[model] = drive.Car.Config.MaxSpeed;
        }
    }
    static inline std::map<int, THandling> Results;
    static inline std::map<int, float> MaxSpeeds;
};

TEST_F(CarHandling, EveryCarDrivesBrakesReversesAndCornersOnItsWheels) {
    for (const auto& [model, h] : Results) {
        const char* name = CarModelInfo(model).Directory;
        const float max = MaxSpeeds[model];
        EXPECT_GT(h.TopSpeed, 0.9f * max) << name;
        EXPECT_LT(h.TopSpeed, 1.1f * max) << name;
        EXPECT_LT(h.TopSpeed, 3.6f * 1.1f) << name << ": beyond what the top view shows";
        EXPECT_GT(h.SecondsTo80, 0.3f) << name;
        EXPECT_LT(h.SecondsTo80, 4.0f) << name;
        EXPECT_LT(h.BrakeLengths, 3.0f) << name;
        EXPECT_GT(h.ReverseSpeed, 0.3f) << name;
        EXPECT_GT(h.TurnRadius, 0.8f) << name;
        EXPECT_LT(h.TurnRadius, 4.0f) << name;
        EXPECT_GT(h.LowestUpright, 0.85f) << name << " tips over";
        EXPECT_LT(h.RestDrift, 0.01f) << name;
    }
}

// The car table rates speed and acceleration; the driven cars keep the ratings' order, so the
// Mustang and the BMW are fast and the lorry, the trucks and the van heavy.
TEST_F(CarHandling, TopSpeedsAndAccelerationFollowTheCarTableRatings) {
    for (int a = 0; a < CarModelCount; ++a) {
        for (int b = 0; b < CarModelCount; ++b) {
            const TCarInfoRec &ra = CarTable[std::size_t(a)], &rb = CarTable[std::size_t(b)];
            if (ra.Speed > rb.Speed) {
                EXPECT_GT(MaxSpeeds[a], MaxSpeeds[b]) << ra.Name << " vs " << rb.Name;
            }
            if (ra.Acceleration > rb.Acceleration) {
                EXPECT_LE(Results[a].SecondsTo80, Results[b].SecondsTo80 + 0.02f)
                    << ra.Name << " vs " << rb.Name;
            }
        }
    }
    const int golf = 1, liaz = 3, avia = 5, transit = 6;
    for (int heavy : {liaz, avia, transit}) {
        EXPECT_GT(Results[heavy].SecondsTo80, Results[golf].SecondsTo80 + 0.2f) << heavy;
    }
}

// A tyre grips the same whichever way the car points in the town: a car corners alike heading
// along a street and heading diagonally across a square.
TEST(CarGrip, CorneringAtSpeedDoesNotDependOnTheHeading) {
    for (int model = 0; model < CarModelCount; ++model) {
        const float along = TTestDrive(model, 0).CorneringAtSpeed();
        for (float heading : {30.0f, 45.0f, 135.0f}) {
            const float across = TTestDrive(model, heading).CorneringAtSpeed();
            EXPECT_NEAR(across, along, 0.05f * along)
                << CarModelInfo(model).Directory << " heading " << heading;
        }
    }
}

} // namespace
} // namespace kestrany
