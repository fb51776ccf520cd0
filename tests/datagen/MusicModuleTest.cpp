// The generated music module as the game plays it: libopenmpt loads it, every order the game
// jumps to starts its own tune, a tune played for minutes never leaves its section, and the
// story pages find the rows they turn on.
#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "audio/MusicLayout.h"

namespace {

struct ModuleDeleter {
    void operator()(openmpt_module* m) const { openmpt_module_destroy(m); }
};
using Module = std::unique_ptr<openmpt_module, ModuleDeleter>;

Module LoadGeneratedModule() {
    std::ifstream file(std::string(KESTRANY_TEST_DATA) + "/music/music.xm", std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(file)), {});
    return Module(openmpt_module_create_from_memory2(bytes.data(), bytes.size(), nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr));
}

// The orders the game jumps to, each with the last order its tune may reach before looping
// (the order before the next jump target; the outro runs to the end of the module).
struct JumpTarget {
    const char* Use;
    int First;
    int Last;
};

constexpr JumpTarget GameJumpTargets[] = {
    {"briefing", 0, 0},           {"mission tune", 1, 27},
    {"mission tune", 28, 69},     {"mission tune", 70, 87},
    {"mission tune", 88, 102},    {"mission tune", 103, 127},
    {"mission tune", 128, 160},   {"intro story", 161, 177},
    {"mission failed", 178, 178}, {"mission accomplished", 179, 180},
    {"mission tune", 181, 219},   {"title", 220, 237},
    {"outro", 238, -1},
};

// Rows the story pages turn on: row 38 of these orders.
constexpr int IntroPageTurns[] = {164, 168, 172, 175};
constexpr int OutroPageTurns[] = {241, 245};
constexpr int PageTurnRow = 38;

class MusicModule : public testing::Test {
protected:
    void SetUp() override {
        Mod = LoadGeneratedModule();
        ASSERT_TRUE(Mod) << "music/music.xm does not load";
        Orders = openmpt_module_get_num_orders(Mod.get());
    }

    int LastOrderOf(const JumpTarget& t) const { return t.Last < 0 ? Orders - 1 : t.Last; }

    // Plays from `order` for `seconds` as the game would (looping), polling the position
    // every 10 ms like the game's frame loop; returns every (order, row) seen.
    std::set<std::pair<int, int>> PlayFrom(int order, double seconds) {
        openmpt_module_set_repeat_count(Mod.get(), -1);
        openmpt_module_set_position_order_row(Mod.get(), order, 0);
        constexpr int rate = 8000, chunk = rate / 100;
        std::set<std::pair<int, int>> seen;
        float buffer[chunk];
        for (int done = 0; done < seconds * rate; done += chunk) {
            if (openmpt_module_read_float_mono(Mod.get(), rate, chunk, buffer) == 0)
                break;
            seen.insert({openmpt_module_get_current_order(Mod.get()),
                         openmpt_module_get_current_row(Mod.get())});
        }
        return seen;
    }

    // The first `seconds` of music after a jump to `order`, mono at 8 kHz.
    std::vector<float> Render(int order, double seconds) {
        openmpt_module_set_repeat_count(Mod.get(), -1);
        openmpt_module_set_position_order_row(Mod.get(), order, 0);
        std::vector<float> sound(static_cast<size_t>(seconds * RenderRate));
        sound.resize(
            openmpt_module_read_float_mono(Mod.get(), RenderRate, sound.size(), sound.data()));
        return sound;
    }

    // Loudness (RMS) of the music between two moments after a jump to `order`.
    double Loudness(int order, double from, double to) {
        const std::vector<float> sound = Render(order, to);
        double sum = 0;
        size_t count = 0;
        for (size_t i = static_cast<size_t>(from * RenderRate); i < sound.size(); ++i, ++count)
            sum += sound[i] * sound[i];
        return count ? std::sqrt(sum / count) : 0.0;
    }

    static constexpr int RenderRate = 8000;
    Module Mod;
    int Orders = 0;
};

TEST_F(MusicModule, HasAnOrderForEveryJumpTheGameMakes) {
    EXPECT_GE(Orders, 246);
    EXPECT_LE(Orders, 256);
}

