// The two mission cars that follow curves loaded from files instead of lane loops: the mafia's
// black BMWs of mission 18 (four of them, spread along the boss curve, whose distances to the
// player add up to the chase) and the director's Mustang that races the player in mission 26.
// Neither loops: each stops at the end of its curve.
//
// A mission car leaves by clearing its Active flag in its PostUpdate (a mission restart, the end
// of the race); the traffic engine takes it off the vehicle list and frees it at its next
// update, never inside the vehicle pass.
#pragma once

#include "world/traffic/AICar.h"

namespace kestrany {

class TTrafficHost;

class TAIBossCar : public TAICar {
public:
    static constexpr int FreshMissionTicks = 100; // fewer ticks: a restarted mission
    static constexpr float ChaseCap = 20;         // the chase counts each car at most this far

    TAIBossCar(TTrafficHost& host, const TOccupancy& road);
    void PostUpdate() override; // leaves on a restart, else adds its distance to the chase

private:
    TTrafficHost& Game;
};

class TAIDirectorCar : public TAICar {
public:
    TAIDirectorCar(TTrafficHost& host, const TOccupancy& road);
    void PostUpdate() override; // leaves outside the race; wins on reaching the last target

private:
    TTrafficHost& Game;
};

} // namespace kestrany
