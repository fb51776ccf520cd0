/*
 * Checks how the physics world steps, sorts colliding pairs and turns touches into contact joints
 * and crash calls. Most tests build a TPhysicsWorld, place raw bodies or TCrashCounter cars, run
 * CollidePair or Collide, and then read joint counts, velocities or the Crashes counter. Contacts
 * made by CollidePair stay until ClearContacts, so tests that collide more than once clear them
 * between rounds. Messages from the physics library end up in TPhysicsWorld::Messages rather than
 * on the terminal.
 */
#include "world/PhysicsWorld.h"
#include "VehicleTestRig.h"
#include "world/Vehicle.h"

#include <gtest/gtest.h>

namespace kestrany {
namespace {

using test::MustangChassis;
using test::MustangConfig;
using test::MustangWheel;

// Counts every Crash call, so a test can tell how often the world reported a hit for this one
// vehicle.
struct TCrashCounter : TVehicle {
    using TVehicle::TVehicle;
    void Crash() override { ++Crashes; }
    int Crashes = 0;
};

// Deltas below 0.02 s, including zero and negative ones, become 0.02; deltas above 0.03 become
// 0.03; 0.025 is kept as it is.
TEST(PhysicsStep, ClampsTheFrameTimeIntoTwoToThreeHundredths) {
    struct Case {
        float Delta, Expected;
    };
    for (const Case& c : {Case{0.005f, 0.02f}, Case{0.0f, 0.02f}, Case{-1.0f, 0.02f},
                          Case{0.025f, 0.025f}, Case{1.0f, 0.03f}, Case{0.03f, 0.03f}}) {
        EXPECT_FLOAT_EQ(TPhysicsWorld::StepDuration(c.Delta), c.Expected) << c.Delta;
    }
}

TEST(PhysicsStep, AFreeBodyFallsForTheClampedTime) {
    for (float delta : {0.005f, 1.0f}) {
        TPhysicsWorld world;
        TBodyOwner body(dBodyCreate(world.World()));
        dBodySetPosition(body.get(), 0, 0, 10);
        world.Step(delta);
        // Starting from rest, one step of gravity alone gives vz = -9.81 * step. For delta 1.0 the
        // step is clamped to 0.03, so vz is -0.2943; this shows the world advanced by the clamped
        // time, not by the raw delta.
        const double expected = -9.81 * TPhysicsWorld::StepDuration(delta);
        EXPECT_NEAR(dBodyGetLinearVel(body.get())[2], expected, 1e-9) << delta;
    }
}

TEST(PhysicsPairs, ClassifiesWhicheverSideTheVehiclePartIsOn) {
    struct Case {
        int C1, C2;
        TPairKind Kind;
        bool Swapped;
    };
    // Swapped is true only when the vehicle part comes second and the other side is not a vehicle.
    // Two vehicle parts are VehicleVehicle and stay unswapped, and pairs with no vehicle part are
    // Other.
    const Case cases[] = {
        {Category::Chassis, Category::Chassis, TPairKind::VehicleVehicle, false},
        {Category::Wheel, Category::Chassis, TPairKind::VehicleVehicle, false},
        {Category::Chassis, Category::Building, TPairKind::VehicleBuilding, false},
        {Category::Building, Category::Chassis, TPairKind::VehicleBuilding, true},
        {Category::Building, Category::Wheel, TPairKind::VehicleBuilding, true},
        {Category::Wheel, Category::Ground, TPairKind::VehicleGround, false},
        {Category::Ground, Category::Wheel, TPairKind::VehicleGround, true},
        {Category::Ground, Category::Building, TPairKind::Other, false},
        {Category::Building, Category::Building, TPairKind::Other, false},
    };
    for (const Case& c : cases) {
        const TPairRule rule = ClassifyPair(c.C1, c.C2);
        EXPECT_EQ(rule.Kind, c.Kind) << c.C1 << " " << c.C2;
        EXPECT_EQ(rule.VehicleSecond, c.Swapped) << c.C1 << " " << c.C2;
    }
    EXPECT_EQ(PairFriction(TPairKind::VehicleGround), 3000.0);
    EXPECT_EQ(PairFriction(TPairKind::VehicleBuilding), 25.0);
    EXPECT_EQ(PairFriction(TPairKind::VehicleVehicle), 250.0);
}

// A negative category or a negative collide mask both throw std::out_of_range.
TEST(PhysicsPairs, NegativeBitsAreARangeError) {
    TPhysicsWorld world;
    EXPECT_THROW(SetGeomBits(world.Ground(), -1, 7), std::out_of_range);
    EXPECT_THROW(SetGeomBits(world.Ground(), 4, -7), std::out_of_range);
}

// A chassis-category box of mass 100 on a support, pushed sideways with 1000 N for 0.2 s:
// the ground's grip (3000 per contact point) holds it, a building's (25) lets it slide.
class FrictionByPairKind : public ::testing::Test {
protected:
    TPhysicsWorld world;

