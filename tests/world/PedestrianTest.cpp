#include "TrafficTestRig.h"
#include "engine/Random.h"
#include "world/CarEffects.h"

#include <gtest/gtest.h>

#include <cmath>

namespace kestrany {
namespace {

using test::TTestTrafficHost;

// A map whose walk cells are the square 100..139 x 100..139 (world), nothing else; no lane loops.
TCellMap Pavement() {
    TCellMap map;
    for (int i = 100; i < 140; ++i) {
        for (int y = 100; y < 140; ++y) {
            map.At(i, 510 - y) = CellBits::Walk; // world row y is map row 510 - y
        }
    }
    return map;
}

class PedestrianTest : public ::testing::Test {
protected:
    void SetUp() override {
        RandomSeed(11);
        traffic.Init(Pavement(), {});
    }

    // A pedestrian placed at (x, y) walking in `heading`.
    THumanMesh& PedestrianAt(float x, float y, float heading) {
        people.push_back(std::make_unique<THumanMesh>(traffic));
        THumanMesh& human = *people.back();
        human.PlaceAt(x, y);
        human.SetHeading(heading);
        return human;
    }

    // The player's car standing at (x, y) with the nose towards `noseHeading` (0 north, 90
    // east), `frames` old.
    TCar& PlayerAt(float x, float y, float noseHeading, int frames) {
        player = std::make_unique<TCar>(host.CarWorld, test::MustangChassis(), test::MustangWheel(),
                                        test::MustangConfig());
        player->SetPosition(x, y);
        player->SetHeading(std::fmod(270 - noseHeading + 360, 360.0f));
        for (int frame = 0; frame < 30; ++frame) { // it settles on its springs
            host.CarWorld.Frame(*player);
        }
        player->FrameCount = frames;
        host.Player = player.get();
        return *player;
    }

