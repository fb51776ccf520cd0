// The score notation: note names and chord symbols parse to the right pitches, bad tokens are
// refused, and a part lands in the pattern on the rows and channels the notation says.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <stdexcept>
#include <string_view>
#include <vector>

#include "audio/Composer.h"

namespace {

using datagen::Instrument;

// Note numbers count semitones from C0 = 1, so C4 is 4 * 12 + 0 + 1 = 49 and B7 is 7 * 12 + 11 + 1
// = 96. The refused tokens cover an empty token, an unknown letter, a lowercase letter, a missing
// or extra octave digit, and C8 and Cb0, which would give 97 and 0.
TEST(ScoreNotation, NotesParseToXmNumbers) {
    const std::pair<std::string_view, int> cases[] = {
        {"C4", 49}, {"A4", 58}, {"C#5", 62}, {"Db5", 62}, {"Bb3", 47}, {"B7", 96}, {"C0", 1},
    };
    for (const auto& [token, note] : cases)
        EXPECT_EQ(datagen::ParseNote(token), note) << token;
    for (std::string_view bad : {"", "H4", "C", "C8", "Cb0", "C#", "c4", "E44"})
        EXPECT_THROW(datagen::ParseNote(bad), std::invalid_argument) << bad;
}

// Root and Bass are pitch classes with C = 0; Bass equals Root unless a slash names another note,
// as in A/C#, which gives 9 and 1. Intervals are semitones above the root.
TEST(ScoreNotation, ChordSymbolsGiveRootBassAndIntervals) {
    struct Case {
        std::string_view Symbol;
        int Root, Bass;
        std::vector<int> Intervals;
    };
    const Case cases[] = {
        {"C", 0, 0, {0, 4, 7}},        {"Am", 9, 9, {0, 3, 7}},
        {"F#m7", 6, 6, {0, 3, 7, 10}}, {"Bbmaj7", 10, 10, {0, 4, 7, 11}},
        {"G/B", 7, 11, {0, 4, 7}},     {"A/C#", 9, 1, {0, 4, 7}},
        {"Dsus4", 2, 2, {0, 5, 7}},    {"E7", 4, 4, {0, 4, 7, 10}},
    };
    for (const Case& c : cases) {
        const datagen::Chord chord = datagen::ParseChord(c.Symbol);
        EXPECT_EQ(chord.Root, c.Root) << c.Symbol;
        EXPECT_EQ(chord.Bass, c.Bass) << c.Symbol;
        EXPECT_EQ(chord.Intervals, c.Intervals) << c.Symbol;
    }
    // After the slash only a bare note name is accepted, so C/E7 is refused, and a symbol with no
    // root such as m7 is refused too.
    for (std::string_view bad : {"", "H", "Cx", "C/", "C/H", "C/E7", "m7"})
        EXPECT_THROW(datagen::ParseChord(bad), std::invalid_argument) << bad;
}

// A one-part tune small enough to check cell by cell.
class ScoreFixture : public testing::Test {
protected:
    // The three strings are the kick, snare and hat rows of one 16-row bar, which the test expects
    // on channels 0, 1 and 2.
    datagen::Groove Beat{"x.......x.......", "....x.......x...", "x.x.x.x.x.x.x.x."};
    datagen::TuneSpec Tune{.Name = "test",
                           .Key = "C major",
                           .Bpm = 120,
                           .Melody = Instrument::SquareLead,
                           .Counter = Instrument::Bell,
                           .Bass = Instrument::RoundBass,
                           .Pad = Instrument::StringPad,
                           .Arp = Instrument::Pluck};

