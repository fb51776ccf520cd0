// The player's state during a game, built from a profile record.
#include "game/PlayerData.h"

#include <gtest/gtest.h>

namespace kestrany {
namespace {

// The values are all different from one another, so a field copied into the wrong member fails an
// expectation.
TProfileRecord SampleRecord() {
    TProfileRecord record = TProfileRecord::New(2, "racer");
    record.Face = 11;
    record.Mission = 9;
    record.BankedScore = 400;
    record.Score = 450;
    return record;
}

TEST(PlayerDataTest, TakesItsFieldsFromTheRecord) {
    const TPlayerData player(SampleRecord());
    EXPECT_EQ(player.Mission, 9);
    EXPECT_EQ(player.Score, 450);
    EXPECT_EQ(player.BankedScore, 400);
    EXPECT_EQ(player.Face, 11);
    EXPECT_EQ(player.Nick, "racer");
    // The car is not taken from the record: it starts at 0 until SelectCar is called.
    EXPECT_EQ(player.Car, 0);
    EXPECT_EQ(player.Record, SampleRecord());
}

// Each tick takes 0.01 s off the clock (1.0 becomes 0.99), and a step that would go below zero
// stops at 0. A clock that is already negative stays as it is. Ticks counts every call either way.
TEST(PlayerDataTest, TickCountsDownTheClockAndStopsAtZero) {
    struct Case {
        float Start;
        float After;
    };
    for (const Case& c : {Case{1.0f, 0.99f}, Case{0.005f, 0.0f}, Case{0.01f, 0.0f},
                          Case{0.0f, 0.0f}, Case{-2.0f, -2.0f}}) {
        SCOPED_TRACE(c.Start);
        TPlayerData player(SampleRecord());
        player.MissionTime = c.Start;
        player.Tick();
        EXPECT_FLOAT_EQ(player.MissionTime, c.After);
        EXPECT_EQ(player.Ticks, 1);
    }
}

TEST(PlayerDataTest, ResetEmptiesTheCarButKeepsItsCapacity) {
    TPlayerData player(SampleRecord());
    player.SelectCar(5); // the Avia
    EXPECT_EQ(player.Car, 5);
    EXPECT_EQ(player.Load.Capacity, 55);
    player.Load.Counters.at(0) = 4;
    player.Load.Counters.at(11) = 6;
    EXPECT_EQ(player.Load.Total(), 10);
    player.MissionTime = 30;
    player.Ticks = 77;
    player.ChaseDistance = 12;
    player.HudSymbols = 0b101;
    player.ResultMessage = TLanguageString{{"Time is up!", "Čas vypršel!"}};

    // Reset empties the load, clock, tick count and chase distance. It keeps the car's capacity
    // and the HUD symbols, and puts back the default result message in both languages.
    player.Reset();
    EXPECT_EQ(player.Load.Total(), 0);
    EXPECT_EQ(player.Load.Capacity, 55);
    EXPECT_EQ(player.MissionTime, 0);
    EXPECT_EQ(player.Ticks, 0);
    EXPECT_EQ(player.ChaseDistance, 0);
    EXPECT_EQ(player.HudSymbols, 0b101);
    EXPECT_EQ(player.ResultMessage[0], "Better luck next time");
    EXPECT_EQ(player.ResultMessage[1], "Snad to příště vyjde!");
}

TEST(PlayerDataTest, ScoreTimeAndHandBack) {
    TPlayerData player(SampleRecord());
    // Negative points are allowed: 450 + 100 - 25 = 525. The clock starts at 0 here, so 180 - 30
    // gives 150.
    player.AddScore(100);
    player.AddScore(-25);
    EXPECT_EQ(player.Score, 525);
    player.AddTime(180);
    player.AddTime(-30);
    EXPECT_FLOAT_EQ(player.MissionTime, 150);

    player.Mission = 10;
    player.BankedScore = 525;
    TProfileRecord record = SampleRecord();
    record.Face = 3;
    player.CopyProgressTo(record);
    EXPECT_EQ(record.Mission, 10);
    EXPECT_EQ(record.BankedScore, 525);
    EXPECT_EQ(record.Score, 525);
    EXPECT_EQ(record.Face, 3); // only progress goes back
    EXPECT_EQ(record.Nick, "racer");
}

TEST(PlayerDataTest, CarOutsideTheTableIsARangeError) {
    TPlayerData player(SampleRecord());
    player.SelectCar(3);
    // The failed selection leaves the previous car and its capacity of 99 in place. The load has
    // 12 counters, 0 to 11.
    EXPECT_THROW(player.SelectCar(8), std::out_of_range);
    EXPECT_EQ(player.Car, 3);
    EXPECT_EQ(player.Load.Capacity, 99);
    EXPECT_THROW(player.Load.Counters.at(12), std::out_of_range);
}

} // namespace
} // namespace kestrany
