// The target engine: how each mode reaches and shows its targets, the closed square round a
// target, what reaching pays, the markers' lists, and the margin arrows.
#include "MissionTestHost.h"
#include "game/targets/LocatorSprite.h"

#include <cmath>
#include <numbers>
#include <set>

namespace kestrany {
namespace {

class TargetEngineTest : public TTargetPicturesSuite {
protected:
    TMissionTestHost Host;
    TTargetEngine& Targets = Host.TargetEngine;

    // Targets 0..n-1 added in a row along x, ten units apart.
    void AddRow(int mode, int n) {
        Targets.SetMode(mode);
        for (int i = 0; i < n; ++i) {
            Targets.AddTarget(100 * i, i, float(10 * i), 0);
        }
    }
    // Collects the ids of targets whose arrow is visible. It also checks that the arrow and the
    // disc are never shown apart.
    std::set<int> ShownIds() const {
        std::set<int> shown;
        for (int i = 0; i < Targets.Count(); ++i) {
            const auto& target = Targets.Target(i);
            EXPECT_EQ(target.Mesh->Visible, target.Disc->Visible) << "target " << target.Id;
            if (target.Mesh->Visible) {
                shown.insert(target.Id);
            }
        }
        return shown;
    }
};

// Target 0, the first added, is the finish and stays shown. Besides it only the two last-added
// targets not yet reached are shown. After 11 reaches, 13 - 11 = 2 targets are left, while Added
// still counts all 13.
TEST_F(TargetEngineTest, ARouteShowsTheTwoNextTargetsAndTheFinish) {
    AddRow(1, 13);
    EXPECT_EQ(ShownIds(), (std::set<int>{0, 11, 12}));

    Targets.ReachTarget(12);
    EXPECT_EQ(ShownIds(), (std::set<int>{0, 10, 11}));

    for (int i = 11; i >= 3; --i) {
        Targets.ReachTarget(i);
    }
    EXPECT_EQ(ShownIds(), (std::set<int>{0, 1, 2}));
    Targets.ReachTarget(2); // nothing further back to show
    EXPECT_EQ(ShownIds(), (std::set<int>{0, 1}));
    EXPECT_EQ(Targets.Added(), 13);
    EXPECT_EQ(Targets.Count(), 2);
}

TEST_F(TargetEngineTest, ARouteIsDrivenFromTheLastAddedTargetToTheFirst) {
    AddRow(1, 3);
    // Only the last-added target can be reached next, so the car at the finish's (0, 0) reaches
    // nothing.
    Host.X = 0; // standing in the finish early does nothing
    Targets.Update(0, 0);
    EXPECT_EQ(Targets.LastReached(), TTargetEngine::NoTarget);
    Targets.Update(20, 0);
    EXPECT_EQ(Targets.LastReached(), 2);
    Targets.Update(10, 0);
    EXPECT_EQ(Targets.LastReached(), 1);
    Targets.Update(0, 0);
    EXPECT_EQ(Targets.LastReached(), 0);
    EXPECT_TRUE(Targets.AllReached());
}

// A finished route asks for the target at index -1: that is no target, not a range error.
TEST_F(TargetEngineTest, AFinishedRouteKeepsRunningWithoutATarget) {
    AddRow(1, 1);
    Targets.Update(0, 0);
    ASSERT_TRUE(Targets.AllReached());
    EXPECT_NO_THROW(Targets.Update(0, 0));
    EXPECT_EQ(Targets.LastReached(), TTargetEngine::NoTarget);
    // A negative index is treated as no target.
    EXPECT_FALSE(Targets.IsInTarget(-1, 0, 0));
}

// The target counts as a square 1.5 units each way, edges included: 101.5 is inside, 101.51 and
// 198.49 are outside. The corner (101.5, 198.5) is inside, so the shape is not a circle.
TEST_F(TargetEngineTest, TheSquareRoundATargetIsClosed) {
    Targets.AddTarget(0, 0, 100, 200);
    struct Case {
        float X, Y;
        bool Inside;
    };
    for (const Case& c :
         {Case{100, 200, true}, Case{101.5f, 200, true}, Case{98.5f, 200, true},
          Case{100, 201.5f, true}, Case{101.5f, 198.5f, true}, Case{101.51f, 200, false},
          Case{100, 198.49f, false}, Case{102, 202, false}}) {
        SCOPED_TRACE(testing::Message() << c.X << ", " << c.Y);
        EXPECT_EQ(Targets.IsInTarget(0, c.X, c.Y), c.Inside);
    }
    EXPECT_FALSE(Targets.IsInTarget(1, 100, 200)) << "no target 1";
}

TEST_F(TargetEngineTest, InAnyOrderTwoTargetsUnderTheCarAreBothReachedByTheNextStep) {
    Targets.SetMode(2);
    Targets.AddTarget(0, 0, 50, 50);
    Targets.AddTarget(0, 0, 51, 50); // overlaps target 0, and moves into its slot
    Targets.AddTarget(0, 0, 90, 90);
    // The car at x 50.5 is within 1.5 of both 50 and 51, yet each Update reaches only one of them.
    Targets.Update(50.5f, 50);
    EXPECT_EQ(Targets.Count(), 2) << "the target that moved into slot 0 waits for the next step";
    Targets.Update(50.5f, 50);
    EXPECT_EQ(Targets.Count(), 1);
    EXPECT_EQ(Targets.Target(0).Id, 2);
}

TEST_F(TargetEngineTest, ReachingPaysTheBonusesPlaysTheSoundAndHoldsTheIndexForTheStep) {
    // In mode 0 only ReachTarget reaches. It pays the target's points and seconds into the player
    // data and plays the checkpoint sound. LastReached keeps the index until the next Update
    // clears it.
    Targets.SetMode(0);
    Targets.AddTarget(3000, 20, 10, 10);
    Targets.Update(10, 10);
    EXPECT_EQ(Targets.Count(), 1) << "mode 0 reaches only by the rules";
    Targets.ReachTarget(0);
    EXPECT_EQ(Targets.Count(), 0);
    EXPECT_TRUE(Targets.AllReached());
    EXPECT_EQ(Targets.LastReached(), 0);
    EXPECT_EQ(Host.PlayerData.Score, 3000);
    EXPECT_FLOAT_EQ(Host.PlayerData.MissionTime, 20);
    EXPECT_EQ(Host.Sounds, std::vector<std::string>{"checkpoint"});
    Targets.Update(10, 10);
    EXPECT_EQ(Targets.LastReached(), TTargetEngine::NoTarget);
}

TEST_F(TargetEngineTest, AReachedTargetsArrowAndDiscStayListedUntilTheyHaveRunOut) {
    AddRow(2, 2);
    // The same arrow object is seen as a TMesh, for the host's list, and as a TTargetMesh, for its
    // animation state.
    const TMesh* mesh = Targets.Target(1).Mesh.get();
    TTargetMesh* arrow = Targets.Target(1).Mesh.get();
    TCheckpointSprite* disc = Targets.Target(1).Disc.get();
    const TSprite* locator = Targets.Target(1).Locator.get();
    Targets.Update(10, 0);
    EXPECT_FALSE(Host.Listed<TSprite>(Host.ScreenSprites, locator)) << "its margin arrow goes";
    ASSERT_TRUE(Host.Listed<TMesh>(Host.Meshes, mesh));
    ASSERT_TRUE(Host.Listed<TSprite3D>(Host.Discs, disc));
    int frames = 0;
    // Animate and then CheckState, as the engine runs each object. The cap of 1000 frames ends the
    // loop if the animation never ends.
    while ((arrow->Active || disc->Active) && frames < 1000) { // the engine's passes
        arrow->Animate();
        arrow->CheckState();
        disc->Animate();
        disc->CheckState();
        ++frames;
    }
    EXPECT_LE(frames, 200) << "the arrow rises out of sight, the disc fades";
    EXPECT_TRUE(Host.Listed<TMesh>(Host.Meshes, mesh)) << "nothing freed inside a pass";
    // A later Update takes the spent arrow and disc off the lists. What stays is target 0's one
    // arrow and one disc.
    Targets.Update(100, 100);
    EXPECT_FALSE(Host.Listed<TMesh>(Host.Meshes, mesh));
    EXPECT_EQ(Host.Meshes.size(), 1u);
    EXPECT_EQ(Host.Discs.size(), 1u);
}

TEST_F(TargetEngineTest, TheMapShowsWhatTheModeShowsAndNothingAfterClear) {
    Targets.ShowOnMap(true); // no targets: nothing
    EXPECT_TRUE(Host.ScreenSprites.empty());
    struct Case {
        int Mode;
        std::size_t Markers; // of 3 targets
    };
    for (const Case& c : {Case{0, 0}, Case{1, 1}, Case{2, 3}, Case{3, 3}}) {
        SCOPED_TRACE(c.Mode);
        Targets.Clear();
        AddRow(c.Mode, 3);
        // The margin arrows are already on the screen list, so the map markers are counted as the
        // growth over them.
        const std::size_t locators = Host.ScreenSprites.size();
        Targets.ShowOnMap(true);
        EXPECT_EQ(Host.ScreenSprites.size() - locators, c.Markers);
        if (c.Mode == 1) {
            EXPECT_TRUE(Host.Listed<TSprite>(Host.ScreenSprites, Targets.Target(2).MapMarker.get()))
                << "the next target's";
        }
        Targets.ShowOnMap(false);
        EXPECT_EQ(Host.ScreenSprites.size(), locators);
    }
    Targets.ShowOnMap(true);
    // Clear also takes the shown map markers off the list and leaves the last case's mode 3 in
    // place.
    Targets.Clear();
    EXPECT_TRUE(Host.ScreenSprites.empty());
    EXPECT_TRUE(Host.Meshes.empty());
    EXPECT_TRUE(Host.Discs.empty());
    EXPECT_EQ(Targets.Added(), 0);
    EXPECT_EQ(Targets.GetMode(), 3) << "the mode stays";
}

// The arrow picture points up; turned by the locator's angle it must point along the line from
// the car to the target.
TEST(LocatorTest, TheArrowSitsOnTheMarginOnTheLineToTheTargetAndPointsAtIt) {
    struct Case {
        TScreenPoint Target;
        TScreenPoint Centre;
    };
    // The car is at the screen's centre. The expected centres stay 20 px inside each edge: x 20 or
    // 620, y 20 or 460. Going diagonally from (320, 240) through (420, 340), the line meets y 460
    // at x 540.
    const TScreenPoint car{320, 240};
    for (const Case& c : {Case{{600, 240}, {620, 240}}, Case{{320, 300}, {320, 460}},
                          Case{{100, 240}, {20, 240}}, Case{{320, -900}, {320, 20}},
                          Case{{420, 340}, {540, 460}}, Case{{300, 220}, {100, 20}}}) {
        SCOPED_TRACE(testing::Message() << c.Target.X << ", " << c.Target.Y);
        const TLocatorPlace place = PlaceLocator(car, c.Target);
        ASSERT_TRUE(place.Centre);
        EXPECT_FLOAT_EQ(place.Centre->X, c.Centre.X);
        EXPECT_FLOAT_EQ(place.Centre->Y, c.Centre.Y);
        const float a = place.Angle * std::numbers::pi_v<float> / 180;
        const float upX = -std::sin(a), upY = std::cos(a); // (0, 1) turned counter-clockwise
        const float dx = c.Target.X - car.X, dy = c.Target.Y - car.Y;
        const float length = std::hypot(dx, dy);
        EXPECT_NEAR(upX * dx / length + upY * dy / length, 1.0f, 1e-5f);
    }
}

TEST(LocatorTest, AnArrowWhoseLineNeverMeetsTheMarginKeepsItsPlace) {
    // With the car far outside the screen, PlaceLocator gives no centre, and the sprite is not
    // moved.
    const TLocatorPlace place = PlaceLocator({-5000, 240}, {-4000, 240});
    EXPECT_FALSE(place.Centre);
}

// A target far beyond the camera's horizon still gets an arrow pointing at it.
TEST_F(TargetEngineTest, TheArrowOfAFarTargetPointsAtIt) {
    // The east target is 400 units away, past the horizon of 260, so ProjectGround puts it
    // mirrored at x = 320 - 400·20 = -7680. Its arrow is still expected on the right margin at
    // 620, pointing at it. The south target projects to y = 240 + 300·20 = 6240 but gets the top
    // margin.
    Host.Horizon = 260;
    Targets.AddTarget(0, 0, 400, 0);  // far east
    Targets.AddTarget(0, 0, 0, -300); // far south
    Targets.UpdateLocators(0, 0);
    const TLocatorSprite& east = *Targets.Target(0).Locator;
    const TLocatorSprite& south = *Targets.Target(1).Locator;
    EXPECT_EQ(east.X + east.Width / 2, 620);
    EXPECT_EQ(east.Y + east.Height / 2, 240);
    EXPECT_FLOAT_EQ(east.Angle, -90);
    EXPECT_EQ(south.X + south.Width / 2, 320);
    EXPECT_EQ(south.Y + south.Height / 2, 20);
}

TEST_F(TargetEngineTest, MarginArrowsStandOutByTheMode) {
    struct Case {
        int Mode;
        std::uint8_t NextAlpha, OtherAlpha;
        int NextSize, OtherSize;
    };
    for (const Case& c : {Case{0, 255, 255, 32, 32}, Case{1, 248, 64, 32, 16},
                          Case{2, 248, 248, 32, 32}, Case{3, 255, 255, 32, 32}}) {
        SCOPED_TRACE(c.Mode);
        Targets.Clear();
        AddRow(c.Mode, 3);
        // With the car at x -50 every target lies to the east, and target 2 projects to x = 320 +
        // 70·20 = 1720, off the right edge. In mode 1 only the next target's arrow is large and
        // nearly opaque; the others are 16 px wide at alpha 64.
        Host.X = -50;
        Targets.UpdateLocators(-50, 0);
        const TLocatorSprite& next = *Targets.Target(2).Locator;
        const TLocatorSprite& other = *Targets.Target(0).Locator;
        EXPECT_EQ(next.Alpha, c.NextAlpha);
        EXPECT_EQ(other.Alpha, c.OtherAlpha);
        EXPECT_EQ(next.Width, c.NextSize);
        EXPECT_EQ(other.Width, c.OtherSize);
        EXPECT_EQ(next.X + next.Width / 2, 620) << "on the right margin";
    }
}

} // namespace
} // namespace kestrany