TEST_F(MusicModule, EachJumpTargetStartsATuneOfItsOwn) {
    // A section's opening pattern is never heard anywhere else in the module.
    for (const JumpTarget& target : GameJumpTargets) {
        const int opening = openmpt_module_get_order_pattern(Mod.get(), target.First);
        for (int order = 0; order < Orders; ++order) {
            const bool inside = order >= target.First && order <= LastOrderOf(target);
            if (inside)
                continue;
            EXPECT_NE(openmpt_module_get_order_pattern(Mod.get(), order), opening)
                << target.Use << " at " << target.First << " shares its opening with order "
                << order;
        }
    }
}

TEST_F(MusicModule, EachJumpTargetPlaysThePatternComposedForIt) {
    datagen::Random rng(1);
    const datagen::XmModule composed = datagen::ComposeMusic(rng);
    ASSERT_EQ(static_cast<int>(composed.Orders.size()), Orders);
    for (const JumpTarget& target : GameJumpTargets) {
        const int pattern = openmpt_module_get_order_pattern(Mod.get(), target.First);
        const datagen::XmPattern& expected = composed.Patterns[composed.Orders[target.First]];
        ASSERT_EQ(openmpt_module_get_pattern_num_rows(Mod.get(), pattern), expected.Rows);
        int differences = 0;
        for (int row = 0; row < expected.Rows; ++row)
            for (int channel = 0; channel < expected.Channels; ++channel)
                if (openmpt_module_get_pattern_row_channel_command(
                        Mod.get(), pattern, row, channel, OPENMPT_MODULE_COMMAND_INSTRUMENT) !=
                    expected.At(row, channel).Instrument)
                    ++differences;
        EXPECT_EQ(differences, 0) << target.Use << " at order " << target.First;
    }
}

TEST_F(MusicModule, NoTuneLeavesItsSectionInThreeMinutes) {
    for (const JumpTarget& target : GameJumpTargets) {
        const auto seen = PlayFrom(target.First, 180.0);
        ASSERT_FALSE(seen.empty()) << target.Use << " at " << target.First << " plays nothing";
        for (const auto& [order, row] : seen) {
            EXPECT_GE(order, target.First) << target.Use << " at " << target.First;
            EXPECT_LE(order, LastOrderOf(target)) << target.Use << " at " << target.First;
        }
    }
}

TEST_F(MusicModule, NoTuneComesNearFullScale) {
    for (const JumpTarget& target : GameJumpTargets) {
        float peak = 0;
        for (float v : Render(target.First, 90.0))
            peak = std::max(peak, std::abs(v));
        EXPECT_LT(peak, 0.7f) << target.Use << " at " << target.First; // 3 dB of headroom
        EXPECT_GT(peak, 0.05f) << target.Use << " at " << target.First << " is nearly silent";
    }
}

TEST_F(MusicModule, JinglesSettleOnAQuieterLoop) {
    for (int jingle : {178, 179}) {
        const double opening = Loudness(jingle, 0.0, 3.0);
        const double settled = Loudness(jingle, 15.0, 45.0);
        EXPECT_GT(settled, 0.0) << "the loop after the jingle at " << jingle << " is silent";
        EXPECT_LT(settled, 0.8 * opening) << "jingle at " << jingle;
    }
}

TEST_F(MusicModule, StoryPagesFindTheirTurningRows) {
    const std::pair<int, std::vector<int>> stories[] = {
        {161, {std::begin(IntroPageTurns), std::end(IntroPageTurns)}},
        {238, {std::begin(OutroPageTurns), std::end(OutroPageTurns)}},
    };
    for (const auto& [start, turns] : stories) {
        for (int order : turns)
            EXPECT_GT(openmpt_module_get_pattern_num_rows(
                          Mod.get(), openmpt_module_get_order_pattern(Mod.get(), order)),
                      PageTurnRow);
        const auto seen = PlayFrom(start, 200.0);
        for (int order : turns)
            EXPECT_TRUE(seen.count({order, PageTurnRow}))
                << "row " << PageTurnRow << " of order " << order << " never heard from " << start;
    }
    // The intro story keeps going after its last page turn before it loops.
    const auto intro = PlayFrom(161, 200.0);
    EXPECT_TRUE(intro.count({177, 0}));
}

} // namespace
