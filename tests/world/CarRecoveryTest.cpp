#include "world/CarRecovery.h"
#include "VehicleTestRig.h"
#include "engine/GameHelpers.h"
#include "world/Car.h"
#include "world/CellMap.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace kestrany {
namespace {

using test::MustangChassis;
using test::MustangConfig;
using test::MustangWheel;

// A small town on an empty map: a two-lane east-west street whose southern lane runs west
// (marked), a northern lane without marks, a north-south street without marks, a cobbled square
// and a pavement beside the street. Everything else is bare ground (word 0).
class RoadMap {
public:
    RoadMap() {
        Fill(90, 100, 130, 101, CellBits::Road);
        Fill(90, 100, 130, 100, CellBits::Road | CellBits::MarkWest);
        Fill(90, 99, 130, 99, CellBits::Walk);   // pavement south of the street
        Fill(90, 102, 130, 102, CellBits::Walk); // ... and north of it
        Fill(200, 150, 201, 190, CellBits::Road);
        Fill(133, 95, 136, 98, CellBits::Walk | CellBits::Road | CellBits::Cobbles); // square
        Ground(125, 100) = CellBits::Road | CellBits::MarkNorth; // the lane turns north here
    }

    std::uint32_t& Ground(int x, int y) { return Map.At(x, 510 - y); }
    void Fill(int x0, int y0, int x1, int y1, std::uint32_t word) {
        for (int x = x0; x <= x1; ++x) {
            for (int y = y0; y <= y1; ++y) {
                Ground(x, y) = word;
            }
        }
    }
    std::span<const std::uint32_t> Words() const { return Map.Words(); }