    // The box's centre sits 0.49 above the support's top (0 for the ground, otherwise the
    // support's centre plus half its height), so it is pressed 0.01 in and touches on the first
    // CollidePair. Ten 0.02 s rounds add up to 0.2 s. With no friction, 1000 N on 100 kg would
    // reach 2 m/s. Contacts are cleared after each round so they do not pile up.
    double SlideSpeedOn(dGeomID support, bool vehicleFirst) {
        TBodyOwner body(dBodyCreate(world.World()));
        dMass mass;
        dMassSetBoxTotal(&mass, 100, 1, 1, 1);
        dBodySetMass(body.get(), &mass);
        TGeomOwner box(dCreateBox(nullptr, 1, 1, 1));
        dGeomSetBody(box.get(), body.get());
        SetGeomBits(box.get(), Category::Chassis, CollideBits::Vehicle);
        const double base = support == world.Ground() ? 0.0 : dGeomGetPosition(support)[2] + 0.5;
        dBodySetPosition(body.get(), 0, 0, base + 0.49); // resting, slightly pressed in
        for (int i = 0; i < 10; ++i) {
            dBodyAddForce(body.get(), 1000, 0, 0);
            if (vehicleFirst) {
                world.CollidePair(box.get(), support);
            } else {
                world.CollidePair(support, box.get());
            }
            world.Advance(0.02f);
            world.ClearContacts();
        }
        return dBodyGetLinearVel(body.get())[0];
    }
};

TEST_F(FrictionByPairKind, GroundGripsAndBuildingsLetSlideInBothOrders) {
    TGeomOwner building(dCreateBox(nullptr, 4, 4, 1));
    dGeomSetPosition(building.get(), 0, 0, 0.5);
    SetGeomBits(building.get(), Category::Building, CollideBits::Building);
    for (bool vehicleFirst : {true, false}) {
        EXPECT_NEAR(SlideSpeedOn(world.Ground(), vehicleFirst), 0.0, 0.05) << vehicleFirst;
        // the building holds only about 4 x 25 N: the box slides
        EXPECT_GT(SlideSpeedOn(building.get(), vehicleFirst), 0.15) << vehicleFirst;
    }
}

class ContactRules : public ::testing::Test {
protected:
    TPhysicsWorld world;
    TCrashCounter car{world, MustangChassis(), MustangWheel(), MustangConfig()};
    TCrashCounter other{world, MustangChassis(), MustangWheel(), MustangConfig()};
    TGeomOwner building{dCreateBox(world.Space(), 2, 2, 4)};

