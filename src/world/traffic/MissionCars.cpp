/*
 * Gives the two mission cars their game reports after the usual traffic step. The boss car is set
 * inactive while the mission is younger than FreshMissionTicks; otherwise it adds its distance to
 * the player, capped at ChaseCap and 0 without a player car. The director car is set inactive when
 * the race is off, or once it reaches its goal and has reported DirectorWins.
 */
#include "world/traffic/MissionCars.h"

#include "world/traffic/AICarModels.h"
#include "world/traffic/TrafficHost.h"

#include <algorithm>
#include <cmath>

namespace kestrany {

TAIBossCar::TAIBossCar(TTrafficHost& host, const TOccupancy& road)
    : TAICar(host.Cars(), road, LoadAICarParts(TAIModel::Boss)), Game(host) {}

void TAIBossCar::PostUpdate() {
    TAICar::PostUpdate();
    if (Game.MissionTicks() < FreshMissionTicks) {
        Active = false;
        return;
    }
    float distance = 0;
    if (const TCar* player = Game.PlayerCar()) {
        distance = std::hypot(player->X - X, player->Y - Y);
    }
    Game.AddChaseDistance(std::min(distance, ChaseCap));
}

TAIDirectorCar::TAIDirectorCar(TTrafficHost& host, const TOccupancy& road)
    : TAICar(host.Cars(), road, LoadAICarParts(TAIModel::Director)), Game(host) {}

void TAIDirectorCar::PostUpdate() {
    TAICar::PostUpdate();
    if (!Game.DirectorRaceOn()) {
        Active = false;
        return;
    }
    if (Game.DirectorAtGoal(X, Y)) {
        Game.DirectorWins();
        Active = false;
    }
}

} // namespace kestrany
