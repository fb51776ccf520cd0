// The HUD's own sprites and rules without drawing: the symbol slots, the values and their
// warnings, the one-shot warnings, the hint's life and the pulsing ring of the city map.
#include "game/hud/Hud.h"
#include "game/hud/HudWarnings.h"

#include <gtest/gtest.h>

namespace kestrany {
namespace {

// One frame of a sprite: Animate, then CheckState. Every frame count in this file counts calls of
// this helper.
void Frame(TSprite& sprite) {
    sprite.Animate();
    sprite.CheckState();
}

TEST(HudSpritesTest, SymbolsFillSlotsFromTheTopRightInSymbolOrder) {
    struct Case {
        std::int32_t Symbols;
        std::vector<std::pair<int, int>> Slots; // symbol, X
    };
    // Symbols is a bit mask read from the lowest bit up. Each set bit takes the next slot, the
    // first at X 590 and each further one 50 to the left. 0b001011 sets bits 0, 1 and 3, so there
    // are three slots, at 590, 540 and 490. The all-set case shows that bit n is symbol n, and 0
    // gives no slots.
    for (const Case& c : {
             Case{0b001011, {{hsFuel, 590}, {hsDamage, 540}, {hsTargets, 490}}},
             Case{0b110000, {{hsLoad, 590}, {hsFragile, 540}}},
             Case{0b111111, {{0, 590}, {1, 540}, {2, 490}, {3, 440}, {4, 390}, {5, 340}}},
             Case{0, {}},
         }) {
        std::vector<std::pair<int, int>> slots;
        for (const TSymbolSlot& slot : SymbolSlots(c.Symbols)) {
            slots.emplace_back(slot.Symbol, slot.X);
        }
        EXPECT_EQ(slots, c.Slots) << c.Symbols;
    }
    // PlaceInSlot uses the same spacing, so slot 2 lands at 590 - 2 * 50 = 490, on the row at Y
    // 440.
    TSymbolSprite icon(1, hsTime);
    icon.PlaceInSlot(2);
    EXPECT_EQ(icon.X, 490);
    EXPECT_EQ(icon.Y, 440);
}

TEST(HudSpritesTest, SymbolValuesRoundToEvenAndWarnAtTheirLimits) {
    THudSnapshot s;
    // The value texts round half to even: Fuel 10.5 shows 10% and Damage 89.5 shows 90%. The time
    // keeps one decimal, so 4.96 shows 5.0.
    s.Fuel = 10.5f; // ties to even
    s.Damage = 89.5f;
    s.MissionTime = 4.96f;
    s.TargetsReached = 3;
    s.TargetsSet = 13;
    s.Load = 12;
    s.Capacity = 30;
    s.CargoDamage = 90;
    EXPECT_EQ(SymbolValueText(hsFuel, s), "10%");
    EXPECT_EQ(SymbolValueText(hsDamage, s), "90%");
    EXPECT_EQ(SymbolValueText(hsTime, s), "5.0");
    EXPECT_EQ(SymbolValueText(hsTargets, s), "3/13");
    EXPECT_EQ(SymbolValueText(hsLoad, s), "12/30");
    EXPECT_EQ(SymbolValueText(hsFragile, s), "90%");
    // Warnings look at the raw values, not the shown text. CargoDamage at 90 warns, so the limit
    // includes 90, while Damage 89.5 shows 90% and stays quiet.
    EXPECT_FALSE(SymbolWarns(hsFuel, s));
    EXPECT_FALSE(SymbolWarns(hsDamage, s)) << "89.5 is below 90, whatever it shows";
    EXPECT_TRUE(SymbolWarns(hsTime, s));
    EXPECT_FALSE(SymbolWarns(hsTargets, s));
    EXPECT_FALSE(SymbolWarns(hsLoad, s));
    EXPECT_TRUE(SymbolWarns(hsFragile, s));
    // Fuel exactly 10 warns where 10.5 did not, so the fuel limit includes 10.
    s.Fuel = 10;
    EXPECT_TRUE(SymbolWarns(hsFuel, s));
}

TEST(HudSpritesTest, AWarningFiresOnceWhenItsValueCrossesAndNotWhileItStays) {
    // Check compares this frame's values with those of the previous Check and returns a message
    // only for a value that has just crossed its limit. The braces hold Damage, CargoDamage, Fuel
    // and Load in that order.
    THudWarnings warnings;
    const TWarningValues full{0, 0, 10.5f, 0};
    EXPECT_TRUE(warnings.Check(full).empty());
    TWarningValues low = full;
    low.Fuel = 9.8f;
    // Fuel going from 10.5 to 9.8 crosses once, giving one msFuelLow.
    EXPECT_EQ(warnings.Check(low), std::vector<TMessage>{msFuelLow});
    for (int frame = 0; frame < 1000; ++frame) {
        ASSERT_TRUE(warnings.Check(low).empty()) << "staying at 9.8 warns no more, frame " << frame;
    }

    // Damage and cargo damage change only in a crash: the crossing is judged against the last
    // frame, not against the value before the last crash.
    TWarningValues crashed = low;
    crashed.Damage = 95;
    crashed.CargoDamage = 6;
    crashed.Load = 3;
    // Two crossings in one frame come back in one vector, msCarDamaged before msCargoWarning.
    EXPECT_EQ(warnings.Check(crashed), (std::vector<TMessage>{msCarDamaged, msCargoWarning}));
    for (int frame = 0; frame < 1000; ++frame) {
        ASSERT_TRUE(warnings.Check(crashed).empty()) << frame;
    }
}

TEST(HudSpritesTest, CargoWarnsOnlyWithCargoOnBoardAndANewCarStartsQuiet) {
    THudWarnings warnings;
    EXPECT_TRUE(warnings.Check({0, 0, 50, 0}).empty());
    EXPECT_TRUE(warnings.Check({0, 6, 50, 0}).empty()) << "an empty car has nothing to break";

    // After Restart, the first Check only takes its values as the starting point. Damage 95 and
    // fuel 5, though past their limits, stay silent, and the second call sees no change.
    warnings.Restart(); // a new car that starts with little fuel and heavy damage
    EXPECT_TRUE(warnings.Check({95, 0, 5, 0}).empty());
    EXPECT_TRUE(warnings.Check({95, 0, 5, 0}).empty());
}

// The hint's timing, frame by frame: ShowHint puts it at (20, -32). It comes down one pixel a
// frame to Y 15 by frame 47 and stands until frame 400. It goes back up to -32 by frame 447 and
// clears Active on frame 449.
TEST(HudSpritesTest, AHintSlidesInStaysAndLeavesAfter449Frames) {
    THintSprite hint(7);
    EXPECT_FALSE(hint.Active) << "listed only while a hint shows";
    hint.Active = true;
    hint.ShowHint({{"Your fule is getting low", "Dochází ti benzín!"}});
    EXPECT_EQ(hint.X, 20);
    EXPECT_EQ(hint.Y, -32);
    for (int i = 0; i < 47; ++i) {
        Frame(hint);
    }
    EXPECT_EQ(hint.Y, 15);
    for (int i = 47; i < 400; ++i) {
        Frame(hint);
    }
    EXPECT_EQ(hint.Y, 15);
    for (int i = 400; i < 447; ++i) {
        Frame(hint);
    }
    EXPECT_EQ(hint.Y, -32);
    Frame(hint);
    EXPECT_TRUE(hint.Active);
    Frame(hint);
    EXPECT_FALSE(hint.Active) << "gone after 449 frames";
}

TEST(HudSpritesTest, TheMapRingPulsesFromNothingWhileFading) {
    // SetCentre puts the ring's top left at the centre plus 90 in X and minus 54 in Y, less half
    // the ring's size: 8 before any frame, and 5 once Width is 10.
    TLocationSprite ring(9);
    ring.SetCentre(215, 315);
    EXPECT_EQ(ring.X, 215 - 8 + 90);
    EXPECT_EQ(ring.Y, 315 - 54 - 8);
    for (int i = 0; i < 10; ++i) {
        Frame(ring);
    }
    // Width grows one pixel a frame while Alpha falls four a frame. After 63 frames that gives
    // Width 63 and Alpha 255 - 252 = 3.
    EXPECT_EQ(ring.Width, 10);
    EXPECT_EQ(ring.Alpha, 255 - 40);
    EXPECT_EQ(ring.X, 215 - 5 + 90) << "stays centred on the car";
    for (int i = 10; i < 63; ++i) {
        Frame(ring);
    }
    EXPECT_EQ(ring.Width, 63);
    EXPECT_EQ(ring.Alpha, 3);
    // On frame 64 the pulse starts again from nothing: size 0 and full Alpha.
    Frame(ring);
    EXPECT_EQ(ring.Frames, 64);
    EXPECT_EQ(ring.Width, 0);
    EXPECT_EQ(ring.Height, 0);
    EXPECT_EQ(ring.Alpha, 255);
}

} // namespace
} // namespace kestrany
