/*
 * Lays out every tune in one XM module, where each tune takes a contiguous run of order positions.
 * ComposeMusic walks the section table in order and appends each section's orders directly after
 * the previous section's, failing if any section does not start right where the last one ended.
 * For each order, ComposeSection builds a pattern from the tune's arrangement token, or reuses a
 * pattern already built for the same token. The last order of a section always gets its own
 * pattern with a jump back to the section's loop point, so playback stays inside that tune.
 */
#include "audio/MusicLayout.h"

#include <map>
#include <stdexcept>
#include <string>

#include "audio/Instruments.h"

namespace datagen {

const std::vector<MusicSection>& MusicSections() {
    // clang-format off
    static const std::vector<MusicSection> sections = {
        // use                      first last  loop  row  tune
        {"mission briefing",          0,    0,    0,   0,  BriefingTune},
        {"missions 1 6 10 19 20 25",  1,   27,    1,   0,  ErrandsTune},
        {"missions 4 11 15 23",      28,   69,   28,   0,  NightDriveTune},
        {"missions 7 21 24",         70,   87,   70,   0,  FunkTune},
        {"missions 3 16 27",         88,  102,   88,   0,  RockTune},
        {"missions 2 14 17 22",     103,  127,  103,   0,  AgainstClockTune},
        {"missions 5 8 12",         128,  160,  128,   0,  ChaseTune},
        {"intro story",             161,  177,  161,   0,  StoryTune},
        {"mission failed",          178,  178,  178,  32,  FailedTune},
        {"mission accomplished",    179,  180,  180,   0,  AccomplishedTune},
        {"missions 9 13 18 26 28",  181,  219,  181,   0,  CruisingTune},
        {"title screen",            220,  237,  220,   0,  TitleTune},
        {"outro story",             238,  249,  238,   0,  OutroTune},
    };
    // clang-format on
    return sections;
}

namespace {

[[noreturn]] void Fail(const std::string& what) {
    throw std::invalid_argument("music: " + what);
}

// Dxx reads its parameter as two decimal digits.
uint8_t BreakRow(int row) {
    // Row 32 becomes (3 << 4) | 2 = 0x32, so the hex digits read as the decimal row.
    return static_cast<uint8_t>((row / 10) << 4 | row % 10);
}

void AddLoopJump(XmPattern& pattern, const MusicSection& section) {
    // The jump goes on the last row of the pattern, so the whole pattern plays before control
    // returns to LoopOrder.
    XmCell& jump = pattern.At(pattern.Rows - 1, ControlChannel);
    jump.Effect = XmEffectPositionJump;
    jump.Param = static_cast<uint8_t>(section.LoopOrder);
    if (section.LoopRow > 0) {
        // The break that selects the landing row needs a second effect cell on the same row; it
        // uses the channel left of ControlChannel.
        XmCell& row = pattern.At(pattern.Rows - 1, ControlChannel - 1);
        if (row.Effect)
            Fail("no free effect column for the loop row");
        row.Effect = XmEffectPatternBreak;
        row.Param = BreakRow(section.LoopRow);
    }
}

void ComposeSection(XmModule& module, const MusicSection& section) {
    const TuneSpec tune = section.Tune();
    const auto tokens = ArrangementTokens(tune);
    const int orders = section.LastOrder - section.FirstOrder + 1;
    if (static_cast<int>(tokens.size()) != orders)
        Fail(std::string(tune.Name) + " has " + std::to_string(tokens.size()) +
             " orders for a section of " + std::to_string(orders));
    if (section.LoopRow > 63)
        Fail("a loop can only land on rows 0..63");

    std::map<std::string, uint8_t> built;
    for (size_t i = 0; i < tokens.size(); ++i) {
        const bool last = static_cast<int>(i) + 1 == orders;
        // The last order is never reused and never recorded, because it carries the loop jump and
        // a shared copy would make earlier plays of the same token jump too.
        if (!last && built.count(tokens[i])) {
            module.Orders.push_back(built[tokens[i]]);
            continue;
        }
        XmPattern pattern = BuildPattern(tune, tokens[i]);
        if (last)
            AddLoopJump(pattern, section);
        // Pattern indices are stored as uint8_t in Orders, so index 256 and above cannot be
        // stored.
        if (module.Patterns.size() >= 256)
            Fail("more than 256 patterns");
        const auto index = static_cast<uint8_t>(module.Patterns.size());
        module.Patterns.push_back(std::move(pattern));
        module.Orders.push_back(index);
        if (!last)
            built[tokens[i]] = index;
    }
}

} // namespace

XmModule ComposeMusic(Random& rng) {
    XmModule module;
    module.Name = "Kestrany";
    module.Channels = MusicChannels;
    module.Instruments = MakeInstruments(rng);
    for (const MusicSection& section : MusicSections()) {
        if (section.FirstOrder != static_cast<int>(module.Orders.size()))
            Fail("sections must follow each other without gaps");
        ComposeSection(module, section);
    }
    // The module starts at the first section's tempo, which is the briefing tune.
    module.DefaultBpm = MusicSections().front().Tune().Bpm;
    return module;
}

} // namespace datagen
