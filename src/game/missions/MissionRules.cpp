/*
 * Holds each mission's set-up and its per-step rules, all acting through a TMissionHost.
 * SetUpMission resets the common state and then applies the mission's set-up row. StepMission runs
 * on every game-logic step: it updates the targets and the clock, then calls the rule that
 * MissionRuleTable holds for the mission number. The rules read the last reached target, the car's
 * position and damage, the load counters and the clock. They end a mission through Succeed (score,
 * accomplished screen, saved progress) or Fail (message, failed screen). Several missions share
 * RouteRule, TimedRouteRule, MallRule and ShuttleRule, each set up by a small struct.
 */
#include "game/missions/MissionRules.h"

#include "engine/GameHelpers.h"
#include "game/MissionTargets.h"
#include "game/PlayerData.h"
#include "game/missions/MissionHost.h"
#include "game/targets/TargetEngine.h"
#include "game/texts/TextTables.h"

#include <algorithm>
#include <array>

namespace kestrany {

namespace {

// Cargo counters of the player's load, by what they hold.
enum TCargo : int {
    // These values are indices into Load.Counters; the first five must match the counters the
    // loading screens change (Ecuador 0 to cork 4).
    cgHerbsEcuador = 0,
    cgHerbsArmenia = 1,
    cgHerbsAustria = 2,
    cgSugar = 3,
    cgCork = 4,
    cgEmptyBottles = 5,
    cgLiqueur = 6,
    cgTonic = 7,
    cgMixedDrink = 8,
    cgLabEquipment = 9,
    cgPoisonedFood = 10,
    cgPassengers = 11,
};

constexpr float Wrecked = 100; // damage or cargo damage at which the cargo or car is lost
constexpr int StandardPedestrians = 30;
constexpr int StandardTrafficCars = 3;
constexpr int TopView = 0;

// ---- what every rule does --------------------------------------------------------------------

int& Load(TMissionHost& host, TCargo cargo) {
    // at() throws for a counter beyond the load's array instead of reading outside it.
    return host.Player().Load.Counters.at(std::size_t(cargo));
}

int SecondsLeft(TMissionHost& host) {
    // For example, 12.9 seconds left counts as 12, which TimedRouteRule pays as 600.
    return int(host.Player().MissionTime); // cut towards zero
}

int Reached(TMissionHost& host) {
    return host.Targets().LastReached();
}

bool AllReached(TMissionHost& host) {
    return host.Targets().AllReached();
}

bool InTarget(TMissionHost& host, int index) {
    return host.Targets().IsInTarget(index, host.CarX(), host.CarY());
}

bool TimeIsUp(TMissionHost& host) {
    // A clock standing exactly at zero already counts as run out.
    return host.Player().MissionTime <= 0;
}

// The score is added before the screen opens and before SaveProgress, so it is already in the
// player's data when progress is stored.
void Succeed(TMissionHost& host, int score = 0) {
    host.Player().AddScore(score);
    host.ShowMenu(TMenuScreen::MissionAccomplished);
    host.SaveProgress();
}

// The message goes into the player's ResultMessage before the failed screen opens; no score is
// added and nothing is saved.
void Fail(TMissionHost& host, const TLanguageString& message) {
    host.Player().ResultMessage = message;
    host.ShowMenu(TMenuScreen::MissionFailed);
}

void Fail(TMissionHost& host, TMessage message) {
    Fail(host, MessageText(message));
}

void Hint(TMissionHost& host, TMessage message) {
    host.ShowHint(MessageText(message));
}

void Loaded(TMissionHost& host) {
    Hint(host, msCargoLoaded);
    host.PlaySound("cargo_load");
}

void Unloaded(TMissionHost& host) {
    Hint(host, msCargoUnloaded);
    host.PlaySound("cargo_unload");
}

// The car is braked first, then the loading screen opens over the world, which keeps running.
void OpenLoading(TMissionHost& host, TMenuScreen screen) {
    host.BrakeCar();
    host.ShowMenu(screen);
}

// ---- rules shared by several missions ------------------------------------------------------

// A route to drive: accomplished when the last target is reached.
void RouteRule(TMissionHost& host) {
    if (AllReached(host)) {
        Succeed(host);
    }
}

// A route against the clock: the seconds left pay 50 each.
void TimedRouteRule(TMissionHost& host) {
    // Reaching every target is checked before the clock, so finishing with the clock at 0 still
    // succeeds and pays 0. For example, 7.4 seconds left pays 350.
    if (AllReached(host)) {
        Succeed(host, SecondsLeft(host) * 50);
    } else if (TimeIsUp(host)) {
        Fail(host, msTimeIsUp);
    }
}

// Missions 8 and 10: the malls (targets 1..3) give cargo, the factory or hotel (target 0) takes
// it. A mall's amount is its index at that moment times the step: indices move down as malls
// are taken.
struct TMallRun {
    // ScoreAtGoal is a member function, not a field, so a brace list {cargo, step, goal, clock}
    // fills Cargo, AmountPerIndex, Goal and Clock in that order.
    TCargo Cargo;
    int AmountPerIndex;
    int Goal; // delivered units that accomplish the mission
    int ScoreAtGoal(TMissionHost& host) const;
    bool Clock; // a mission against the clock pays the seconds left, else the car's state
};

int TMallRun::ScoreAtGoal(TMissionHost& host) const {
    // With a clock: 20 per whole second left. Without one: 50 per point of damage below 100. For
    // example, damage 37.5 becomes 37, and (100 - 37) * 50 = 3150.
    return Clock ? SecondsLeft(host) * 20 : (100 - int(host.Damage())) * 50;
}

void MallRule(TMissionHost& host, const TMallRun& run) {
    // The checks run in order: the clock, then the broken cargo, then the hopeless case, and only
    // then the targets.
    if (run.Clock && TimeIsUp(host)) {
        Fail(host, msTimeIsUp);
        return;
    }
    if (host.CargoDamage() >= Wrecked) {
        Fail(host, msBottlesBroken);
        return;
    }
    TPlayerData& player = host.Player();
    // onBoard refers straight into the player's counter, so the additions below change the load
    // itself.
    int& onBoard = Load(host, run.Cargo);
    // With every mall taken, what is delivered and on board is all there will ever be: without a
    // clock to run out, the mission would never end.
    if (!run.Clock && host.Targets().Count() == 1 && host.Delivered() + onBoard < run.Goal) {
        // Mission 8 pays 10 per index and needs 35. Taking a mall at index 1 each time yields only
        // 10 + 10 + 10 = 30, so the mission fails once only the factory is left. Taking index 3
        // first yields 30 at once.
        Fail(host, BetterLuckNextTime);
        return;
    }
    if (InTarget(host, 0)) {
        // Load.Clear empties the whole load. The next step in the target finds onBoard at 0, and
        // once the goal is met it takes target 0 and succeeds.
        if (host.Delivered() < run.Goal && onBoard > 0) {
            host.Delivered() += onBoard;
            player.Load.Clear();
            host.CargoDamage() = 0;
            Unloaded(host);
        } else if (host.Delivered() >= run.Goal) {
            host.Targets().ReachTarget(0);
            Succeed(host, run.ScoreAtGoal(host));
        }
        return;
    }
    // Only the first mall the car stands in is handled in a step.
    for (int mall = 1; mall <= 3; ++mall) {
        if (!InTarget(host, mall)) {
            continue;
        }
        const int amount = run.AmountPerIndex * mall;
        // For example, with capacity 50 and 30 on board, a mall at index 3 offering 30 only shows
        // the hint. The mall stays and is tried again on the next step.
        if (player.Load.Total() + amount > player.Load.Capacity) {
            Hint(host, msCargoCannotBeLoaded);
        } else {
            host.Targets().ReachTarget(mall);
            onBoard += amount;
            Loaded(host);
        }
        return;
    }
}

// Missions 20 and 24: fetch a load at target 1, bring it to target 0 until enough is there. What
// is unloaded leaves the car, so standing in the square counts it once.
struct TShuttle {
    TCargo Cargo;
    int Goal;
    TMessage Wrecked;
    bool Clock;
    bool FillToCapacity; // else 20 more, cut to the capacity, and only into an empty car
};

void ShuttleRule(TMissionHost& host, const TShuttle& run) {
    if (run.Clock && TimeIsUp(host)) {
        Fail(host, msTimeIsUp);
        return;
    }
    if (host.CargoDamage() >= Wrecked) {
        Fail(host, run.Wrecked);
        return;
    }
    int& onBoard = Load(host, run.Cargo);
    const int capacity = host.Player().Load.Capacity;
    // Target 0 counts only while something is on board; onBoard is then zeroed, so each load is
    // added once.
    if (InTarget(host, 0) && onBoard > 0) {
        host.Delivered() += onBoard;
        onBoard = 0;
        if (host.Delivered() >= run.Goal) {
            host.Targets().ReachTarget(0);
            // The score is minus 100 per whole point of cargo damage: 12.7 gives -1200. Cargo
            // damage is reset only on the unload that falls short of the goal.
            Succeed(host, -100 * int(host.CargoDamage()));
        } else {
            host.CargoDamage() = 0;
            Hint(host, msCargoUnloaded);
        }
    } else if (InTarget(host, 1) && run.FillToCapacity && onBoard < capacity) {
        onBoard = capacity;
        Loaded(host);
    } else if (InTarget(host, 1) && !run.FillToCapacity && onBoard == 0) {
        onBoard = std::min(onBoard + 20, capacity);
        Loaded(host);
    }
}

// ---- the rule of every mission ---------------------------------------------------------------

void Mission1(TMissionHost& host) {
    RouteRule(host);
    // The hint shows only on the single step when Ticks is exactly 600; the route is checked
    // before it.
    if (host.Player().Ticks == 600) {
        Hint(host, msCityMapHint);
    }
}

void Mission3(TMissionHost& host) {
    RouteRule(host);
    if (host.Player().Ticks == 800) {
        Hint(host, msHeadlightsHint);
    }
}

void Mission4(TMissionHost& host) {
    const int reached = Reached(host);
    if (reached == 1) { // the station
        OpenLoading(host, TMenuScreen::LoadingHerbsAndSugar);
    } else if (reached == 0) { // back at the factory
        // Herbs and sugar must match exactly; no other counter is checked.
        const bool ordered = Load(host, cgHerbsEcuador) == 4 && Load(host, cgHerbsArmenia) == 6 &&
                             Load(host, cgSugar) == 20;
        ordered ? Succeed(host) : Fail(host, msStrangeCargo);
    }
}

void Mission8(TMissionHost& host) {
    // Mission 8 carries empty bottles at 10 per mall index and needs 35 delivered. It has no
    // clock, so the score comes from the car's damage.
    MallRule(host, {cgEmptyBottles, 10, 35, false});
}

void Mission9(TMissionHost& host) {
    if (TimeIsUp(host)) {
        Fail(host, msTimeIsUp);
    } else if (host.CargoDamage() >= Wrecked) {
        Fail(host, msBottlesBroken);
    } else if (Reached(host) == 1) { // the harbour
        // The counter is set, not added to: it becomes 70 whatever it held.
        Load(host, cgTonic) = 70;
        Loaded(host);
    } else if (Reached(host) == 0) { // the hotel
        Succeed(host, SecondsLeft(host) * 20);
    }
}

void Mission10(TMissionHost& host) {
    // Mission 10 carries tonic at 5 per mall index and needs 20 delivered. Its clock pays 20 per
    // second left.
    MallRule(host, {cgTonic, 5, 20, true});
}

void Mission11(TMissionHost& host) {
    if (host.CargoDamage() >= Wrecked) {
        Fail(host, msCocktailsBroken);
    } else if (TimeIsUp(host)) {
        Fail(host, msTimeIsUp);
    } else if (Reached(host) != TTargetEngine::NoTarget) { // a cinema
        Unloaded(host);
        Load(host, cgMixedDrink) -= 15;
    } else if (AllReached(host)) {
        Succeed(host, SecondsLeft(host) * 50);
    }
}

void Mission12(TMissionHost& host) {
    const int reached = Reached(host);
    if (reached == 2) { // the harbour
        OpenLoading(host, TMenuScreen::LoadingHerbsAndCork);
    } else if (reached == 1) { // the station
        OpenLoading(host, TMenuScreen::LoadingHerbsAndSugar);
    } else if (reached == 0) { // the factory
        // Ecuador herbs, Austrian herbs and sugar must be exact; cork needs at least 10; the
        // Armenian herbs are not checked.
        const bool ordered = Load(host, cgHerbsEcuador) == 10 && Load(host, cgHerbsAustria) == 16 &&
                             Load(host, cgSugar) == 5 && Load(host, cgCork) >= 10;
        ordered ? Succeed(host) : Fail(host, msStrangeCargo);
    }
}

void Mission14(TMissionHost& host) {
    if (Reached(host) == 1) { // the passenger boards
        Hint(host, msGoodMorning);
        // Damage is zeroed when the passenger boards, so the 20-point limit and the score count
        // only the ride with them.
        host.Damage() = 0;
        return;
    }
    // One target left means the passenger is on board. The score is minus 500 per whole point of
    // damage: 3.9 gives -1500.
    if (host.Targets().Count() == 1 && host.Damage() >= 20) {
        Fail(host, msRatherWalk);
    } else if (AllReached(host)) {
        Succeed(host, -500 * int(host.Damage()));
    }
}

void Mission15(TMissionHost& host) {
    if (Reached(host) == 1) {
        Hint(host, msTakeMeToParty);
    } else if (AllReached(host)) {
        Succeed(host, SecondsLeft(host) * 20);
    }
}

void Mission17(TMissionHost& host) {
    constexpr int PickUp = 13;
    constexpr float RideSeconds = 30;
    if (Reached(host) == PickUp) {
        if (host.Damage() >= 20) {
            Fail(host, msNoScratches);
        } else {
            host.SetPedestrians(0);
            host.SetTrafficCars(0);
            Hint(host, msCityIsEmpty);
            // The ride gets a fresh 30-second clock, with the streets emptied of pedestrians and
            // traffic.
            host.Player().MissionTime = RideSeconds;
        }
    } else if (AllReached(host)) {
        Succeed(host, SecondsLeft(host) * 20);
    }
}

void Mission18(TMissionHost& host) {
    constexpr float MafiaLost = 80; // four cars each at least 20 away
    TPlayerData& player = host.Player();
    // Success needs every target reached and the car standing inside the rectangle given to
    // InRect.
    const bool parked = InRect(host.CarX(), host.CarY(), 319, 148, 320, 152);
    if (AllReached(host) && parked) {
        Succeed(host, 10000);
    } else if (Reached(host) == 0) { // the factory
        Hint(host, msMafiaIsComing);
        host.StartMafiaChase();
    } else if (AllReached(host) && player.ChaseDistance >= MafiaLost) {
        Fail(host, msMafiaHasGone);
    } else {
        player.ChaseDistance = 0; // the mafia cars add it up again in this frame
    }
}

void Mission19(TMissionHost& host) {
    if (TimeIsUp(host)) {
        Fail(host, msTimeIsUp);
    } else if (Reached(host) != TTargetEngine::NoTarget) {
        host.ShowHint(FlyerExclamation(Reached(host)));
    } else if (AllReached(host)) {
        // For example, 10.5 seconds left pays 10 * 30 + 1500 = 1800.
        Succeed(host, SecondsLeft(host) * 30 + 1500);
    }
}

void Mission20(TMissionHost& host) {
    ShuttleRule(host, {cgLabEquipment, 85, msEquipmentBroken, false, true});
}

void Mission21(TMissionHost& host) {
    TTargetEngine& targets = host.Targets();
    // The station can be taken at any time.
    if (InTarget(host, 3)) { // the station
        targets.ReachTarget(3);
        Hint(host, msSallutePucks);
    } else if (targets.Count() == 3 && (InTarget(host, 2) || InTarget(host, 1))) {
        targets.ReachTarget(2); // both factories at once
        targets.ReachTarget(1);
        Hint(host, msCupFilled);
    } else if (targets.Count() == 1 && InTarget(host, 0)) { // the hall
        targets.ReachTarget(0);
        Succeed(host);
    }
}

void Mission22(TMissionHost& host) {
    if (TimeIsUp(host)) {
        Fail(host, msTimeIsUp);
    } else if (AllReached(host)) {
        Succeed(host, SecondsLeft(host) * 30);
    }
}

void Mission23(TMissionHost& host) {
    if (TimeIsUp(host)) {
        Fail(host, msTimeIsUp);
    } else if (Reached(host) == 1) {
        Hint(host, msHurryWeAreDying);
    } else if (AllReached(host)) {
        Succeed(host, SecondsLeft(host) * 20);
    }
}

void Mission24(TMissionHost& host) {
    // Mission 24 has a clock and fails on msCargoRanOff. It gets 20 per load into an empty car, so
    // a goal of 40 needs at least two trips.
    ShuttleRule(host, {cgPoisonedFood, 40, msCargoRanOff, true, false});
}

void Mission25(TMissionHost& host) {
    if (host.CargoDamage() >= Wrecked) {
        Fail(host, msCarIsBroken);
    } else if (AllReached(host)) {
        Succeed(host, SecondsLeft(host) * 50);
    }
}

void Mission26(TMissionHost& host) {
    if (InTarget(host, 0)) {
        host.Targets().ReachTarget(0);
        Succeed(host);
    }
}

// The free drive never ends; each bonus place tells a fact, the last added (fact 5) first.
void Mission28(TMissionHost& host) {
    if (Reached(host) != TTargetEngine::NoTarget) {
        host.ShowHint(BonusFact(Reached(host)));
    }
}

// The index is the mission number. Missions 2, 5 and 6 share TimedRouteRule; missions 7, 13, 16
// and 27 share RouteRule.
constexpr std::array<TMissionRule, LastMission + 1> MissionRuleTable{
    nullptr, // 0: the placeholder plays no mission
    Mission1,  TimedRouteRule, Mission3,  Mission4,  TimedRouteRule, TimedRouteRule, RouteRule,
    Mission8,  Mission9,       Mission10, Mission11, Mission12,      RouteRule,      Mission14,
    Mission15, RouteRule,      Mission17, Mission18, Mission19,      Mission20,      Mission21,
    Mission22, Mission23,      Mission24, Mission25, Mission26,      RouteRule,      Mission28,
};

// ---- set-up ------------------------------------------------------------------------------

void SetTraffic(TMissionHost& host, const TMissionSetup& row) {
    // Mission 18 applies both counts as given, without the Unset checks the other missions pass.
    if (row.Mission == 18) { // no traffic car may meet the mafia's first moves
        host.SetTrafficCars(row.TrafficCars);
        host.SetPedestrians(row.Pedestrians);
        return;
    }
    if (row.Pedestrians != Unset) {
        host.SetPedestrians(row.Pedestrians);
    }
    if (row.TrafficCars != Unset) {
        host.SetTrafficCars(row.TrafficCars);
    }
}

void SetTargets(TMissionHost& host, const TMissionSetup& row) {
    TTargetEngine& targets = host.Targets();
    // Clearing first keeps targets from an earlier mission from staying beside the new ones.
    targets.Clear();
    targets.SetMode(row.TargetMode);
    for (const TMissionTarget& target : TargetsOf(row.Mission)) {
        targets.AddTarget(target.Score, target.TimeBonus, float(target.X), float(target.Y));
    }
}

} // namespace

TMissionSetup StartingSetupOf(int mission) {
    // Falls back to mission 1's row. That row is fetched even when the mission has its own.
    return MissionSetupOf(mission).value_or(*MissionSetupOf(FirstMission));
}

TMissionRule MissionRuleOf(int mission) {
    // Numbers outside 0..28 get no rule; 0 finds the table's nullptr.
    if (mission < 0 || mission > LastMission) {
        return nullptr;
    }
    return MissionRuleTable[std::size_t(mission)];
}

void RunMissionRules(int mission, TMissionHost& host) {
    if (const TMissionRule rule = MissionRuleOf(mission)) {
        rule(host);
    }
}

void StepMission(int mission, TMissionHost& host) {
    // The car's position is read once, so both target updates see the same point.
    const float x = host.CarX(), y = host.CarY();
    host.Targets().Update(x, y);
    host.Targets().UpdateLocators(x, y);
    TPlayerData& player = host.Player();
    player.Tick();
    // An empty car's cargo damage is zeroed before the rules run, so their broken-cargo checks
    // cannot fire on an empty car.
    if (player.Load.Total() == 0) {
        host.CargoDamage() = 0;
    }
    RunMissionRules(mission, host);
}

void SetUpMission(int mission, TMissionHost& host) {
    host.Delivered() = 0;
    host.Player().Reset();
    host.RemoveMissionCars();
    host.SetPedestrians(StandardPedestrians);
    host.SetTrafficCars(StandardTrafficCars);
    host.SetWeather(0);
    const std::optional<TMissionSetup> found = MissionSetupOf(mission);
    if (!found) {
        return;
    }
    const TMissionSetup& row = *found;
    if (mission == LastMission) {
        host.SetCameraMode(TopView);
    }
    SetTraffic(host, row);
    if (mission == DirectorRaceMission) {
        host.StartDirectorRace();
    }
    if (row.Hour != Unset) {
        host.SetHour(row.Hour);
    }
    SetTargets(host, row);
    TPlayerData& player = host.Player();
    if (row.HudSymbols != Unset) {
        player.HudSymbols = row.HudSymbols;
    }
    // An Unset clock becomes 0 seconds.
    player.MissionTime = row.Clock == Unset ? 0.0f : float(row.Clock);
    if (row.CargoCounter != Unset) {
        player.Load.Counters.at(std::size_t(row.CargoCounter)) = row.CargoAmount;
    }
    // The car is created from the player's chosen model, after the targets and the load are in
    // place.
    host.CreateCar(player.Car, row.StartX, row.StartY, row.StartHeading);
    if (mission == FirstMission) {
        constexpr float FirstMissionFuel = 20; // the first job starts nearly empty
        // Fuel is set after the car is created, so it overrides whatever fuel CreateCar gave it.
        host.Fuel() = FirstMissionFuel;
    }
    if (row.Weather != Unset) {
        host.SetWeather(row.Weather);
    }
    host.PlayMusic(row.MusicOrder);
}

bool DirectorAtGoal(TMissionHost& host, float x, float y) {
    return host.Targets().IsInTarget(0, x, y);
}

void DirectorWins(TMissionHost& host) {
    // The goal is taken before the fail, so the player can no longer reach it.
    host.Targets().ReachTarget(0);
    Fail(host, msCannotBeatMe);
}

void FleeingPedestrianKnockedDown(int mission, TMissionHost& host) {
    // One target left means the passenger is on board; earlier knock-downs don't matter.
    if (mission == 14 && host.Targets().Count() == 1) {
        Fail(host, msRatherWalk);
    }
}

} // namespace kestrany
