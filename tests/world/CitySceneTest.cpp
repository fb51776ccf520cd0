// The city scene steps its vehicles and the physics as the game's update phase asks, and lets
// vehicles go that were switched off.
#include "world/CityScene.h"
#include "VehicleTestRig.h"

#include <gtest/gtest.h>

namespace kestrany {
namespace {

using test::MustangChassis;
using test::MustangConfig;
using test::MustangWheel;

class CitySceneTest : public ::testing::Test {
protected:
    TCamera Camera;
    TCityScene Scene{Camera};
};

TEST_F(CitySceneTest, AddedVehiclesAreActiveAndFollowTheirBodiesStepByStep) {
    TVehicle car{Scene.Physics, MustangChassis(), MustangWheel(), MustangConfig()};
    car.SetPosition(100, 100);
    car.Active = false;
    Scene.AddVehicle(&car);
    EXPECT_TRUE(car.Active);
    car.Throttle = car.Config.ForwardThrottle;
    car.ApplyControls(); // the motors keep it: a plain vehicle has no controls of its own
    for (int frame = 0; frame < 100; ++frame) {
        Scene.UpdateVehicles(0.02f);
    }
    EXPECT_FALSE(Scene.Vehicles.IsEmpty());
    EXPECT_LT(car.X, 100.0f - 0.5f) << "the throttle drove the nose (-x) on through the steps";
    EXPECT_NEAR(car.Y, 100.0f, 0.05f);
}

TEST_F(CitySceneTest, SwitchedOffVehiclesLeaveAtTheNextStepAndKeepStill) {
    TVehicle kept{Scene.Physics, MustangChassis(), MustangWheel(), MustangConfig()};
    TVehicle dropped{Scene.Physics, MustangChassis(), MustangWheel(), MustangConfig()};
    kept.SetPosition(100, 100);
    dropped.SetPosition(110, 100);
    Scene.AddVehicle(&kept);
    Scene.AddVehicle(&dropped);
    dropped.Active = false;
    Scene.UpdateVehicles(0.02f);
    ASSERT_FALSE(Scene.Vehicles.IsEmpty());
    EXPECT_EQ(Scene.Vehicles.First()->Data, &kept);
    EXPECT_TRUE(Scene.Vehicles.First()->Next->IsEnd());
    Scene.RemoveVehicle(&kept);
    EXPECT_TRUE(Scene.Vehicles.IsEmpty());
}

} // namespace
} // namespace kestrany