    // Part a fills 64 rows, so each of its four chord symbols covers 16 rows, and "F,G" splits the
    // last bar in two. Part b sets Bars to 2, giving 32 rows.
    void SetUp() override {
        Tune.Parts = {
            {.Name = "a",
             .Chords = "C G Am F,G",
             .Melody = "C5:4 r:4 ~:8 E5:48",
             .Bass = "R.......o.......",
             .Pad = "x...............",
             .Arp = "0...1...2...3...",
             .Drums = &Beat},
            {.Name = "b", .Bars = 2, .Chords = "C C", .Counter = "G4:32"},
        };
    }
};

TEST_F(ScoreFixture, PlacesEachVoiceOnItsRowsAndChannels) {
    // The melody lengths add up to the part: 4 + 4 + 8 + 48 = 64 rows. The rest puts a key-off on
    // row 4, the hold writes nothing, and E5 starts on row 16.
    const datagen::XmPattern p = datagen::BuildPattern(Tune, "a");
    ASSERT_EQ(p.Rows, 64);
    EXPECT_EQ(p.At(0, 8).Note, datagen::ParseNote("C5"));
    EXPECT_EQ(p.At(0, 8).Instrument, static_cast<uint8_t>(Instrument::SquareLead));
    EXPECT_EQ(p.At(4, 8).Note, datagen::XmKeyOff);
    EXPECT_EQ(p.At(8, 8).Note, 0) << "a hold writes nothing";
    EXPECT_EQ(p.At(16, 8).Note, datagen::ParseNote("E5"));

    // Bass R plays the chord root on row 0 and o plays it an octave up on row 8. Bar two (row 16)
    // plays the root of G, and row 56, which is 48 + 8 in the split bar, plays G3.
    EXPECT_EQ(p.At(0, 3).Note, datagen::ParseNote("C2"));
    EXPECT_EQ(p.At(8, 3).Note, datagen::ParseNote("C3"));
    EXPECT_EQ(p.At(16, 3).Note, datagen::ParseNote("G2"));
    EXPECT_EQ(p.At(56, 3).Note, datagen::ParseNote("G3")) << "second half of the split bar";

    // The pad strikes C E G within one octave, and again where the split bar changes chord.
    std::vector<int> pad;
    for (int v = 4; v <= 6; ++v)
        pad.push_back((p.At(0, v).Note - 1) % 12); // pitch class, C = 0
    std::sort(pad.begin(), pad.end());
    EXPECT_EQ(pad, (std::vector<int>{0, 4, 7}));
    EXPECT_NE(p.At(56, 4).Note, 0);

    EXPECT_EQ(p.At(12, 7).Note, datagen::ParseNote("C5")) << "arp index 3 is the octave";
    EXPECT_EQ(p.At(0, 0).Instrument, static_cast<uint8_t>(Instrument::Kick));
    EXPECT_EQ(p.At(4, 1).Instrument, static_cast<uint8_t>(Instrument::Snare));
    EXPECT_EQ(p.At(2, 2).Instrument, static_cast<uint8_t>(Instrument::ClosedHat));
    EXPECT_EQ(p.At(1, 2).Instrument, 0);

    // The control channel's row 0 carries a speed effect whose parameter equals the tune's Bpm of
    // 120.
    EXPECT_EQ(p.At(0, datagen::ControlChannel).Effect, datagen::XmEffectSpeed);
    EXPECT_EQ(p.At(0, datagen::ControlChannel).Param, 120);
}

TEST_F(ScoreFixture, JoinsPartsIntoOnePattern) {
    const datagen::XmPattern p = datagen::BuildPattern(Tune, "a+b");
    ASSERT_EQ(p.Rows, 96);
    // Part b begins at row 64, directly after part a's 64 rows.
    EXPECT_EQ(p.At(64, datagen::ControlChannel).Note, datagen::ParseNote("G4"));
    EXPECT_EQ(p.At(64, 8).Note, 0) << "part b has no melody";
}

TEST_F(ScoreFixture, RefusesScoresThatDoNotAddUp) {
    const std::vector<std::function<void(datagen::PartSpec&)>> breakages = {
        [](auto& part) { part.Melody = "C5:4 E5:4"; },      // shorter than the part
        [](auto& part) { part.Melody = "C5:60 E5:8"; },     // longer than the part
        [](auto& part) { part.Melody = "C5 E5:60"; },       // no length
        [](auto& part) { part.Chords = "C G Am"; },         // three chords for four bars
        [](auto& part) { part.Bass = "R......."; },         // a short bar template
        [](auto& part) { part.Bass = "R.......q......."; }, // unknown character
        [](auto& part) { part.Arp = "9..............."; },  // unknown character
    };
    // Each breakage edits a fresh copy of the fixture tune, so only one fault is tested at a time.
    for (size_t i = 0; i < breakages.size(); ++i) {
        datagen::TuneSpec tune = Tune;
        breakages[i](tune.Parts[0]);
        EXPECT_THROW(datagen::BuildPattern(tune, "a"), std::invalid_argument) << "breakage " << i;
    }
    EXPECT_THROW(datagen::BuildPattern(Tune, "a+missing"), std::invalid_argument);
    // Four copies of part a plus part b come to 4 * 64 + 32 = 288 rows, more than the 256 a
    // pattern may hold.
    EXPECT_THROW(datagen::BuildPattern(Tune, "a+a+a+a+b"), std::invalid_argument) << "> 256 rows";
}

} // namespace
