// The autopilot drives the real town: from a few mission starts to a point a few blocks along
// the way to the mission's first target, through the car's keys only, hidden and uncapped,
// within a frame budget. Runs in a hidden window under Xvfb; the settings and the sound player
// come from this test program's global environment (GameLoadingTest.cpp).
#include "DriverSuite.h"
#include "engine/Random.h"
#include "game/MissionSetup.h"
#include "game/autopilot/GameAutopilot.h"
#include "game/missions/MissionRules.h"
#include "world/Car.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>

namespace kestrany {
namespace {

class AutopilotDriveTest : public TDriverSuite {
protected:
    static constexpr float WayAlong = 45;         // cells along the planned way to the target
    static constexpr std::uint32_t Budget = 3000; // frames to get there and stop

    struct TDriveEnd {
        bool Stopped = false;
        std::uint32_t Frames = 0;
        float Damage = 0;
        int BackOuts = 0;
        float X = 0, Y = 0;
    };

    // The point `WayAlong` cells along the planned route from the mission's start to its first
    // target in the order its mode asks for: on the town's drivable ground by construction.
    static TGroundPoint GoalOf(const TDriveGrid& grid, const TMissionSetup& setup) {
        TMissionTableGoals targets(setup.Mission);
        const auto target =
            NextTarget(targets.Targets(), setup.TargetMode, setup.StartX, setup.StartY);
        EXPECT_TRUE(target);
        const auto route = PlanRoute(grid, {setup.StartX, setup.StartY}, {target->X, target->Y});
        EXPECT_GT(RouteLength(route), WayAlong + 10) << "mission " << setup.Mission;
        float along = 0;
        for (std::size_t i = 1; i < route.size(); ++i) {
            along += std::hypot(route[i].X - route[i - 1].X, route[i].Y - route[i - 1].Y);
            if (along >= WayAlong) {
                return route[i];
            }
        }
        return route.back();
    }

    // Mission `mission`'s car at its start, the autopilot at the wheel, until it stands at its
    // goal or the budget is spent. The game plays the free drive meanwhile: the start and goal
    // are mission `mission`'s, but no mission rule ends the drive (a failed clock, a reached
    // target) and stops the world under its end screen.
    static TDriveEnd Drive(int mission) {
        const auto setup = MissionSetupOf(mission);
        EXPECT_TRUE(setup);
        if (Game->State != gsInGame) {
            Game->ChosenCarModel = 1; // straight into the city, past the briefing
            Game->SetGameState(gsStartGame);
        }
        if (Game->Mission != LastMission) {
            Game->StartMission(LastMission);
        }
        Game->CreateCar(1, setup->StartX, setup->StartY, setup->StartHeading);
        auto probe = MakeGameAutopilot(*Game, std::make_unique<TPointGoal>(0.f, 0.f));
        const TGroundPoint goal = GoalOf(probe->DriveGrid(), *setup);
        auto autopilot = MakeGameAutopilot(*Game, std::make_unique<TPointGoal>(goal.X, goal.Y));
        TAutopilot& pilot = *autopilot;
        Game->CarControl = std::move(autopilot);

        TDriveEnd end;
        // The driver's loop turns, for as long as the drive takes.
        for (end.Frames = 0; end.Frames < Budget && !end.Stopped; ++end.Frames) {
            Game->HandleInput();
            Game->Update();
            Game->RenderFrame();
            end.Stopped =
                pilot.State() == TAutopilot::TState::Arrived && Game->Car->GetSpeed() < 0.05f;
        }
        end.Damage = Game->Car->Damage;
        end.BackOuts = pilot.BackOuts();
        end.X = Game->Car->X;
        end.Y = Game->Car->Y;
        EXPECT_LT(std::fabs(end.X - goal.X), 1.0f);
        EXPECT_LT(std::fabs(end.Y - goal.Y), 1.0f);
        return end;
    }
};

TEST_F(AutopilotDriveTest, DrivesFromMissionStartsToAPointAFewBlocksAwayAndStops) {
    RandomSeed(7);
    for (const int mission : {14, 11, 1, 20}) {
        const TDriveEnd end = Drive(mission);
        EXPECT_TRUE(end.Stopped) << "mission " << mission << ": still driving after " << end.Frames
                                 << " frames, at " << end.X << ", " << end.Y;
        EXPECT_LT(end.Damage, 25.0f) << "mission " << mission << ": hit too much on the way";
        RecordProperty("mission" + std::to_string(mission) + "_frames", int(end.Frames));
        std::printf("mission %d: %u frames, damage %.1f, %d back-outs\n", mission, end.Frames,
                    end.Damage, end.BackOuts);
    }
}

} // namespace
} // namespace kestrany
