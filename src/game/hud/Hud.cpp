#include "game/hud/Hud.h"

#include "game/PlayerData.h"
#include "world/Car.h"

namespace kestrany {

THudSnapshot TakeHudSnapshot(const TPlayerData& player, const TCar* car, bool atStation) {
    THudSnapshot snapshot;
    snapshot.Score = player.Score;
    snapshot.Symbols = player.HudSymbols;
    snapshot.MissionTime = player.MissionTime;
    snapshot.Load = player.Load.Total();
    snapshot.Capacity = player.Load.Capacity;
    snapshot.AtStation = atStation;
    if (car) {
        snapshot.Fuel = car->Fuel;
        snapshot.Damage = car->Damage;
        snapshot.CargoDamage = car->CargoDamage;
    }
    return snapshot;
}

void THud::Draw(const THudSnapshot&) {}

} // namespace kestrany