    TCellMap Map;
};

TEST(CarRecovery, CarriagewayIsTheFirstClassBitOnly) {
    EXPECT_TRUE(IsCarriageway(CellBits::Road));
    EXPECT_TRUE(IsCarriageway(CellBits::Road | CellBits::MarkEast));
    EXPECT_FALSE(IsCarriageway(CellBits::Walk | CellBits::Road)); // squares, quays, yards
    EXPECT_FALSE(IsCarriageway(CellBits::Walk));
    EXPECT_FALSE(IsCarriageway(CellBits::Water));
    EXPECT_FALSE(IsCarriageway(0));
}

TEST(CarRecovery, GroundCellsReadTheWordOfTheirCentre) {
    RoadMap town;
    EXPECT_EQ(GroundCellWord(town.Words(), 100, 100), CellBits::Road | CellBits::MarkWest);
    // the same word the car reads under its wheels at the cell's centre
    EXPECT_EQ(GroundCellWord(town.Words(), 100, 100), town.Map.AtWorld(100.5f, 100.5f));
    EXPECT_EQ(GroundCellWord(town.Words(), -1, 100), 0u);
    EXPECT_EQ(GroundCellWord(town.Words(), 100, 511), 0u);
    EXPECT_EQ(GroundCellWord(town.Words(), 512, 0), 0u);
}

TEST(CarRecovery, NearestCarriagewayCellAndItsHeadingAlongTheStreet) {
    RoadMap town;
    struct Case {
        const char* What;
        float X, Y, Heading;   // the car now (heading: the tail's angle, the nose is opposite)
        float CellX, CellY;    // the cell expected
        float ExpectedHeading; // degrees
    };
    const Case cases[] = {
        // a marked lane: the traffic's way, whatever way the car pointed
        {"on the pavement beside the west-bound lane", 105.3f, 99.4f, 180, 105, 100, 0},
        {"off the road south of the lane, facing east", 108.6f, 97.2f, 180, 108, 100, 0},
        {"at the corner mark the lane turns north", 125.5f, 98.8f, 0, 125, 100, 270},
        // an unmarked lane: along the street, the way nearer to the car's nose
        {"north of the street, nose east-north-east", 110.5f, 103.4f, 200, 110, 101, 180},
        {"north of the street, nose west", 110.5f, 103.4f, 10, 110, 101, 0},
        {"beside the north-south street, nose north-east", 203.7f, 170.5f, 230, 201, 170, 270},
        {"beside the north-south street, nose south", 198.2f, 160.5f, 80, 200, 160, 90},
        // the nose across the street: the way of the traffic on that side (it drives on the right)
        {"across the street, on the north side", 115.5f, 103.2f, 90, 115, 101, 0},
        {"across the street, heading the other way", 115.5f, 103.2f, 270, 115, 101, 0},
        {"across the north-south street, on its east side", 203.5f, 175.5f, 180, 201, 175, 270},
        {"across the north-south street, on its west side", 197.5f, 175.5f, 0, 200, 175, 90},
        // the square (walk + road) beside the car is not a carriageway: the street is taken
        {"on the cobbled square", 134.5f, 97.5f, 0, 130, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.What);
        const auto place = FindRoadPlace(town.Words(), c.X, c.Y, c.Heading);
        ASSERT_TRUE(place);
        EXPECT_FLOAT_EQ(place->X, c.CellX + 0.5f);
        EXPECT_FLOAT_EQ(place->Y, c.CellY + 0.5f);
        EXPECT_NEAR(place->Heading, c.ExpectedHeading, 1e-3f);
    }
}

TEST(CarRecovery, NoCarriagewayWithinReachLeavesTheCarWhereItIs) {
    RoadMap town;
    EXPECT_FALSE(FindRoadPlace(town.Words(), 400, 400, 90));
    // the street's nearest cell is just beyond the reach north of it
    EXPECT_FALSE(FindRoadPlace(town.Words(), 110.5f, 101.5f + RecoveryReach + 1, 90));
    EXPECT_TRUE(FindRoadPlace(town.Words(), 110.5f, 101.5f + RecoveryReach - 1, 90));
}

TEST(CarRecovery, BlockedCellsAreSkipped) {
    RoadMap town;
    // a solid object on the two lanes right beside the car: the next free cell along the street
    const TCellBlocked blocked = [](int x, int y) { return x == 105 && (y == 100 || y == 101); };
    const auto place = FindRoadPlace(town.Words(), 105.5f, 99.5f, 0, blocked);
    ASSERT_TRUE(place);
    EXPECT_EQ(std::fabs(place->X - 105.5f), 1.0f);
    EXPECT_FLOAT_EQ(place->Y, 100.5f);
}

TEST(CarRecovery, AMapOfTheWrongSizeIsRefused) {
    const std::vector<std::uint32_t> small(100, CellBits::Road);
    EXPECT_THROW(FindRoadPlace(small, 1, 1, 0), std::invalid_argument);
}

// A car whose surroundings read the hand-made map.
class MapCarHost : public test::TTestCarHost {
public:
    std::uint32_t CellWord(float x, float y) const override {
        return x >= 0 && x < 512 && y >= 0 && y < 512 ? Town.Map.AtWorld(x, y) : 0;
    }
    RoadMap Town;
};

double ChassisUp(const TCar& car) {
    return dBodyGetRotation(car.Body(0))[10]; // z of the chassis' own z axis
}

// Rolls the whole car (chassis and wheels, as one rigid piece) about its length by `angle`
// and lifts it a little, as a crash would leave it.
void Roll(TCar& car, double angle) {
    dMatrix3 roll;
    dRFromAxisAndAngle(roll, 1, 0, 0, angle);
    const dReal* c = dBodyGetPosition(car.Body(0));
    const double cx = c[0], cy = c[1], cz = c[2];
    dMatrix3 chassisToWorld;
    std::copy_n(dBodyGetRotation(car.Body(0)), 12, chassisToWorld);
    dMatrix3 turned;
    dMultiply0_333(turned, chassisToWorld, roll); // rolled about the chassis' own x axis
    dMatrix3 delta; // turned * chassisToWorld^T: the same turn for every body
    dMultiply2_333(delta, turned, chassisToWorld);
    for (int i = 0; i < 5; ++i) {
        const dReal* p = dBodyGetPosition(car.Body(i));
        const dVector3 offset = {p[0] - cx, p[1] - cy, p[2] - cz};
        dVector3 moved;
        dMultiply0_331(moved, delta, offset);
        dBodySetPosition(car.Body(i), cx + moved[0], cy + moved[1], 0.45 + moved[2]);
        dMatrix3 rotation;
        std::copy_n(dBodyGetRotation(car.Body(i)), 12, rotation);
        dMatrix3 result;
        dMultiply0_333(result, delta, rotation);
        dBodySetRotation(car.Body(i), result);
    }
}

TEST(CarRecovery, ACarOnItsRoofIsPutBackUprightOnTheStreet) {
    MapCarHost host;
    TCar car{host, MustangChassis(), MustangWheel(), MustangConfig()};
    // rolled over on the pavement beside the street, sliding and spinning
    car.SetPosition(112.4f, 98.9f);
    car.SetHeading(135);
    Roll(car, std::numbers::pi);
    for (int i = 0; i < 300; ++i) {
        car.Input = CarInput::Accelerate | CarInput::SteerLeft;
        host.Frame(car);
    }
    ASSERT_LT(ChassisUp(car), -0.9) << "the car should lie on its roof";

    const TRoadPlace place = RecoveryPlace(host.Town.Words(), car);
    EXPECT_FLOAT_EQ(place.Y, 100.5f); // the lane next to the pavement it lay on
    EXPECT_NEAR(place.X, car.X, 0.71f);
    PutOnWheels(car, place);
    EXPECT_FLOAT_EQ(car.X, place.X);
    EXPECT_FLOAT_EQ(car.Y, place.Y);
    EXPECT_LT(car.GetSpeed(), 1e-6f);
    for (int i = 0; i < 300; ++i) {
        host.Frame(car);
    }
    EXPECT_GT(ChassisUp(car), 0.99);
    EXPECT_NEAR(car.X, place.X, 0.05f);
    EXPECT_NEAR(car.Y, place.Y, 0.05f);
    EXPECT_NEAR(AngleDiff(car.Heading, 0), 0, 1.0f); // nose west, with the lane's mark
    EXPECT_TRUE(IsCarriageway(host.CellWord(car.X, car.Y)));
    EXPECT_LT(car.GetSpeed(), 0.01f);

    // and it drives off along the lane
    for (int i = 0; i < 100; ++i) {
        car.Input = CarInput::Accelerate;
        host.Frame(car);
    }
    EXPECT_LT(car.X, place.X - 1.5f);
    EXPECT_NEAR(car.Y, 100.5f, 0.2f);
}

TEST(CarRecovery, FarFromAnyStreetTheCarIsRightedWhereItLies) {
    MapCarHost host;
    TCar car{host, MustangChassis(), MustangWheel(), MustangConfig()};
    car.SetPosition(300.3f, 300.7f);
    car.SetHeading(45);
    for (int i = 0; i < 50; ++i) {
        host.Frame(car);
    }
    Roll(car, std::numbers::pi / 2); // on its side
    for (int i = 0; i < 200; ++i) {
        host.Frame(car);
    }
    ASSERT_LT(ChassisUp(car), 0.5);
    const float x = car.X, y = car.Y;
    PutOnWheels(car, RecoveryPlace(host.Town.Words(), car));
    for (int i = 0; i < 200; ++i) {
        host.Frame(car);
    }
    EXPECT_GT(ChassisUp(car), 0.99);
    EXPECT_NEAR(car.X, x, 0.05f);
    EXPECT_NEAR(car.Y, y, 0.05f);
}

} // namespace
} // namespace kestrany
