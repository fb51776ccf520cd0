// Every player car driven into a terrace of houses at a shallow, a steep and a right angle,
// with the houses' collision boxes made by the city grid as the game makes them. A glancing hit
// lets the car slide on along the wall, and steering away frees it within a second; a head-on
// hit stops it, costs damage, and reversing frees it. The figures are printed per car.
#include "CarModelData.h"
#include "VehicleTestRig.h"
#include "world/Car.h"
#include "world/MeshGrid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace kestrany {
namespace {

constexpr float WallY = 104;     // the houses' front faces, along x
constexpr float StartGap = 2;    // from the nose to the wall along the path at the start
constexpr int FramesToLean = 50; // holding Up against the wall after the hit
constexpr int OneSecond = 50;    // physics steps of 0.02 s

struct TWallRun {
    float ImpactSpeed = 0; // just before the first touch
    float AlongWall = 0;   // speed along the wall after leaning on it, holding Up
    float Damage = 0;      // after the hit
    int FramesToFree = -1; // steering away with Up held (reversing for the head-on hit)
    float Depth = 0;       // deepest reach of a wheel or chassis corner past the face
};

class TWallDrive {
public:
    TWallDrive(int model, float angle)
        : Info(CarModelInfo(model)), Angle(angle),
          Car(host, test::ChassisOf(Info), test::MustangWheel(), test::ConfigOf(Info)) {
        for (TPlane& plane : camera.Planes) {
            plane = TPlane{0, 0, 0, 1};
        }
        camera.SetTarget(100, 100);
        for (int x = 70; x < 136; x += 3) { // two-storey houses side by side
            city.AddMesh(TModel{1, 3, 3, 1.5f, 0}, x, int(WallY), true, 0, 0);
        }
        // the nose (-x) points along the path; heading is the direction of the tail
        const float radians = angle * float(std::numbers::pi) / 180;
        const float travel = (StartGap + Car.ChassisSize.x * 0.5f) / std::sin(radians);
        Car.SetPosition(100 - std::cos(radians) * travel, WallY - std::sin(radians) * travel);
        Car.SetHeading(angle + 180);
    }

    TWallRun Run() {
        TWallRun run;
        Frames(20, 0);
        for (int frame = 0; frame < 400 && Clearance() > 0.01f; ++frame) {
            run.ImpactSpeed = Car.GetSpeed();
            Frames(1, CarInput::Accelerate, run);
        }
        Frames(FramesToLean, CarInput::Accelerate, run);
        TVector velocity;
        Car.GetVelocity(velocity);
        run.AlongWall = velocity.x;
        run.Damage = Car.Damage;
        // away from the wall: to the right of a car that meets it going +x; back off a head-on hit
        const std::uint8_t away = Angle < 90 ? CarInput::Accelerate | CarInput::SteerRight
                                             : CarInput::Brake | CarInput::SteerRight;
        for (int frame = 1; frame <= 4 * OneSecond; ++frame) {
            Frames(1, away, run);
            Car.GetVelocity(velocity);
            if (Clearance() > 0.05f && velocity.y < 0) {
                run.FramesToFree = frame;
                break;
            }
        }
        return run;
    }

    const TCarModelInfo& Info;
    const float Angle;
    test::TTestCarHost host;
    TCamera camera;
    TMeshGrid city{camera, host.World};
    TCar Car;

private:
    void Frames(int count, std::uint8_t input) {
        for (int i = 0; i < count; ++i) {
            city.Rebuild();
            Car.Input = input;
            host.Frame(Car);
        }
    }
    void Frames(int count, std::uint8_t input, TWallRun& run) {
        for (int i = 0; i < count; ++i) {
            Frames(1, input);
            run.Depth = std::max(run.Depth, -Clearance());
        }
    }
    // Smallest distance from the wall face to the wheels and the chassis corners.
    float Clearance() const {
        float nearest = 1e9f;
        for (int i = 1; i <= 4; ++i) {
            nearest = std::min(nearest, WallY - float(dBodyGetPosition(Car.Body(i))[1]) -
                                            Car.Config.WheelRadius);
        }
        for (float sx : {-0.5f, 0.5f}) {
            for (float sy : {-0.5f, 0.5f}) {
                float x, y, z;
                Car.LocalToWorld(sx * Car.ChassisSize.x, sy * Car.ChassisSize.y, 0, x, y, z);
                nearest = std::min(nearest, WallY - y);
            }
        }
        return nearest;
    }
};

class CarWall : public ::testing::Test {
protected:
    struct TResult {
        int Model;
        float Angle;
        TWallRun Run;
    };
    static void SetUpTestSuite() {
        std::printf("%-9s %5s %6s %6s %6s %5s %6s\n", "car", "angle", "impact", "along", "damage",
                    "free", "depth");
        for (int model = 0; model < CarModelCount; ++model) {
            for (float angle : {20.0f, 45.0f, 90.0f}) {
                TWallDrive drive(model, angle);
                const TWallRun r = drive.Run();
                Results.push_back({model, angle, r});
                std::printf("%-9s %5.0f %6.2f %6.2f %6.1f %5d %6.3f\n", drive.Info.Directory, angle,
                            r.ImpactSpeed, r.AlongWall, r.Damage, r.FramesToFree, r.Depth);
            }
        }
    }
    static inline std::vector<TResult> Results;
};

TEST_F(CarWall, AGlancingHitSlidesOnAlongTheWallAndSteeringAwayFreesTheCar) {
    for (const TResult& r : Results) {
        if (r.Angle == 90) {
            continue;
        }
        const char* name = CarModelInfo(r.Model).Directory;
        // at 20 degrees a car keeps nearly all its speed; at 45 it yaws along and keeps some
        const float kept = r.Angle == 20 ? 0.8f : 0.35f;
        EXPECT_GT(r.Run.AlongWall, kept * r.Run.ImpactSpeed) << name << " at " << r.Angle;
        EXPECT_GT(r.Run.FramesToFree, 0) << name << " at " << r.Angle;
        EXPECT_LE(r.Run.FramesToFree, OneSecond) << name << " at " << r.Angle;
        EXPECT_LT(r.Run.Depth, 0.05f) << name << " at " << r.Angle;
    }
}

TEST_F(CarWall, AHeadOnHitStopsTheCarWithDamageAndReversingFreesIt) {
    for (const TResult& r : Results) {
        if (r.Angle != 90) {
            continue;
        }
        const char* name = CarModelInfo(r.Model).Directory;
        EXPECT_GT(r.Run.ImpactSpeed, 1.0f) << name;
        EXPECT_NEAR(r.Run.AlongWall, 0.0f, 0.05f) << name;
        EXPECT_GT(r.Run.Damage, 0.5f) << name << ": the crash costs damage";
        EXPECT_LT(r.Run.Depth, 0.05f) << name << " went into the wall";
        EXPECT_GT(r.Run.FramesToFree, 0) << name;
        EXPECT_LE(r.Run.FramesToFree, OneSecond) << name;
    }
}

} // namespace
} // namespace kestrany
