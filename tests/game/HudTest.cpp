// The HUD draws from one snapshot of the player's state per frame: the player's values, the
// car's (none without a car) and the station prompt.
#include "game/hud/Hud.h"
#include "game/PlayerData.h"
#include "world/Car.h"
#include "world/VehicleTestRig.h"

#include <gtest/gtest.h>

namespace kestrany {
namespace {

TEST(HudTest, TheSnapshotTakesThePlayersAndTheCarsValues) {
    TPlayerData player(TProfileRecord::New(0, "Hud"));
    player.Score = 1234;
    player.HudSymbols = 0b001011;
    player.MissionTime = 42.5f;
    player.SelectCar(6);
    player.Load.Counters[3] = 2;
    player.Load.Counters[11] = 1;

    const THudSnapshot alone = TakeHudSnapshot(player, nullptr, true);
    EXPECT_EQ(alone.Score, 1234);
    EXPECT_EQ(alone.Symbols, 0b001011);
    EXPECT_EQ(alone.MissionTime, 42.5f);
    EXPECT_EQ(alone.Load, 3);
    EXPECT_EQ(alone.Capacity, player.Load.Capacity);
    EXPECT_TRUE(alone.AtStation);
    EXPECT_EQ(alone.Fuel, 0.0f) << "no car, no car values";

    test::TTestCarHost host;
    TCar car(host, test::MustangChassis(), test::MustangWheel(), test::MustangConfig());
    car.Fuel = 9.5f;
    car.Damage = 91;
    car.CargoDamage = 6;
    const THudSnapshot driving = TakeHudSnapshot(player, &car, false);
    EXPECT_EQ(driving.Fuel, 9.5f);
    EXPECT_EQ(driving.Damage, 91.0f);
    EXPECT_EQ(driving.CargoDamage, 6.0f);
    EXPECT_FALSE(driving.AtStation);
}

} // namespace
} // namespace kestrany
