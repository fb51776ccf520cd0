/*
 * Drives TTrafficEngine against the test host, which records vehicles, meshes, score and mission
 * calls instead of drawing them. The tests cover how the map splits into 32-cell traffic areas and
 * when traffic lights are chosen. They also cover when the engine refreshes (its first update,
 * every 402nd, or a change of area) and how it then places cars on the spawn points of lane loops.
 * Points under the player, in view, or shared by two loops are skipped. Later tests run whole
 * frames, a traffic update then the host's vehicle pass, to follow traffic cars, boss and director
 * cars, and the generated city.
 */
#include "TrafficTestRig.h"
#include "engine/Random.h"
#include "world/CarEffects.h"
#include "world/CityFile.h"
#include "world/traffic/MissionCars.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace kestrany {
namespace {

using test::LoopMap;
using test::TLoopMap;
using test::TTestTrafficHost;

TEST(QuadArea, SquaresOf32CellsWithSharedBorders) {
    struct Case {
        int X, Y;
        TArea Expected;
    };
    // Each square starts at the coordinate rounded down to a multiple of 32 and ends 32 further
    // on, clamped at 511: 479 gives 448..480 and 511 gives 480..511.
    const Case cases[] = {
        {0, 0, {0, 0, 32, 32}},           {31, 31, {0, 0, 32, 32}},
        {32, 0, {32, 0, 64, 32}},         {70, 70, {64, 64, 96, 96}},
        {255, 256, {224, 256, 256, 288}}, {479, 511, {448, 480, 480, 511}},
        {480, 480, {480, 480, 511, 511}}, {511, 0, {480, 0, 511, 32}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(QuadArea(c.X, c.Y), c.Expected) << c.X << ", " << c.Y;
    }
    // A point on the border line belongs to the upper square but lies in both.
    EXPECT_TRUE(QuadArea(0, 0).Contains(32, 10));
    EXPECT_TRUE(QuadArea(32, 0).Contains(32, 10));
    // Contains includes both edges, so x = 32 lies in both squares, while 32.01 lies outside the
    // lower one.
    EXPECT_FALSE(QuadArea(0, 0).Contains(32.01f, 10));
}

TEST(TrafficLights, ByTheHourOfPlacing) {
    // The seed makes the random draw at dusk hours repeatable.
    RandomSeed(3);
    for (int hour : {0, 1, 3, 22, 23, 24}) {
        EXPECT_TRUE(TrafficLightsAt(hour)) << hour;
    }
    for (int hour : {4, 8, 9, 12, 17, 25}) {
        EXPECT_FALSE(TrafficLightsAt(hour)) << hour;
    }
    int lit = 0;
    for (int i = 0; i < 2000; ++i) {
        lit += TrafficLightsAt(19) ? 1 : 0;
    }
    EXPECT_NEAR(lit, 200, 60); // one car in ten at dusk
}

class TrafficEngineTest : public ::testing::Test {
protected:
    // Every test starts from seed 7, so spawn choices and light draws repeat from run to run.
    void SetUp() override { RandomSeed(7); }

    // The lane loop of a 20 x 12 block in the area 64..96 x 64..96: spawn points at curve
    // parameters 0, 16, 32 and 48.
    void InitBigLoop() { InitLoop(LoopMap(66, 429, 86, 441)); }
    // An 8 x 4 block: two spawn points, at 0 and 16.
    void InitSmallLoop() { InitLoop(LoopMap(66, 437, 74, 441)); }
    // Init traces one lane loop per start cell it is given; these fixtures pass only the loop's
    // own start.
    void InitLoop(const TLoopMap& loop) {
        const TMapCell starts[] = {loop.Start};
        traffic.Init(loop.Map, starts);
    }

    // Car slots run up to CarCount and may be empty; only filled slots are returned, in slot
    // order.
    std::vector<TAICar*> PlacedCars() const {
        std::vector<TAICar*> cars;
        for (int k = 0; k < traffic.CarCount(); ++k) {
            if (TAICar* car = traffic.Car(std::size_t(k))) {
                cars.push_back(car);
            }
        }
        return cars;
    }

    // A standing player's car at (x, y) heading east, its wheels known.
    std::unique_ptr<TCar> PlayerAt(float x, float y) {
        auto car = std::make_unique<TCar>(host.CarWorld, test::MustangChassis(),
                                          test::MustangWheel(), test::MustangConfig());
        car->SetPosition(x, y);
        car->SetHeading(180);
        for (int frame = 0; frame < SettleFrames; ++frame) { // it settles on its springs
            host.CarWorld.Frame(*car);
        }
        // host.Player keeps a raw pointer into the returned car, so the caller must hold the car
        // for as long as the host may read the player.
        host.Player = car.get();
        return car;
    }

    // Thirty frames let the car come to rest on its springs before its wheel positions are read.
    static constexpr int SettleFrames = 30;
    TTestTrafficHost host;
    TTrafficEngine traffic{host};
};

TEST_F(TrafficEngineTest, RefreshesAtTheFirstUpdateThenAtThe402ndOrOnANewArea) {
    InitBigLoop();
    // The first update refreshes at once. The counter becomes 1, the area becomes the 32-cell
    // square round (70, 70), and the cars are placed.
    traffic.Update(70, 70);
    EXPECT_EQ(traffic.RefreshCounter(), 1);
    EXPECT_EQ(traffic.Area(), (TArea{64, 64, 96, 96}));
    EXPECT_EQ(PlacedCars().size(), 3u) << "the first update places the cars";
    // Updates 2..401 in the same area only count up, so the counter reaches 401 without a refresh.
    for (int update = 2; update <= 401; ++update) {
        traffic.Update(70, 70);
    }
    EXPECT_EQ(traffic.RefreshCounter(), 401);
    traffic.Update(70, 70);
    EXPECT_EQ(traffic.RefreshCounter(), 1) << "the 402nd update refreshes";
    traffic.Update(71, 72);
    EXPECT_EQ(traffic.RefreshCounter(), 2);
    // x = 100 lies in the square 96..128, so the area changes and the counter starts again at 1.
    traffic.Update(100, 70);
    EXPECT_EQ(traffic.RefreshCounter(), 1) << "crossing into another area refreshes at once";
}

TEST_F(TrafficEngineTest, FewerSpawnPointsThanSlotsLeaveSlotsEmptyAndNoPointTwice) {
    InitSmallLoop();
    traffic.Update(70, 70);
    // The small loop has only two spawn points, so the third slot stays empty rather than reusing
    // one.
    ASSERT_EQ(PlacedCars().size(), 2u);
    EXPECT_EQ(traffic.Car(2), nullptr);
    const std::vector<TAICar*> cars = PlacedCars();
    // The two cars are more than 5 units apart and at distinct curve parameters, so no spawn point
    // was used twice.
    EXPECT_GT(std::hypot(cars[0]->X - cars[1]->X, cars[0]->Y - cars[1]->Y), 5.0f);
    std::set<float> parameters;
    for (TAICar* car : cars) {
        EXPECT_TRUE(car->Loop);
        EXPECT_EQ(car->Curve, &traffic.LaneLoop(0));
        parameters.insert(car->CurveT);
    }
    EXPECT_EQ(parameters.size(), 2u);
    EXPECT_EQ(host.VehicleCount(), 2u);
}

TEST_F(TrafficEngineTest, NoCarIsPlacedWhereThePlayerStandsOrWhereTheCameraLooks) {
    InitSmallLoop();
    float x0 = 0, y0 = 0;
    // Curve parameter 0 is one of the two spawn points, and the player's car is put on it.
    traffic.LaneLoop(0).GetPoint(0, x0, y0);
    auto player = PlayerAt(x0, y0);
    traffic.Update(70, 70);
    // The spawn point under the player is skipped, leaving one car at the other point.
    ASSERT_EQ(PlacedCars().size(), 1u);
    EXPECT_GT(std::hypot(PlacedCars()[0]->X - x0, PlacedCars()[0]->Y - y0), 5.0f);

    TTestTrafficHost watched;
    // Rows 437..441 are world y of about 70..74 by y = 511 - b, so the rectangle 60..100 holds the
    // whole small loop.
    test::SeeRect(watched.CarWorld.View, 60, 60, 100, 100); // the whole loop in view
    TTrafficEngine seen{watched};
    const TLoopMap loop = LoopMap(66, 437, 74, 441);
    const TMapCell starts[] = {loop.Start};
    seen.Init(loop.Map, starts);
    seen.Update(70, 70);
    // Every spawn point is in view, so none is kept and slot 0 stays empty.
    EXPECT_TRUE(seen.SpawnPoints().empty());
    EXPECT_EQ(seen.Car(0), nullptr);
}

// Two lane loops traced from two start cells of one block give the same spawn places; a car
// put on each of them would stand inside the other.
TEST_F(TrafficEngineTest, TwoLoopsOfOneBlockNeverGetTwoCarsOnOnePlace) {
    const TLoopMap loop = LoopMap(66, 429, 86, 441);
    const TMapCell starts[] = {loop.Start, {86, 435}}; // the second 16 steps along the first
    traffic.Init(loop.Map, starts);
    // There are eight slots, but the two loops share the same four places. The duplicates are
    // dropped, leaving four cars.
    traffic.SetCarCount(8);
    traffic.Update(70, 70);
    const std::vector<TAICar*> cars = PlacedCars();
    EXPECT_EQ(cars.size(), 4u);
    for (std::size_t a = 0; a < cars.size(); ++a) {
        for (std::size_t b = a + 1; b < cars.size(); ++b) {
            EXPECT_GE(std::hypot(cars[a]->X - cars[b]->X, cars[a]->Y - cars[b]->Y),
                      TTrafficEngine::SpawnClearance);
        }
    }
}

TEST_F(TrafficEngineTest, ANewMapTakesTheCarsOffTheOldLoops) {
    InitBigLoop();
    traffic.Update(70, 70);
    ASSERT_EQ(PlacedCars().size(), 3u);
    // Init with a new map empties the slots and takes the vehicles off the host at once.
    InitSmallLoop(); // the old curves go: no car may keep driving on them
    EXPECT_TRUE(PlacedCars().empty());
    EXPECT_EQ(host.VehicleCount(), 0u);
    // The detour to another area and back forces a refresh on the return, so the small loop's two
    // cars appear without waiting 402 updates.
    host.Frame(traffic, 100, 70);
    host.Frame(traffic, 70, 70);
    EXPECT_EQ(PlacedCars().size(), 2u);
}

// A car that has been made but not yet put down has all its wheels on one point; it must not
// count as standing everywhere.
TEST_F(TrafficEngineTest, APlayersCarNotYetPlacedDoesNotTakeUpTheWholeMap) {
    InitSmallLoop();
    TCar fresh(host.CarWorld, test::MustangChassis(), test::MustangWheel(), test::MustangConfig());
    host.Player = &fresh;
    // With all its wheels on one point, the unplaced car occupies nothing, not even (70, 70).
    EXPECT_FALSE(traffic.IsOccupied(70, 70));
    traffic.Update(70, 70);
    EXPECT_EQ(PlacedCars().size(), 2u);
    // Once placed at (90, 90), the car occupies its own spot and no other.
    fresh.SetPosition(90, 90);
    EXPECT_TRUE(traffic.IsOccupied(90, 90));
    EXPECT_FALSE(traffic.IsOccupied(70, 70));
}

TEST_F(TrafficEngineTest, LoweringTheCarCountFreesCarsAtOnceRaisingWaitsForARefresh) {
    InitBigLoop();
    traffic.SetCarCount(4);
    // One full frame places four cars on the big loop's four spawn points.
    host.Frame(traffic, 70, 70);
    ASSERT_EQ(PlacedCars().size(), 4u);
    TAICar* first = traffic.Car(0);
    // Lowering the count frees slots 1..3 at once. Their vehicles leave the host and their light
    // sprites leave the billboards, while slot 0 keeps the same car.
    traffic.SetCarCount(1);
    EXPECT_EQ(traffic.CarCount(), 1);
    EXPECT_EQ(traffic.Car(0), first);
    EXPECT_EQ(host.VehicleCount(), 1u);
    EXPECT_EQ(host.BillboardsOf<TLightsSprite>(), 1u) << "freed cars took their lights along";
    // Raising the count again only opens empty slots; they are filled at the next refresh.
    traffic.SetCarCount(4);
    for (int k = 1; k < 4; ++k) {
        EXPECT_EQ(traffic.Car(std::size_t(k)), nullptr);
    }
    // With the first frame this makes 401 updates; the next update is the 402nd and refreshes.
    for (int frame = 0; frame < 400; ++frame) {
        host.Frame(traffic, 70, 70);
    }
    EXPECT_EQ(PlacedCars().size(), 1u) << "no refresh yet";
    host.Frame(traffic, 70, 70);
    EXPECT_EQ(PlacedCars().size(), 4u);
    EXPECT_EQ(host.VehicleCount(), 4u);
}

TEST_F(TrafficEngineTest, CarsPlacedAtNoonDriveWithoutLightsAt23WithLights) {
    InitBigLoop();
    traffic.SetCarCount(4);
    host.HourOfDay = 12;
    traffic.Update(70, 70);
    for (TAICar* car : PlacedCars()) {
        EXPECT_FALSE(car->Lights);
    }
    // Setting zero then four empties every slot, so the next placement makes fresh cars that read
    // the hour anew.
    traffic.SetCarCount(0);
    traffic.SetCarCount(4);
    host.HourOfDay = 23;
    traffic.Update(100, 70); // another area: a refresh, but no spawn point there
    // Back in the first area another refresh places four cars, and hour 23 always lights them.
    traffic.Update(70, 70);
    ASSERT_EQ(PlacedCars().size(), 4u);
    for (TAICar* car : PlacedCars()) {
        EXPECT_TRUE(car->Lights);
    }
}

TEST_F(TrafficEngineTest, TrafficCarsDriveTheirLoopWithoutStoppingForLong) {
    InitBigLoop();
    traffic.SetCarCount(2);
    host.Frame(traffic, 70, 70);
    ASSERT_EQ(PlacedCars().size(), 2u);
    std::vector<float> start;
    for (TAICar* car : PlacedCars()) {
        start.push_back(car->X);
    }
    int standing = 0, frames = 0;
    // Over 2000 frames, each car in each frame counts as standing when it is slower than
    // StuckSpeed.
    for (int frame = 0; frame < 2000; ++frame) {
        host.Frame(traffic, 70, 70);
        for (TAICar* car : PlacedCars()) {
            ++frames;
            standing += car->GetSpeed() < TAICar::StuckSpeed ? 1 : 0;
            // never more than half a cell off the lane ring
            const TMapCell cell = test::CellAt(car->X, car->Y);
            // The first clause is the ring's box, 66..86 by 429..441, widened by one cell. The
            // second clause keeps only cells within one cell of an edge, so the block's inside,
            // 68..84 by 431..439, fails.
            const bool nearLane = cell.A >= 65 && cell.A <= 87 && cell.B >= 428 && cell.B <= 442 &&
                                  (cell.A <= 67 || cell.A >= 85 || cell.B <= 430 || cell.B >= 440);
            EXPECT_TRUE(nearLane) << car->X << ", " << car->Y;
        }
    }
    // Fewer than one car-frame in ten may be spent standing.
    EXPECT_LT(standing, frames / 10);
    for (TAICar* car : PlacedCars()) {
        EXPECT_EQ(car->DriveState, TAICar::Driving);
        EXPECT_GT(car->LastProgress, car->StepCount - 200) << "still reaching its targets";
    }
}

TEST_F(TrafficEngineTest, ABossCarLeavesAtAMissionRestartAndCountsItsChaseOtherwise) {
    InitBigLoop();
    traffic.SetCarCount(0);
    auto player = PlayerAt(100, 100);
    // Ticks stand at 1000 before the frame; a lower value later counts as a mission restart.
    host.Ticks = 1000;
    traffic.AddBossCar(0);
    traffic.AddBossCar(4);
    host.Frame(traffic, 70, 70);
    ASSERT_EQ(traffic.MissionCars().size(), 2u);
    float expected = 0;
    for (const auto& car : traffic.MissionCars()) {
        EXPECT_FALSE(car->Loop);
        EXPECT_EQ(car->Curve, &traffic.BossCurve());
        // In the frame, each boss car adds its distance to the player, capped at ChaseCap, and the
        // host sums what it is told.
        expected += std::min(std::hypot(car->X - 100, car->Y - 100), TAIBossCar::ChaseCap);
    }
    EXPECT_NEAR(host.Chase, expected, 0.05f);

    host.Ticks = 50; // the mission was restarted
    host.Frame(traffic, 70, 70);
    for (const auto& car : traffic.MissionCars()) {
        EXPECT_FALSE(car->Active);
    }
    EXPECT_EQ(host.VehicleCount(), 2u) << "still listed until the next traffic update";
    host.Frame(traffic, 70, 70);
    // By the end of the next frame the boss cars are gone from both the mission list and the
    // vehicle list.
    EXPECT_TRUE(traffic.MissionCars().empty());
    EXPECT_EQ(host.VehicleCount(), 0u);
}

// Freeing itself inside its PostUpdate would leave the vehicle pass walking a freed node: under
// the address sanitizer this test is the use-after-free check.
TEST_F(TrafficEngineTest, ADirectorCarOutsideTheRaceLeavesAfterTheVehiclePass) {
    InitBigLoop();
    traffic.SetCarCount(2);
    host.RaceOn = false;
    // The director is added while no race is on.
    traffic.AddDirectorCar();
    host.Frame(traffic, 70, 70); // the traffic cars come after the director in the list
    ASSERT_EQ(traffic.MissionCars().size(), 1u);
    // Outside a race the director turns inactive during the first frame but stays on the mission
    // list.
    EXPECT_FALSE(traffic.MissionCars()[0]->Active);
    EXPECT_EQ(traffic.MissionCars()[0]->Curve, &traffic.DirectorCurve());
    host.Frame(traffic, 70, 70);
    // The next frame removes it. The two traffic cars remain, and no win is counted.
    EXPECT_TRUE(traffic.MissionCars().empty());
    EXPECT_EQ(host.VehicleCount(), 2u);
    EXPECT_EQ(host.DirectorWon, 0);
}

TEST_F(TrafficEngineTest, TheDirectorWinsOnceAtHisGoal) {
    InitBigLoop();
    traffic.SetCarCount(0);
    host.RaceOn = true;
    traffic.AddDirectorCar();
    host.Frame(traffic, 70, 70);
    ASSERT_TRUE(traffic.MissionCars()[0]->Active);
    const TAICar& director = *traffic.MissionCars()[0];
    // The goal is a box 4 units square round where the director stands now.
    host.Goal = {int(director.X) - 2, int(director.Y) - 2, int(director.X) + 2,
                 int(director.Y) + 2};
    host.Frame(traffic, 70, 70);
    host.Frame(traffic, 70, 70);
    host.Frame(traffic, 70, 70);
    // Over three frames at the goal the win is counted once, and the director leaves the mission
    // list.
    EXPECT_EQ(host.DirectorWon, 1);
    EXPECT_TRUE(traffic.MissionCars().empty());
}

// The generated city: 36 lane loops, pedestrians on its walk cells, cars on its lanes.
TEST_F(TrafficEngineTest, TheCityGivesEveryLoopAndPlacesMission14sCrowd) {
    const TCityFile city = TCityFile::Load(DataFile("city/city.tmf"));
    traffic.Init(city.CellMap());
    ASSERT_EQ(traffic.LaneLoopCount(), 36u);
    // The fly-over lane loop is longer than 64 curve steps.
    EXPECT_GT(traffic.LaneLoop(TTrafficEngine::FlyOverCurve).TMax(), 64);
    EXPECT_FALSE(traffic.WalkCells().empty());
    traffic.SetHumanCount(80);
    traffic.SetCarCount(4);
    // (225, 336) lies in the area 224..256 by 320..352, where the humans and cars are placed.
    traffic.Update(225, 336);
    EXPECT_EQ(host.Meshes.size(), 80u);
    for (int k = 0; k < 80; ++k) {
        const THumanMesh& human = *traffic.Human(std::size_t(k));
        EXPECT_EQ(human.WalkState, TWalkState::Walking);
        // Every pedestrian stands inside the current area and on a walk cell.
        EXPECT_TRUE(traffic.Area().Contains(human.X(), human.Y()));
        EXPECT_NE(city.CellMap().AtWorld(human.X(), human.Y()) & CellBits::Walk, 0u);
    }
    EXPECT_EQ(PlacedCars().size(), 4u);
    for (TAICar* car : PlacedCars()) {
        // Every car stands on a cell that carries a direction mark.
        EXPECT_NE(city.CellMap().AtWorld(car->X, car->Y) & CellBits::MarkMask, 0u);
    }
}

} // namespace
} // namespace kestrany