    void SetUp() override {
        SetGeomBits(building.get(), Category::Building, CollideBits::Building);
        car.SetPosition(10, 10);
        other.SetPosition(10.9f, 10);
        dGeomSetPosition(building.get(), 10, 11, 2); // touches the car's right side
    }
    // Contact joints attach to the bodies they join, so a rise in this count shows that contacts
    // were made.
    int JointsOn(dBodyID body) { return dBodyGetNumJoints(body); }
};

TEST_F(ContactRules, AChassisTouchingABuildingAndACarIsNotifiedOnce) {
    // The chassis touches both the building and the other car, yet HitNotified keeps it to a
    // single Crash in one pass.
    world.Collide();
    EXPECT_EQ(car.Crashes, 1);
    EXPECT_TRUE(car.HitNotified);
    EXPECT_EQ(other.Crashes, 1);
}

TEST_F(ContactRules, BuildingPairsMakeContactsAndCrashesInEitherOrder) {
    const int before = JointsOn(car.Body(0));
    world.CollidePair(building.get(), car.Geom(0));
    EXPECT_EQ(car.Crashes, 1);
    EXPECT_GT(JointsOn(car.Body(0)), before);
    world.ClearContacts();
    // Without this reset, the flag left over from the first hit would hold back the second Crash.
    car.HitNotified = false;
    world.CollidePair(car.Geom(0), building.get());
    EXPECT_EQ(car.Crashes, 2);
    EXPECT_GT(JointsOn(car.Body(0)), before);
}

TEST_F(ContactRules, WheelsMakeContactsButNoCrash) {
    const dReal* wheel = dGeomGetPosition(car.Geom(1));
    // The building is 2 wide, so its near face lies 0.05 past the wheel centre on the y axis.
    dGeomSetPosition(building.get(), wheel[0], wheel[1] + 1.05, 2);
    const int before = JointsOn(car.Body(1));
    world.CollidePair(building.get(), car.Geom(1));
    world.CollidePair(world.Ground(), car.Geom(1));
    EXPECT_EQ(car.Crashes, 0);
    EXPECT_GT(JointsOn(car.Body(1)), before);
}

// Geom(0) is the chassis and Geom(1) to Geom(4) are the wheels. Both orders are tried, and an
// unchanged joint count means no contact was made.
TEST_F(ContactRules, AChassisNeverTouchesItsOwnWheels) {
    const int before = JointsOn(car.Body(0));
    for (int wheel = 1; wheel <= 4; ++wheel) {
        world.CollidePair(car.Geom(0), car.Geom(wheel));
        world.CollidePair(car.Geom(wheel), car.Geom(0));
    }
    EXPECT_EQ(JointsOn(car.Body(0)), before);
    EXPECT_EQ(car.Crashes, 0);
}

TEST(PhysicsWorldCars, ACarDrivenIntoABuildingStaysOutsideAndAboveGround) {
    TPhysicsWorld world;
    TCrashCounter car{world, MustangChassis(), MustangWheel(), MustangConfig()};
    car.SetPosition(10, 10);
    TGeomOwner building(dCreateBox(world.Space(), 2, 4, 40));
    // The building is 2 wide at x 6, so its east face is at x 7; the car must stop at x > 7.4.
    dGeomSetPosition(building.get(), 6, 10, 5); // east face at x = 7, ahead of the nose (-x)
    SetGeomBits(building.get(), Category::Building, CollideBits::Building);
    for (int frame = 0; frame < 600; ++frame) {
        car.Update(0.01f);
        car.Throttle = car.Config.ForwardThrottle;
        car.ApplyControls();
        // The flag is reset each frame so that every frame spent against the wall can report a
        // crash.
        car.HitNotified = false;
        world.Step(0.01f);
    }
    float x, y;
    car.GetPosition(x, y);
    EXPECT_GT(x, 7.0f + 0.4f);
    EXPECT_GT(car.Crashes, 0);
    for (int i = 0; i <= 4; ++i) {
        EXPECT_GT(dBodyGetPosition(car.Body(i))[2], 0.0) << i;
    }
}

// dMessage output is recorded in the form "physics <number>: <text>". The size check also holds if
// the log stops growing at 64 entries.
TEST(PhysicsWorldMessages, LibraryMessagesGoToTheLogNotTheTerminal) {
    TPhysicsWorld world;
    const std::size_t before = TPhysicsWorld::Messages().size();
    dMessage(7, "test note %d", 42);
    ASSERT_FALSE(TPhysicsWorld::Messages().empty());
    EXPECT_EQ(TPhysicsWorld::Messages().back(), "physics 7: test note 42");
    EXPECT_GE(TPhysicsWorld::Messages().size(), std::min<std::size_t>(before + 1, 64));
}

} // namespace
} // namespace kestrany
