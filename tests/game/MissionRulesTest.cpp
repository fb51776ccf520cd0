// The missions: where a drive into a mission starts, each mission's set-up, and the rule of
// every mission run through the game-logic step's target, clock and rules part against a
// stand-in game: the score, the screen, the hint and the counters after each step.
#include "MissionTestHost.h"
#include "game/MissionTargets.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <ostream>

namespace kestrany {
namespace {

using namespace std::string_literals;

// Car indices passed as the chosen car to Host.Start and to the rule cases. Index 2 has no name
// here and is written as a bare 2, or as Mustang + 2 in the mission 17 row.
constexpr int Mustang = 0, Golf = 1, Liaz = 3, Chevy = 4, Avia = 5, Transit = 6, Skoda = 7;

// StartingSetupOf must give a mission that has a row exactly that row. Any other number, here 0,
// 29, 30 and -1, falls back to the row of mission 1. Only the mission number, start position,
// heading and hour are compared.
TEST(MissionRulesTest, ADriveStartsAtItsMissionsRowOrAtTheFirstMissionsWithoutOne) {
    struct Case {
        int Mission, Row;
    };
    for (const Case& c : {Case{1, 1}, Case{11, 11}, Case{20, 20}, Case{28, 28}, Case{0, 1},
                          Case{29, 1}, Case{30, 1}, Case{-1, 1}}) {
        // Tags every failure inside the loop with the mission number, because the cases share one
        // test body.
        SCOPED_TRACE(c.Mission);
        const TMissionSetup setup = StartingSetupOf(c.Mission);
        // The dereference relies on rows 1, 11, 20 and 28 existing; every expected row in the
        // table is one of them.
        const TMissionSetup expected = *MissionSetupOf(c.Row);
        EXPECT_EQ(setup.Mission, expected.Mission);
        EXPECT_EQ(setup.StartX, expected.StartX);
        EXPECT_EQ(setup.StartY, expected.StartY);
        EXPECT_EQ(setup.StartHeading, expected.StartHeading);
        EXPECT_EQ(setup.Hour, expected.Hour);
    }
}

// Numbers outside the FirstMission to LastMission range get no rule. 0, 29 and -1 stand for below,
// above and negative.
TEST(MissionRulesTest, EveryMissionHasItsRuleAndOnlyTheMissionsHaveOne) {
    EXPECT_EQ(MissionRuleOf(0), nullptr);
    EXPECT_EQ(MissionRuleOf(29), nullptr);
    EXPECT_EQ(MissionRuleOf(-1), nullptr);
    for (int mission = FirstMission; mission <= LastMission; ++mission) {
        EXPECT_NE(MissionRuleOf(mission), nullptr) << mission;
    }
}

// ---- set-up ------------------------------------------------------------------------------

class MissionSetUpTest : public TTargetPicturesSuite {
protected:
    // Records what a start and each step ask of the game: traffic and set-up calls as strings,
    // screens, hints, sounds and stored progress. gtest builds a new fixture for each test, so
    // each test begins with a fresh host.
    TMissionTestHost Host;
};

// Checks that the common part is written before the row's own steps, in both logs. The first three
// traffic entries are common; the last two and everything after "weather 0" come from mission 1's
// row.
TEST_F(MissionSetUpTest, TheCommonPartComesFirstThenTheRowInOrder) {
    // Leftover cargo, clock and delivered units are planted before the start, so the checks below
    // prove that Start clears them rather than finding them already zero.
    Host.PlayerData.Load.Counters[3] = 7;
    Host.PlayerData.MissionTime = 9;
    Host.DeliveredUnits = 12;
    // Skoda is index 7, so the set-up log shows "car 7" with the row's start position and heading
    // 270.
    Host.Start(1, Skoda);
    EXPECT_EQ(Host.Traffic, (std::vector<std::string>{"remove mission cars", "pedestrians 30",
                                                      "cars 3", "pedestrians 10", "cars 1"}));
    EXPECT_EQ(Host.SetUp, (std::vector<std::string>{"weather 0", "hour 13", "car 7 at 423,139,270",
                                                    "music 1"}));
    EXPECT_EQ(Host.DeliveredUnits, 0);
    EXPECT_EQ(Host.PlayerData.Load.Total(), 0);
    // 10 is the Skoda's capacity, not a value from the row: the load takes it from the chosen car.
    EXPECT_EQ(Host.PlayerData.Load.Capacity, 10) << "the chosen car's";
    EXPECT_EQ(Host.PlayerData.HudSymbols, 11);
    EXPECT_FLOAT_EQ(Host.PlayerData.MissionTime, 0);
    EXPECT_FLOAT_EQ(Host.FuelValue, 20) << "the first job starts nearly empty";
    // Mission 1 is a single-target drive in mode 1. Count is 1 before any step.
    EXPECT_EQ(Host.TargetEngine.GetMode(), 1);
    EXPECT_EQ(Host.TargetEngine.Count(), 1);
}

// One Host runs all these cases in table order, so whatever one start leaves behind is seen by the
// next. Only SetUp is cleared between them; the other checks rely on Start resetting state itself.
TEST_F(MissionSetUpTest, EachRowSetsItsTargetsClockCargoWeatherAndMusic) {
    struct Case {
        int Mission, Car;
        int Mode, Targets;
        float Clock;
        int CargoCounter, Cargo;
        std::string Weather, Music;
        int HudSymbols;
    };
    for (const Case& c : {
             Case{2, Transit, 1, 14, 40, 0, 0, "weather 0", "music 103", 15},
             Case{3, Transit, 1, 1, 0, 0, 0, "weather 3", "music 88", 11},
             Case{9, Avia, 1, 2, 330, 6, 25, "weather 0", "music 181", 55},
             Case{11, Avia, 2, 2, 300, 8, 30, "weather 4", "music 28", 31},
             Case{17, Mustang + 2, 1, 14, 600, 0, 0, "weather 0", "music 103", 15},
             Case{19, Golf, 2, 8, 38, 0, 0, "weather 0", "music 1", 15},
             Case{25, Chevy, 1, 17, 0, 11, 4, "weather 0", "music 1", 51},
             Case{28, Golf, 1, 6, 0, 0, 0, "weather 0", "music 181", 51},
         }) {
        SCOPED_TRACE(c.Mission);
        // Cleared so that back() is this start's music and the reverse search below can only find
        // this start's weather.
        Host.SetUp.clear();
        Host.Start(c.Mission, c.Car);
        EXPECT_EQ(Host.TargetEngine.GetMode(), c.Mode);
        EXPECT_EQ(Host.TargetEngine.Count(), c.Targets);
        // Added equals Count because nothing has been taken yet at the start.
        EXPECT_EQ(Host.TargetEngine.Added(), c.Targets);
        EXPECT_FLOAT_EQ(Host.PlayerData.MissionTime, c.Clock);
        // at() throws rather than reading past the end if a case names a counter the load does not
        // have.
        EXPECT_EQ(Host.PlayerData.Load.Counters.at(std::size_t(c.CargoCounter)), c.Cargo);
        // The total equals that one counter only if nothing from the previous case is still on
        // board. For cargo-free rows, both sides are 0.
        EXPECT_EQ(Host.PlayerData.Load.Total(), c.Cargo);
        // The common part always logs "weather 0" first, and a row may log its own weather after
        // it. The last weather entry is the one in force. Example: mission 3 logs "weather 0" then
        // "weather 3", and the check gets "weather 3".
        const auto weather =
            std::find_if(Host.SetUp.rbegin(), Host.SetUp.rend(),
                         [](const std::string& s) { return s.starts_with("weather"); });
        ASSERT_NE(weather, Host.SetUp.rend());
        EXPECT_EQ(*weather, c.Weather);
        // Music is the row's final set-up step, so it is the last entry logged.
        EXPECT_EQ(Host.SetUp.back(), c.Music);
        EXPECT_EQ(Host.PlayerData.HudSymbols, c.HudSymbols) << "mission 28 keeps the last set";
    }
}

// Rows with extra traffic steps add them after the common three entries. Mission 18 adds cars
// before pedestrians, the reverse of mission 1, and mission 26 ends with the director.
TEST_F(MissionSetUpTest, MissionsWithFurtherStepsTakeThemInTheirPlace) {
    Host.Start(18, 2);
    EXPECT_EQ(Host.Traffic, (std::vector<std::string>{"remove mission cars", "pedestrians 30",
                                                      "cars 3", "cars 0", "pedestrians 2"}));
    // Traffic is cleared so the second comparison sees only mission 26's start.
    Host.Traffic.clear();
    Host.Start(26, 2);
    EXPECT_EQ(Host.Traffic,
              (std::vector<std::string>{"remove mission cars", "pedestrians 30", "cars 3",
                                        "pedestrians 5", "cars 0", "director"}));
    Host.SetUp.clear();
    Host.Start(28, 2);
    // Index 0 is the common "weather 0"; index 1 is the first step of mission 28's own.
    EXPECT_EQ(Host.SetUp.at(1), "camera 0") << "first of the free drive's own steps";
}

// A restart while the director still drives must not leave two of him in the race.
TEST_F(MissionSetUpTest, RestartingTheRaceLeavesOneDirector) {
    // Starting the race twice without clearing must still leave exactly one director driving. The
    // same holds for the four boss cars of mission 18, which drop to 0 after a restart.
    Host.Start(26, 2);
    // Five steps at (300, 300) let the race run before it is restarted.
    Host.StepAt(300, 300, 5);
    Host.Start(26, 2);
    EXPECT_EQ(Host.DirectorsDriving, 1);
    Host.Start(18, 2);
    Host.StepAt(141, 447); // the factory: the mafia starts
    // ASSERT, so the restart check below is not passed trivially by boss cars that never started.
    ASSERT_EQ(Host.BossCarsDriving, 4);
    Host.Start(18, 2);
    EXPECT_EQ(Host.BossCarsDriving, 0);
}

// Numbers with no row log only the common "weather 0", create no car, and running their rules must
// not throw.
TEST_F(MissionSetUpTest, ANumberWithoutARowGetsTheCommonPartOnly) {
    for (const int mission : {0, 29, 30}) {
        SCOPED_TRACE(mission);
        Host.SetUp.clear();
        // Reset on every iteration so a car created by an earlier iteration cannot satisfy the
        // check.
        Host.HasCar = false;
        Host.Start(mission, Golf);
        EXPECT_EQ(Host.SetUp, std::vector<std::string>{"weather 0"});
        EXPECT_FALSE(Host.HasCar);
        EXPECT_NO_THROW(RunMissionRules(mission, Host));
    }
}

// ---- the rules ---------------------------------------------------------------------------

struct TRuleCase {
    // Written as "<mission>: <text>". CaseName keeps the part after ": ", so every name needs that
    // separator.
    std::string Name;
    int Mission;
    // The car index passed to Host.Start, which sets the load's capacity among other things.
    int Car;
    // What the player does after the start, step by step (StepAt, values of the car...).
    std::function<void(TMissionTestHost&)> Play;
    int Score;          // gained since the start
    TMenuScreen Screen; // the last screen opened (None: none)
    std::string Hint;   // the last hint shown ("" none)
    // Optional extra checks, run after the common checks. nullptr skips them.
    std::function<void(const TMissionTestHost&)> Check = nullptr; // counters
};

// Drives a route's targets from the last added down to `downTo`.
void DriveRoute(TMissionTestHost& host, int downTo = 0) {
    // The loop walks from the highest slot down. Taking a target moves the slots above it down, so
    // taking the top one first leaves the lower slots where they were. Count is read once, before
    // any step. With downTo 1, slot 0 is left untaken, for example mission 2's finish.
    for (int i = host.TargetEngine.Count() - 1; i >= downTo; --i) {
        const auto& target = host.TargetEngine.Target(i);
        host.StepAt(target.X, target.Y);
    }
}

// Drives into the target now in slot `index` (slots move down as targets are taken).
void AtSlot(TMissionTestHost& host, int index, int steps = 1) {
    // The coordinates are read before the step, which may remove this target from the engine.
    const auto& target = host.TargetEngine.Target(index);
    host.StepAt(target.X, target.Y, steps);
}

void At(TMissionTestHost& host, int mission, int target, int steps = 1) {
    // Looks up the mission's own target table, so the place stays the same however many targets
    // have been taken. Its integer coordinates are converted for StepAt.
    const TMissionTarget& place = MissionTarget(mission, target);
    host.StepAt(float(place.X), float(place.Y), steps);
}

// Cases step here to let the clock and the rules run without taking any target.
constexpr float Away = 5; // a corner of the map no target is near

std::vector<TRuleCase> RuleCases() {
    using H = TMissionTestHost;
    return {
        {"1: the factory gate accomplishes it", 1, Skoda, [](H& h) { DriveRoute(h); }, 1000,
         TMenuScreen::MissionAccomplished, ""},
        {"1: the map hint comes at tick 600", 1, Skoda, [](H& h) { h.StepAt(Away, Away, 600); }, 0,
         TMenuScreen::None, "You can use TAB key to see the city map"},
        // 40 s and 13 checkpoints of 20 s; the finish with 12.7 s left pays 12 * 50.
        {"2: the seconds left pay 50 each", 2, Transit,
         [](H& h) {
             // Takes the 13 checkpoints in slots 13 to 1 and leaves the finish in slot 0.
             DriveRoute(h, 1);
             // 40 s at the start, plus 20 s for each of 13 checkpoints, minus 0.01 s for each of
             // the 13 steps: 299.87.
             EXPECT_NEAR(h.PlayerData.MissionTime, 40 + 13 * 20 - 0.13f, 0.01f);
             // The finish step takes 0.01, leaving 12.70, which pays 12 whole seconds at 50 each:
             // 600.
             h.PlayerData.MissionTime = 12.71f;
             At(h, 2, 0);
         },
         3000 + 600, TMenuScreen::MissionAccomplished, ""},
        {"2: the clock runs out", 2, Transit,
         [](H& h) {
             // Less than one step's 0.01 s, so the next step runs the clock out.
             h.PlayerData.MissionTime = 0.005f;
             h.StepAt(Away, Away);
         },
         0, TMenuScreen::MissionFailed, "",
         [](const H& h) { EXPECT_EQ(h.PlayerData.ResultMessage[0], "Time is up!"s); }},
        {"3: the headlights hint comes at tick 800", 3, Transit,
         [](H& h) { h.StepAt(Away, Away, 800); }, 0, TMenuScreen::None,
         "You can swith your headlights on by pressing the Q key"},
        {"4: the station opens the loading screen", 4, Transit, [](H& h) { At(h, 4, 1); }, 0,
         TMenuScreen::LoadingHerbsAndSugar, "", [](const H& h) { EXPECT_EQ(h.Brakes, 1); }},
        {"4: the ordered cargo back at the factory", 4, Transit,
         [](H& h) {
             At(h, 4, 1);
             // Counters 0, 1 and 3 hold 4, 6 and 20, the same amounts the flow test picks on the
             // loading screen.
             h.PlayerData.Load.Counters = {4, 6, 0, 20};
             At(h, 4, 0);
         },
         0, TMenuScreen::MissionAccomplished, ""},
        {"4: any other cargo fails", 4, Transit,
         [](H& h) {
             At(h, 4, 1);
             // Differs from the accomplished case only by one extra unit in counter 3, so the
             // cargo must match exactly.
             h.PlayerData.Load.Counters = {4, 6, 0, 21};
             At(h, 4, 0);
         },
         0, TMenuScreen::MissionFailed, "",
         [](const H& h) { EXPECT_EQ(h.PlayerData.ResultMessage[0], "What a strange cargo!"s); }},
        {"5: as 2", 5, Transit,
         [](H& h) {
             h.PlayerData.MissionTime = 100.5f;
             DriveRoute(h);
         },
         4000 + 100 * 50, TMenuScreen::MissionAccomplished, ""},
        {"6: as 2, failing", 6, Transit, [](H& h) { h.StepAt(Away, Away, 24100); }, 0,
         TMenuScreen::MissionFailed, ""},
        {"7: a plain drive", 7, Transit, [](H& h) { DriveRoute(h); }, 0,
         TMenuScreen::MissionAccomplished, ""},
        // A capacity-30 car: mall 3 gives 30, unloaded; mall 2 gives 20, unloaded; the next
        // step in the factory square ends it with 7000 and (100 - 10) * 50.
        {"8: two loads of bottles to the factory", 8, Transit,
         [](H& h) {
             // Mall 3 fills the Transit to its 30.
             At(h, 8, 3);
             EXPECT_EQ(h.PlayerData.Load.Counters[5], 30);
             At(h, 8, 0);
             EXPECT_EQ(h.DeliveredUnits, 30);
             At(h, 8, 2);
             EXPECT_EQ(h.PlayerData.Load.Counters[5], 20);
             At(h, 8, 0);
             EXPECT_EQ(h.DeliveredUnits, 50);
             // The second unload brings the total to 50 but opens no screen yet; the end comes on
             // a later step.
             EXPECT_EQ(h.LastScreen(), TMenuScreen::None);
             // Damage is taken in whole points: 10.7 counts as 10.
             h.DamageValue = 10.7f;
             At(h, 8, 0);
         },
         7000 + 90 * 50, TMenuScreen::MissionAccomplished, "Cargo has been unloaded",
         [](const H& h) {
             // Each target taken plays "checkpoint" before its cargo sound, and the final step in
             // the factory square adds one more.
             EXPECT_EQ(h.Sounds, (std::vector<std::string>{
                                     "checkpoint", "cargo_load", "cargo_unload", "checkpoint",
                                     "cargo_load", "cargo_unload", "checkpoint"}));
         }},
        {"8: no room on board, every step", 8, Transit,
         [](H& h) {
             // With 10 already on board, each step in mall 3 refuses the load. Three steps show
             // the hint three times, and no target is taken, so Count stays at 4.
             h.PlayerData.Load.Counters[5] = 10;
             At(h, 8, 3, 3);
         },
         0, TMenuScreen::None, "Cargo cannot be loaded",
         [](const H& h) {
             EXPECT_EQ(h.Hints.size(), 3u);
             EXPECT_EQ(h.TargetEngine.Count(), 4);
         }},
        // Malls 1, 1, 1 give 10 each: with none left, 30 can never make 35.
        {"8: the malls taken and too little to deliver", 8, Avia,
         [](H& h) {
             AtSlot(h, 1);
             AtSlot(h, 1); // the mall that moved into slot 1
             AtSlot(h, 1);
             EXPECT_EQ(h.PlayerData.Load.Counters[5], 30);
             // A step away from every target, with no mall left, makes the rule judge the cargo
             // and fail.
             h.StepAt(Away, Away);
         },
         0, TMenuScreen::MissionFailed, "Cargo has been loaded",
         [](const H& h) { EXPECT_EQ(h.PlayerData.ResultMessage[0], "Better luck next time"s); }},
        {"8: broken bottles", 8, Transit,
         [](H& h) {
             // Cargo damage 100 fails only while something is on board, so one counter is filled.
             h.CargoDamageValue = 100;
             h.PlayerData.Load.Counters[5] = 10;
             h.StepAt(Away, Away);
         },
         0, TMenuScreen::MissionFailed, "",
         [](const H& h) {
             EXPECT_EQ(h.PlayerData.ResultMessage[0], "All the bottles are broken!"s);
         }},
        {"9: tonic from the harbour to the hotel", 9, Avia,
         [](H& h) {
             At(h, 9, 1);
             // The harbour loads 70 units into counter 7.
             EXPECT_EQ(h.PlayerData.Load.Counters[7], 70);
             // 61.3 less one step's 0.01 leaves 61 whole seconds, paid at 20 each.
             h.PlayerData.MissionTime = 61.3f;
             At(h, 9, 0);
         },
         5000 + 61 * 20, TMenuScreen::MissionAccomplished, "Cargo has been loaded"},
        {"10: a mall loads five per index of tonic", 10, Transit,
         [](H& h) {
             // A mall's load is five times its target index: index 3 gives 15, and index 1 below
             // gives 5.
             At(h, 10, 3);
             EXPECT_EQ(h.PlayerData.Load.Counters[7], 15);
             At(h, 10, 0);
             At(h, 10, 1);
             EXPECT_EQ(h.PlayerData.Load.Counters[7], 5);
             At(h, 10, 0);
             EXPECT_EQ(h.DeliveredUnits, 20);
             // 100.9 less 0.01 leaves 100 whole seconds: 2000 on top of 7000.
             h.PlayerData.MissionTime = 100.9f;
             At(h, 10, 0);
         },
         7000 + 100 * 20, TMenuScreen::MissionAccomplished, "Cargo has been unloaded"},
        {"10: the clock runs out first", 10, Transit,
         [](H& h) {
             // Time and broken cargo fail together here, and the message shows that running out of
             // time is judged first.
             h.PlayerData.MissionTime = 0;
             h.CargoDamageValue = 100;
             h.PlayerData.Load.Counters[7] = 5;
             h.StepAt(Away, Away);
         },
         0, TMenuScreen::MissionFailed, "",
         [](const H& h) { EXPECT_EQ(h.PlayerData.ResultMessage[0], "Time is up!"s); }},
        {"11: each cinema takes 15 drinks", 11, Avia,
         [](H& h) {
             At(h, 11, 1);
             // The pick-up loads 15 drinks into counter 8, which the cinema at target 0 takes.
             EXPECT_EQ(h.PlayerData.Load.Counters[8], 15);
             At(h, 11, 0);
             // The last delivery does not open the screen on its own step.
             EXPECT_EQ(h.LastScreen(), TMenuScreen::None) << "the step after";
             // 10.2 less 0.01 leaves 10 whole seconds: 500 on top of 9000.
             h.PlayerData.MissionTime = 10.2f;
             h.StepAt(Away, Away);
         },
         9000 + 10 * 50, TMenuScreen::MissionAccomplished, "Cargo has been unloaded"},
        {"11: broken drinks have their own message", 11, Avia,
         [](H& h) {
             h.CargoDamageValue = 100;
             h.StepAt(Away, Away);
         },
         0, TMenuScreen::MissionFailed, "",
         [](const H& h) {
             // Checks the second line against the message table, not a literal string.
             EXPECT_EQ(h.PlayerData.ResultMessage[1], MessageText(msCocktailsBroken)[1]);
         }},
        {"12: harbour, station and the ordered cargo", 12, Avia,
         [](H& h) {
             // Each of the two places opens its own loading screen, and each screen adds a brake:
             // the check reads 2, where mission 4's single station gives 1.
             At(h, 12, 2);
             EXPECT_EQ(h.LastScreen(), TMenuScreen::LoadingHerbsAndCork);
             At(h, 12, 1);
             EXPECT_EQ(h.LastScreen(), TMenuScreen::LoadingHerbsAndSugar);
             h.PlayerData.Load.Counters = {10, 0, 16, 5, 12};
             At(h, 12, 0);
         },
         7000, TMenuScreen::MissionAccomplished, "", [](const H& h) { EXPECT_EQ(h.Brakes, 2); }},
        {"13: a plain drive", 13, Avia, [](H& h) { DriveRoute(h); }, 0,
         TMenuScreen::MissionAccomplished, ""},
        {"14: the passenger boards, the bump of 20 fails", 14, Golf,
         [](H& h) {
             h.DamageValue = 50;
             // Boarding the passenger resets the damage to 0, so the 50 before it does not count.
             At(h, 14, 1);
             EXPECT_FLOAT_EQ(h.DamageValue, 0);
             // A bump of 20 after boarding fails the ride; the case below shows that 19.9 does
             // not.
             h.DamageValue = 20;
             h.StepAt(Away, Away);
         },
         0, TMenuScreen::MissionFailed, "Good morning!",
         [](const H& h) {
             EXPECT_EQ(h.PlayerData.ResultMessage[0], "Stop! I will rather walk!"s);
         }},
        {"14: damage 19.9 costs 500 a point", 14, Golf,
         [](H& h) {
             At(h, 14, 1);
             // 19.9 counts as 19 whole points at 500 each: 9500 off the 12000.
             h.DamageValue = 19.9f;
             At(h, 14, 0);
         },
         12000 - 9500, TMenuScreen::MissionAccomplished, "Good morning!"},
        {"15: no failure when the clock runs out", 15, Golf,
         [](H& h) {
             // The clock is at zero from the start, and both targets still accomplish the mission.
             h.PlayerData.MissionTime = 0;
             At(h, 15, 1);
             At(h, 15, 0);
         },
         15000, TMenuScreen::MissionAccomplished, "Hello, take me to the party please!"},
        {"16: a plain drive", 16, Golf, [](H& h) { DriveRoute(h); }, 5000,
         TMenuScreen::MissionAccomplished, ""},
        {"17: a scratch at the pick-up", 17, 2,
         [](H& h) {
             h.DamageValue = 20;
             // Target 13 is the pick-up, and damage of 20 there fails it at once.
             At(h, 17, 13);
         },
         0, TMenuScreen::MissionFailed, "",
         [](const H& h) { EXPECT_EQ(h.PlayerData.ResultMessage[0], "No scratches I said!"s); }},
        {"17: the empty city ride", 17, 2,
         [](H& h) {
             At(h, 17, 13);
             // The pick-up sets the clock to exactly 30 rather than adding to it.
             EXPECT_FLOAT_EQ(h.PlayerData.MissionTime, 30);
             // The ride empties the city by logging pedestrians and then cars at 0 as its last two
             // traffic entries.
             EXPECT_EQ(h.Traffic.end()[-2], "pedestrians 0");
             EXPECT_EQ(h.Traffic.back(), "cars 0");
             // Takes slots 12 to 0: 30 plus 13 times 20 s, minus 13 steps of 0.01, gives 289.87,
             // and 289 whole seconds pay 20 each.
             DriveRoute(h);
         },
         // 30 s at the pick-up, 20 s more at each of the 13 targets after it
         20000 + 289 * 20, TMenuScreen::MissionAccomplished, "Let's ride, city is empty!"},
        {"18: the mafia comes at the factory and is lost", 18, 2,
         [](H& h) {
             At(h, 18, 0);
             EXPECT_EQ(h.BossCarsDriving, 4);
             h.PlayerData.ChaseDistance = 79.9f; // one car closer than 20
             h.StepAt(Away, Away);
             // With one car too close, the mission goes on.
             EXPECT_EQ(h.LastScreen(), TMenuScreen::None);
             // The rule clears the distance on each step, so the test sets it again before the
             // next step.
             EXPECT_FLOAT_EQ(h.PlayerData.ChaseDistance, 0);
             h.PlayerData.ChaseDistance = 80; // all four 20 away
             h.StepAt(Away, Away);
         },
         0, TMenuScreen::MissionFailed, "Watch out! Mafia is comming!",
         [](const H& h) { EXPECT_EQ(h.PlayerData.ResultMessage[0], "Mafia has gone!"s); }},
        {"18: the mafia followed to its parking", 18, 2,
         [](H& h) {
             At(h, 18, 0);
             // Three steps at the mafia's parking finish the mission.
             h.StepAt(319.5f, 150, 3);
         },
         10000, TMenuScreen::MissionAccomplished, "Watch out! Mafia is comming!"},
        {"19: a flyer for every restaurant", 19, Golf,
         [](H& h) {
             At(h, 19, 4);
             // The hint is the first line of the flyer exclamation for the restaurant just
             // visited.
             EXPECT_EQ(h.LastHint(), FlyerExclamation(4)[0]);
             for (int i = 6; i >= 0; --i) {
                 // Takes the remaining seven by slot from the top, so lower slots do not move.
                 h.StepAt(h.TargetEngine.Target(i).X, h.TargetEngine.Target(i).Y);
             }
             // 3.5 less 0.01 leaves 3 whole seconds at 30 each, on top of 1500.
             h.PlayerData.MissionTime = 3.5f;
             h.StepAt(Away, Away);
         },
         3 * 30 + 1500, TMenuScreen::MissionAccomplished, std::string(FlyerExclamation(0)[0])},
        {"19: the clock runs out", 19, Golf, [](H& h) { h.StepAt(Away, Away, 3801); }, 0,
         TMenuScreen::MissionFailed, ""},
        // Standing in the laboratory square delivers what is on board once.
        {"20: a load is delivered once", 20, Transit,
         [](H& h) {
             At(h, 20, 1);
             EXPECT_EQ(h.PlayerData.Load.Counters[9], 30);
             // Five steps in the square deliver the 30 units once and empty counter 9.
             At(h, 20, 0, 5);
             EXPECT_EQ(h.DeliveredUnits, 30);
             EXPECT_EQ(h.PlayerData.Load.Counters[9], 0);
         },
         0, TMenuScreen::None, "Cargo has been unloaded"},
        {"20: the lorry delivers it in one go", 20, Liaz,
         [](H& h) {
             At(h, 20, 1);
             // 12.5 counts as 12 at 100 each: 1200 off the 35000.
             h.CargoDamageValue = 12.5f;
             At(h, 20, 0);
         },
         35000 - 1200, TMenuScreen::MissionAccomplished, "Cargo has been loaded"},
        {"20: broken equipment has its own message", 20, Liaz,
         [](H& h) {
             h.PlayerData.Load.Counters[9] = 1;
             h.CargoDamageValue = 100;
             h.StepAt(Away, Away);
         },
         0, TMenuScreen::MissionFailed, "",
         [](const H& h) {
             EXPECT_EQ(h.PlayerData.ResultMessage[1], MessageText(msEquipmentBroken)[1]);
         }},
        {"21: station, a factory, the hall", 21, Liaz,
         [](H& h) {
             At(h, 21, 2);
             // After the station, Count drops from 5 to 4.
             EXPECT_EQ(h.TargetEngine.Count(), 4) << "a factory before the station";
             At(h, 21, 3);
             EXPECT_EQ(h.LastHint(), "Sallute pucks!");
             At(h, 21, 1);
             EXPECT_EQ(h.TargetEngine.Count(), 1) << "both factories at once";
             EXPECT_EQ(h.LastHint(), "Cup has been filled");
             At(h, 21, 0);
         },
         12000, TMenuScreen::MissionAccomplished, "Cup has been filled"},
        {"22: garbage collected in time", 22, Chevy,
         [](H& h) {
             // Slots 8 down to 1, top first, leave slot 0 for last.
             for (int i = 8; i >= 1; --i) {
                 AtSlot(h, i);
             }
             // Slot 0 adds 50 s: 40.2 + 50 - 0.01 leaves 90 whole seconds at 30 each.
             h.PlayerData.MissionTime = 40.2f;
             AtSlot(h, 0); // 50 s more
         },
         20000 + 90 * 30, TMenuScreen::MissionAccomplished, ""},
        {"23: the pick-up and the hospital", 23, Chevy,
         [](H& h) {
             At(h, 23, 1);
             // 60 s at the start plus 120 s at the pick-up, minus one step.
             EXPECT_NEAR(h.PlayerData.MissionTime, 60 + 120 - 0.01f, 0.001f);
             // 22.9 less 0.01 leaves 22 whole seconds at 20 each.
             h.PlayerData.MissionTime = 22.9f;
             At(h, 23, 0);
         },
         30000 + 22 * 20, TMenuScreen::MissionAccomplished, "Hurry up, we are dying!"},
        {"24: each load is delivered once", 24, Chevy,
         [](H& h) {
             At(h, 24, 1);
             EXPECT_EQ(h.PlayerData.Load.Counters[10], 15) << "cut to the capacity";
             // Four steps in the square deliver the 15 units only once.
             At(h, 24, 0, 4);
             EXPECT_EQ(h.DeliveredUnits, 15);
             At(h, 24, 1);
             At(h, 24, 0);
             At(h, 24, 1);
             // Three loads are delivered in all. Cargo damage 3 costs 100 a point: 300.
             h.CargoDamageValue = 3;
             At(h, 24, 0);
         },
         30000 - 300, TMenuScreen::MissionAccomplished, "Cargo has been loaded"},
        {"24: the cargo runs off", 24, Chevy,
         [](H& h) {
             // As in the other broken-cargo cases, something must be on board for the damage to
             // fail the mission.
             h.PlayerData.Load.Counters[10] = 1;
             h.CargoDamageValue = 100;
             h.StepAt(Away, Away);
         },
         0, TMenuScreen::MissionFailed, "",
         [](const H& h) { EXPECT_EQ(h.PlayerData.ResultMessage[0], "Cargo ran off!"s); }},
        {"25: the winners' ride", 25, Chevy, [](H& h) { DriveRoute(h); }, 0,
         TMenuScreen::MissionAccomplished, ""},
        {"25: a broken car", 25, Chevy,
         [](H& h) {
             h.CargoDamageValue = 100;
             h.StepAt(Away, Away);
         },
         0, TMenuScreen::MissionFailed, "",
         [](const H& h) { EXPECT_EQ(h.PlayerData.ResultMessage[0], "Your car is broken!"s); }},
        {"26: the park first", 26, 2, [](H& h) { At(h, 26, 0); }, 50000,
         TMenuScreen::MissionAccomplished, ""},
        {"26: the director first", 26, 2,
         [](H& h) {
             // Checks the director's goal before and after DirectorWins. The player then reaches
             // that place and fails. The case still expects 50000 gained, and only one screen may
             // have opened.
             ASSERT_TRUE(DirectorAtGoal(h, 243, 297));
             DirectorWins(h);
             EXPECT_FALSE(DirectorAtGoal(h, 243, 297)) << "the goal is taken";
             h.StepAt(243, 297);
         },
         50000, TMenuScreen::MissionFailed, "",
         [](const H& h) {
             EXPECT_EQ(h.PlayerData.ResultMessage[0], "You cannot beat me salad!"s);
             EXPECT_EQ(h.Screens.size(), 1u);
         }},
        {"27: the harvest", 27, Mustang, [](H& h) { DriveRoute(h); }, 0,
         TMenuScreen::MissionAccomplished, ""},
        {"28: facts 5 to 0, and no end", 28, Golf,
         [](H& h) {
             std::vector<std::string> facts;
             // Facts 5 down to 0, each shown as its target is taken.
             for (int i = 5; i >= 0; --i) {
                 At(h, 28, i);
                 facts.push_back(h.LastHint());
                 EXPECT_EQ(h.LastHint(), BonusFact(i)[0]);
             }
             // With every target taken, three more steps show no hint and open no screen: the
             // mission has no end.
             h.StepAt(Away, Away, 3);
             EXPECT_EQ(h.Hints.size(), 6u);
         },
         0, TMenuScreen::None, std::string(BonusFact(0)[0])},
    };
}

// gtest prints a parameter through this overload, so a failing case is named by its text rather
// than a dump of its bytes.
void PrintTo(const TRuleCase& c, std::ostream* out) {
    *out << c.Name;
}

class MissionRuleTest : public TTargetPicturesSuite,
                        public testing::WithParamInterface<TRuleCase> {};

// The shared body for every rule case: it starts the mission, plays the case, then compares the
// score gained, the last screen, the last hint and the stored progress.
TEST_P(MissionRuleTest, ScoreScreenHintAndCounters) {
    const TRuleCase& c = GetParam();
    TMissionTestHost host;
    host.Start(c.Mission, c.Car);
    // The score is taken after Start, so only what play earns is compared.
    const int scoreAtStart = host.PlayerData.Score;
    c.Play(host);
    EXPECT_EQ(host.PlayerData.Score - scoreAtStart, c.Score);
    // Both are compared as int, so a mismatch prints numbers.
    EXPECT_EQ(int(host.LastScreen()), int(c.Screen));
    EXPECT_EQ(host.LastHint(), c.Hint);
    const bool accomplished = c.Screen == TMenuScreen::MissionAccomplished;
    // Progress is stored exactly once, only for an accomplished mission, and the stored banked
    // score equals the final score.
    ASSERT_EQ(host.Saved.size(), accomplished ? 1u : 0u) << "progress is stored on success";
    if (accomplished) {
        EXPECT_EQ(host.Saved[0].BankedScore, host.PlayerData.Score);
    }
    if (c.Check) {
        c.Check(host);
    }
}

// Builds a test name from the mission and the text after ": ", with every character that is not a
// letter or digit turned into '_'. "1: the factory gate accomplishes it" becomes
// M1_the_factory_gate_accomplishes_it. The mission prefix keeps repeated texts such as "a plain
// drive" distinct.
std::string CaseName(const testing::TestParamInfo<TRuleCase>& info) {
    std::string name = "M" + std::to_string(info.param.Mission) + "_";
    for (const char ch : info.param.Name.substr(info.param.Name.find(':') + 2)) {
        // The cast to unsigned char keeps isalnum defined for negative char values.
        name += std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

// One test per entry of RuleCases, each named by CaseName.
INSTANTIATE_TEST_SUITE_P(EveryMission, MissionRuleTest, testing::ValuesIn(RuleCases()), CaseName);

} // namespace
} // namespace kestrany