    TTestTrafficHost host;
    TTrafficEngine traffic{host};
    std::vector<std::unique_ptr<THumanMesh>> people;
    std::unique_ptr<TCar> player;
};

TEST_F(PedestrianTest, WalkersAndRunnersKeepTheirSpeedRanges) {
    float slowest = 1, fastest = 0;
    for (int n = 0; n < 200; ++n) {
        THumanMesh& human = PedestrianAt(120.5f, 120.5f, 0);
        const float x = human.X(), y = human.Y();
        human.Move();
        const float step = std::hypot(human.X() - x, human.Y() - y);
        slowest = std::min(slowest, step);
        fastest = std::max(fastest, step);
        human.SetWalkState(TWalkState::Fleeing);
        const float fx = human.X(), fy = human.Y();
        human.Move();
        const float run = std::hypot(human.X() - fx, human.Y() - fy);
        EXPECT_GE(run, 1.0f / 79 - 1e-5f);
        EXPECT_LE(run, 1.0f / 60 + 1e-5f);
    }
    EXPECT_GE(slowest, 1.0f / 499 - 1e-6f);
    EXPECT_LE(fastest, 1.0f / 300 + 1e-6f);
    EXPECT_LT(slowest, 1.0f / 420) << "the whole range is used";
    EXPECT_GT(fastest, 1.0f / 330);
}

TEST_F(PedestrianTest, ABlockedPedestrianTurnsOnTheSpotUntilTheWayIsFree) {
    // at the eastern edge of the pavement, facing east (heading 90: the way is (1, 0))
    THumanMesh& human = PedestrianAt(139.7f, 120.5f, 90);
    human.TurnStep = 30;
    const int counter = human.FrameCounter;
    ASSERT_TRUE(human.Blocked());
    for (int turn = 1; turn <= 3; ++turn) { // 120, 150, 180: still facing off the pavement
        human.Move();
        EXPECT_FLOAT_EQ(human.Heading, 90.0f + 30.0f * float(turn));
        EXPECT_EQ(human.FrameCounter, counter);
        EXPECT_FLOAT_EQ(human.X(), 139.7f);
    }
    // heading 180 walks north (the way is (sin, -cos) = (0, 1)), along the pavement
    EXPECT_FALSE(human.Blocked());
    human.Move();
    EXPECT_EQ(human.FrameCounter, counter + 1);
}

TEST_F(PedestrianTest, TheMapsEdgeDoesNotBlockACarDoes) {
    THumanMesh& east = PedestrianAt(511.5f, 120.5f, 90); // next point x 512.5: off the map
    EXPECT_FALSE(east.Blocked());
    THumanMesh& west = PedestrianAt(511.5f, 120.5f, 270); // next cell 510: no walk cell
    EXPECT_TRUE(west.Blocked());
    THumanMesh& walker = PedestrianAt(120.5f, 120.5f, 90);
    EXPECT_FALSE(walker.Blocked());
    PlayerAt(121.5f, 120.5f, 0, 200); // a car on the pavement one cell east
    EXPECT_TRUE(walker.Blocked());
}

TEST_F(PedestrianTest, OnlyACarOlderThan100FramesKnocksDownAndItCosts25Once) {
    THumanMesh& human = PedestrianAt(120.5f, 120.5f, 0);
    TCar& car = PlayerAt(120.5f, 120.5f, 0, 100);
    human.Move();
    EXPECT_EQ(human.WalkState, TWalkState::Walking);
    EXPECT_EQ(host.Score, 0);
    car.FrameCount = 101;
    human.Move();
    EXPECT_EQ(human.WalkState, TWalkState::KnockedDown);
    for (int frame = 0; frame < 50; ++frame) {
        human.Move();
        human.AnimateFrame();
    }
    EXPECT_EQ(host.Score, -25);
    EXPECT_EQ(host.BillboardsOf<TScoreSprite>(), 1u);
    EXPECT_EQ(host.BillboardsOf<TBloodSprite>(), 0u) << "no blood without the setting";
    EXPECT_EQ(host.Played("splash2"), 1u);
    EXPECT_EQ(host.Played("splash1"), 0u);
    EXPECT_EQ(host.FleeingKnockedDown, 0) << "a walker is no mission 14 failure";
    EXPECT_FALSE(human.Visible);
}

TEST_F(PedestrianTest, WithBloodTwoToFourStainsAndTheHarsherSplash) {
    host.BloodOn = true;
    PlayerAt(120.5f, 120.5f, 0, 500);
    std::size_t stains = 0;
    for (int n = 0; n < 20; ++n) {
        THumanMesh& human = PedestrianAt(120.5f, 120.5f, 0);
        human.Move();
        const std::size_t now = host.BillboardsOf<TBloodSprite>();
        EXPECT_GE(now - stains, 2u);
        EXPECT_LE(now - stains, 4u);
        stains = now;
    }
    EXPECT_EQ(host.Played("splash1"), 20u);
    EXPECT_EQ(host.Score, -500);
}

TEST_F(PedestrianTest, ACarComingStraightAtAWalkerMakesItRunScreamingAndCalmDownLater) {
    THumanMesh& human = PedestrianAt(120.5f, 120.5f, 0);
    human.FrameCounter = 1;
    // a car half a car length plus a little south of it, nose north: the probe is on it
    PlayerAt(120.5f, 119.9f, 0, 500);
    human.Move();
    ASSERT_EQ(human.WalkState, TWalkState::Fleeing);
    EXPECT_EQ(host.Played("scream1") + host.Played("scream2"), 1u);
    EXPECT_EQ(human.FramePeriod, 10);
    // it runs the way the car goes (north), within 20 degrees either side
    EXPECT_GE(-human.DirY, std::cos(20.5f * 3.14159265f / 180)) << human.Heading;
    host.Player = nullptr;
    human.FrameCounter = 399;
    human.Move(); // 399: no calm-down frame
    EXPECT_EQ(human.WalkState, TWalkState::Fleeing);
    human.Move(); // 400 and no danger: calm again
    EXPECT_EQ(human.WalkState, TWalkState::Walking);
    EXPECT_EQ(human.FramePeriod, 18);
}

TEST_F(PedestrianTest, KnockingDownARunnerCallsTheMission14Rule) {
    THumanMesh& human = PedestrianAt(120.5f, 120.5f, 0);
    human.SetWalkState(TWalkState::Fleeing);
    PlayerAt(120.5f, 120.5f, 0, 500);
    human.Move();
    EXPECT_EQ(human.WalkState, TWalkState::KnockedDown);
    EXPECT_EQ(host.FleeingKnockedDown, 1);
}

TEST_F(PedestrianTest, WalkingFramesGoOneTwoThreeTwoOne) {
    THumanMesh& human = PedestrianAt(120.5f, 120.5f, 0);
    human.FrameCounter = 0;
    std::vector<int> frames;
    for (int n = 0; n < 6; ++n) {
        human.AnimateFrame();
        frames.push_back(human.Frame);
        EXPECT_EQ(human.Model.DisplayList,
                  traffic.HumanModels().Of(human.Figure, human.Frame).DisplayList);
    }
    EXPECT_EQ(frames, (std::vector<int>{2, 3, 2, 1, 2, 3}));
    human.FrameCounter = 5; // not a multiple of 18: no change
    human.AnimateFrame();
    EXPECT_EQ(human.Frame, 3);
}

// --- the pedestrians of the traffic engine -----------------------------------------------------

// Lowering the count used to only deactivate the dropped pedestrians and never free them: their
// shadows stayed registered for good, one lot more at every mission start.
TEST_F(PedestrianTest, LoweringTheCountFreesTheDroppedPedestrians) {
    for (int mission = 0; mission < 5; ++mission) {
        traffic.SetHumanCount(30);
        traffic.Update(120, 120);
        traffic.SetHumanCount(10);
        traffic.Update(120, 120);
        EXPECT_EQ(host.Meshes.size(), 10u);
        EXPECT_EQ(host.CarWorld.Billboards.size(), 10u) << "one shadow per living pedestrian";
    }
    traffic.SetHumanCount(0);
    traffic.Update(120, 120);
    EXPECT_TRUE(host.Meshes.empty());
    EXPECT_TRUE(host.CarWorld.Billboards.empty());
}

// New pedestrians start at the origin, which lies in the corner area: they must be placed all
// the same, as must knocked-down ones.
TEST_F(PedestrianTest, UnplacedAndKnockedDownPedestriansArePlacedInTheCornerArea) {
    TCellMap corner;
    for (int i = 2; i < 30; ++i) {
        for (int j = 490; j < 505; ++j) {
            corner.At(i, j) = CellBits::Walk;
        }
    }
    traffic.Init(corner, {});
    traffic.SetHumanCount(12);
    traffic.Update(5, 5);
    ASSERT_EQ(traffic.Area(), (TArea{0, 0, 32, 32}));
    for (int k = 0; k < 12; ++k) {
        const THumanMesh& human = *traffic.Human(std::size_t(k));
        EXPECT_EQ(human.WalkState, TWalkState::Walking) << k;
        EXPECT_NE(corner.AtWorld(human.X(), human.Y()) & CellBits::Walk, 0u) << k;
    }
    THumanMesh& fallen = *traffic.Human(0);
    fallen.SetWalkState(TWalkState::KnockedDown);
    for (int update = 0; update < 401; ++update) {
        traffic.Update(5, 5);
    }
    EXPECT_EQ(fallen.WalkState, TWalkState::Walking) << "placed again by the 402nd update";
    EXPECT_TRUE(fallen.Visible);
}

TEST_F(PedestrianTest, PedestriansArePlacedOnlyOutOfViewAndStayWhileSeen) {
    test::SeeRect(host.CarWorld.View, 100, 100, 120, 140); // sees the west part of the pavement
    traffic.SetHumanCount(40);
    traffic.Update(120, 120);
    for (int k = 0; k < 40; ++k) {
        const float x = traffic.Human(std::size_t(k))->X();
        EXPECT_TRUE(x < 101 || x >= 120)
            << k << ": " << x; // cell corners on the border count as unseen
    }
}

} // namespace
} // namespace kestrany
