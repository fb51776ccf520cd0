/*
 * Builds each piece of game music as a TuneSpec from a no-argument function, the signature that
 * MusicSection's Tune pointer holds. Each builder sets key, tempo and five instruments, optionally
 * six Levels and an ArpOctave, then lists named Parts and an Arrangement string that names those
 * parts in playing order. A part gives space-separated chord entries, Melody and Counter lines of
 * name:length tokens, sixteen-character bass, pad and arp patterns, and a pointer to one of the
 * file-local Groove drum patterns, which several tunes share. ComposeMusic turns the spec into
 * module patterns and throws std::invalid_argument when the arrangement does not fit the tune's
 * section.
 */
#include "audio/Tunes.h"

namespace datagen {

namespace {

using I = Instrument;

// clang-format off
//                       |   .   .   .   |   (one bar, sixteenths)
const Groove Pop{       "x.......x.x.....", "....x.......x...", "x.x.x.x.x.x.x.x.",
                        "x.......x.x.....", "....x.......xoxX", "x.x.x.x.x.x.O..."};
// Every Groove string is sixteen characters, one per sixteenth of a bar; Dance's first string puts
// a mark on every fourth step.
const Groove Dance{     "x...x...x...x...", "....x.......x...", "..O...O...O...O.",
                        "x...x...x...x.x.", "....x.....x.xxXX", "..O...O...O....."};
// HalfTime's second string has a single mark, at step nine, where Pop and Dance have two, at steps
// five and thirteen.
const Groove HalfTime{  "x.........x.....", "........X.......", "x.x.x.x.x.x.x.x.",
                        "x.........x..x..", "........X...o.x.", "x.x.x.x.x.x.O..."};
const Groove Funk{      "x..x......x..x..", "....X..o.o..X..o", "xoxoxoxoxoxoxoxo",
                        "x..x......x.....", "....X..o.o..XxXX", "xoxoxoxoxoxo...."};
const Groove Rock{      "x.x.....x.x.....", "....X.......X...", "x.x.x.x.x.x.x.x.",
                        "x.x.....x.......", "....X.....xxXXXX", "x.x.x.x.x.x....."};
const Groove Urgent{    "x..x..x...x..x..", "....X.......X...", "xxxxXxxxxxxxXxxx",
                        "x..x..x...x..x..", "....X.....X.XXXX", "xxxxXxxxxxxx...."};
// Shuffle, Soft and Brushes are built from three strings and the rest from six, so a Groove
// accepts either size.
const Groove Shuffle{   "x.....x...x.....", "....x.......x..o", "x..x..x.xx..x..x"};
const Groove Soft{      "x.........x.....", "....o.......o...", "..o...o...o...o."};
const Groove Brushes{   "x...............", "........o.......", "o.o.o.o.o.o.o.o."};
// In the six-string grooves, strings four to six vary strings one to three, mostly in the last few
// steps; March's sixth string is all dots.
const Groove March{     "x.......x.......", "x.o.x.o.x.o.xoxo", "....x.......x...",
                        "x...x...x...x...", "XoXoXoXoXxXxXXXX", "................"};
// clang-format on

} // namespace

// In every part here the note lines add up to 64 against four chord entries, e.g. A's melody
// 4+4+6+2+8+8+4+4+6+2+12+4 = 64, sixteen per chord, the same as one 16-step bar.
TuneSpec BriefingTune() {
    TuneSpec t{.Name = "briefing",
               .Key = "F major",
               .Bpm = 92,
               .Melody = I::Pluck,
               .Counter = I::Bell,
               .Bass = I::RoundBass,
               .Pad = I::Keys,
               .Arp = I::Bell};
    // Every tune in the file that sets Levels gives six values; parts can also carry their own
    // Level, as FailedTune and AccomplishedTune show.
    t.Levels = {44, 26, 46, 34, 18, 40};
    t.Parts = {
        {.Name = "A",
         .Chords = "Fmaj7 Am7 Bbmaj7 C",
         .Melody = "A4:4 C5:4 E5:6 D5:2 C5:8 A4:8 D5:4 F5:4 A5:6 G5:2 E5:12 r:4",
         .Bass = "R.......5...R...",
         .Pad = "x.....x...x.....",
         .Drums = &Soft},
        {.Name = "B",
         .Chords = "Dm7 Gm7 Bbmaj7 C",
         .Melody = "F5:4 E5:4 D5:4 C5:4 Bb4:8 D5:8 A4:4 C5:4 F5:8 E5:8 G5:8",
         .Bass = "R.......5...R.o.",
         .Pad = "x.....x...x.....",
         .Drums = &Soft},
        {.Name = "C",
         .Chords = "Gm7 C Fmaj7 Dm7",
         .Counter = "D5:16 E5:16 C5:16 A4:16",
         .Bass = "R.......5...R...",
         .Pad = "x.....x...x.....",
         .Arp = "0...2...1...3...",
         .Drums = &Soft},
    };
    // Parts are joined with '+' here and in FailedTune rather than spaces; B appears twice, so
    // four parts play.
    t.Arrangement = "A+B+C+B";
    return t;
}

// Seven parts; brk is the only one without Drums, and it carries its line in Counter while Melody
// is left empty.
TuneSpec ErrandsTune() {
    TuneSpec t{.Name = "errands",
               .Key = "G major",
               .Bpm = 132,
               .Melody = I::SquareLead,
               .Counter = I::Keys,
               .Bass = I::SynthBass,
               .Pad = I::StringPad,
               .Arp = I::Pluck};
    // ArpOctave is set here and in AgainstClockTune and AccomplishedTune only; no Levels are
    // assigned in this tune, so TuneSpec's default levels apply.
    t.ArpOctave = 5;
    // Shared by vA and vB through one pointer, so editing it changes both verses.
    const char* verseBass = "R.R.o.R.R.R.o.R.";
    // ch2 repeats ch with a new ending in melody, counter and last chord entry, and the
    // arrangement always plays ch2 right after ch.
    t.Parts = {
        {.Name = "in",
         .Chords = "G D Em C",
         .Bass = "R...R...R...R...",
         .Arp = "0.1.2.1.0.1.2.1.",
         .Drums = &Pop},
        {.Name = "vA",
         .Chords = "G D Em D",
         .Melody = "B4:2 D5:2 D5:2 B4:2 D5:4 E5:4 D5:2 B4:2 A4:4 r:8 "
                   "B4:2 D5:2 D5:2 B4:2 E5:4 G5:4 F#5:4 E5:2 D5:2 ~:8",
         .Bass = verseBass,
         .Arp = "0.1.2.1.0.1.2.1.",
         .Drums = &Pop},
        {.Name = "vB",
         .Chords = "C D G D,G",
         .Melody = "C5:2 E5:2 E5:2 C5:2 E5:4 G5:4 F#5:2 D5:2 A4:4 r:8 "
                   "B4:2 D5:2 G5:4 F#5:2 E5:2 D5:4 B4:4 A4:4 G4:8",
         .Bass = verseBass,
         .Pad = "x...............",
         .Arp = "0.1.2.1.0.1.2.1.",
         .Drums = &Pop},
        {.Name = "ch",
         .Chords = "Em C G D",
         .Melody = "G5:4 F#5:2 E5:2 ~:4 B4:4 C5:2 E5:2 G5:4 E5:4 D5:4 "
                   "D5:4 B4:2 G4:2 ~:4 D5:4 F#5:4 A5:4 F#5:4 D5:4",
         .Counter = "B4:16 C5:16 B4:16 A4:16",
         .Bass = "R.R.R.R.o.o.R.R.",
         .Pad = "x...............",
         .Arp = "0.1.2.3.2.1.2.1.",
         .Drums = &Pop},
        {.Name = "ch2",
         .Chords = "Em C G D,G",
         .Melody = "G5:4 F#5:2 E5:2 ~:4 B4:4 C5:2 E5:2 G5:4 E5:4 D5:4 "
                   "D5:4 B4:2 G4:2 ~:4 D5:4 E5:4 F#5:4 G5:8",
         .Counter = "B4:16 C5:16 B4:16 A4:8 B4:8",
         .Bass = "R.R.R.R.o.o.R.R.",
         .Pad = "x...............",
         .Arp = "0.1.2.3.2.1.2.1.",
         .Drums = &Pop},
        {.Name = "brk",
         .Chords = "Am7 D Bm7 Em",
         .Counter = "E5:8 C5:8 F#5:8 D5:8 F#5:8 D5:8 G5:8 E5:8",
         .Bass = "R.......R.......",
         .Pad = "x...............",
         .Arp = "0.1.2.3.0.1.2.3."},
        {.Name = "brk2",
         .Chords = "Am7 D C D",
         .Counter = "E5:8 C5:8 F#5:8 A5:8 G5:8 E5:8 F#5:4 A5:4 D6:8",
         .Bass = "R.......R...R.R.",
         .Pad = "x...............",
         .Arp = "0.1.2.3.0.1.2.3.",
         .Drums = &Pop},
    };
    // 27 entries from seven parts; ComposeMusic throws std::invalid_argument when an arrangement
    // does not fit its section, so added entries need room in the orders that section spans.
    t.Arrangement = "in vA vB vA vB ch ch2 brk vA vB ch ch2 in vA vB vA vB ch ch2 brk brk2 "
                    "ch ch2 ch ch2 in in";
    return t;
}

// in carries only chords, pad and arp, and in2 adds the shared bass and HalfTime drums; the
// arrangement opens with that pair.
TuneSpec NightDriveTune() {
    TuneSpec t{.Name = "night drive",
               .Key = "D minor",
               .Bpm = 100,
               .Melody = I::SquareLead,
               .Counter = I::Keys,
               .Bass = I::RoundBass,
               .Pad = I::StringPad,
               .Arp = I::Pluck};
    t.Levels = {42, 30, 52, 32, 30, 50};
    const char* bass = "R.......R...5...";
    // Every part uses this arp except C, whose own pattern reaches index 4.
    const char* arp = "0.1.2.1.3.1.2.1.";
    t.Parts = {
        {.Name = "in", .Chords = "Dm Bb F C", .Pad = "x...............", .Arp = arp},
        {.Name = "in2",
         .Chords = "Dm Bb F C",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &HalfTime},
        {.Name = "A",
         .Chords = "Dm Bb F C",
         .Melody = "A4:8 D5:8 F5:6 E5:2 D5:8 C5:8 F5:8 E5:12 r:4",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &HalfTime},
        {.Name = "A2",
         .Chords = "Dm Bb F C",
         .Melody = "A4:8 D5:8 F5:6 E5:2 D5:8 C5:8 F5:8 G5:12 r:4",
         .Counter = "F4:16 F4:16 A4:16 G4:16",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &HalfTime},
        {.Name = "B",
         .Chords = "Gm Bb Dm A",
         .Melody = "G5:8 F5:4 D5:4 F5:6 G5:2 F5:8 D5:4 E5:4 F5:4 A5:4 C#5:12 r:4",
         .Counter = "D4:16 F4:16 A4:16 E4:16",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &HalfTime},
        {.Name = "C",
         .Chords = "Bb C Dm Dm",
         .Counter = "F5:16 E5:16 D5:8 F5:8 A5:16",
         .Bass = "R.......R.R.5...",
         .Pad = "x...............",
         .Arp = "0.1.2.3.4.3.2.1.",
         .Drums = &HalfTime},
    };
    // 42 entries, the longest arrangement in the file.
    t.Arrangement = "in in2 A A2 B B in2 A A2 B B C C A A2 B B in in2 A A2 B B C C A A2 B B "
                    "in2 A A2 B B C C in in2 A2 B C C";
    return t;
}

// The parts share bass, and every part except in also uses stabs as its pad pattern; br swaps the
// melody for a counter line of short notes and rests.
TuneSpec FunkTune() {
    TuneSpec t{.Name = "funk",
               .Key = "E minor",
               .Bpm = 112,
               .Melody = I::BrassLead,
               .Counter = I::SquareLead,
               .Bass = I::SynthBass,
               .Pad = I::Keys,
               .Arp = I::Pluck};
    t.Levels = {44, 30, 52, 36, 24, 54};
    const char* bass = "R..R..o.R.5.7.R.";
    const char* stabs = "..x...x...x..x..";
    t.Parts = {
        {.Name = "in", .Chords = "Em7 A7 Em7 A7", .Bass = bass, .Drums = &Funk},
        {.Name = "A",
         .Chords = "Em7 A7 Em7 A7",
         .Melody = "E5:2 r:2 G5:2 A5:2 r:2 G5:2 E5:4 D5:2 E5:2 r:12 "
                   "E5:2 r:2 G5:2 A5:2 r:2 B5:2 A5:4 G5:2 E5:2 r:12",
         .Bass = bass,
         .Pad = stabs,
         .Drums = &Funk},
        {.Name = "B",
         .Chords = "Cmaj7 B7 Em7 Em7",
         .Melody = "C6:4 B5:4 A5:4 G5:4 F#5:8 D#5:8 E5:4 G5:4 B5:4 E6:4 D6:2 B5:2 G5:4 r:8",
         .Bass = bass,
         .Pad = stabs,
         .Arp = "0.2.1.3.0.2.1.3.",
         .Drums = &Funk},
        {.Name = "br",
         .Chords = "Em7 A7 Em7 A7",
         .Counter = "B4:2 r:6 D5:2 r:6 B4:2 r:2 D5:2 E5:2 r:8 B4:2 r:6 D5:2 r:6 "
                    "G5:4 F#5:4 E5:8",
         .Bass = bass,
         .Pad = stabs,
         .Drums = &Funk},
    };
    // 18 entries, opening and closing with in.
    t.Arrangement = "in A A B A A B br br A A B A A B A B in";
    return t;
}

// All four parts share the same evenly spaced bass; in has no pad, and of the three melody parts
// only B has an arp.
TuneSpec RockTune() {
    TuneSpec t{.Name = "rock",
               .Key = "A minor",
               .Bpm = 144,
               .Melody = I::BrassLead,
               .Counter = I::SquareLead,
               .Bass = I::SynthBass,
               .Pad = I::StringPad,
               .Arp = I::Pluck};
    t.Levels = {46, 30, 52, 30, 26, 58};
    const char* bass = "R.R.R.R.R.R.R.R.";
    // B's melody counts its ~ entry like any note: (4+4+4+4) + (4+4+8) + (4+2+2+8) + (4+4+8) = 64.
    t.Parts = {
        {.Name = "in",
         .Chords = "Am G F G",
         .Bass = bass,
         .Arp = "0.0.2.0.1.0.2.0.",
         .Drums = &Rock},
        {.Name = "A",
         .Chords = "Am G F G",
         .Melody = "A4:4 C5:4 E5:4 D5:2 C5:2 B4:4 D5:4 G5:8 A5:4 G5:4 F5:4 E5:2 D5:2 D5:8 r:8",
         .Bass = bass,
         .Pad = "x...............",
         .Drums = &Rock},
        {.Name = "B",
         .Chords = "F G Am Am",
         .Melody = "F5:4 A5:4 C6:4 A5:4 G5:4 B5:4 D6:8 C6:4 B5:2 A5:2 ~:8 E5:4 G5:4 A5:8",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = "0.1.2.1.0.1.2.1.",
         .Drums = &Rock},
        {.Name = "C",
         .Chords = "C G Dm E",
         .Melody = "C6:8 G5:8 B5:8 G5:8 A5:4 F5:4 D5:4 F5:4 G#5:8 E5:8",
         .Counter = "E5:16 D5:16 F5:16 E5:8 D5:8",
         .Bass = bass,
         .Pad = "x...............",
         .Drums = &Rock},
    };
    // 15 entries, opening and closing with in.
    t.Arrangement = "in A A B A B C C A A B C A B in";
    return t;
}

// At 150 bpm this is the fastest tempo in the file, with Urgent drums in every part.
TuneSpec AgainstClockTune() {
    TuneSpec t{.Name = "against the clock",
               .Key = "C minor",
               .Bpm = 150,
               .Melody = I::SquareLead,
               .Counter = I::BrassLead,
               .Bass = I::SynthBass,
               .Pad = I::StringPad,
               .Arp = I::Pluck};
    t.Levels = {44, 32, 52, 26, 30, 54};
    t.ArpOctave = 5;
    // The bass is shared by all four parts, and the arp by all except C.
    const char* bass = "R.RR.RR.R.RR.R.o";
    const char* arp = "0.2.1.2.0.2.1.2.";
    t.Parts = {
        {.Name = "in", .Chords = "Cm Cm Ab Bb", .Bass = bass, .Arp = arp, .Drums = &Urgent},
        {.Name = "A",
         .Chords = "Cm Cm Ab Bb",
         .Melody = "C5:2 C5:2 Eb5:2 C5:2 G5:4 F5:2 Eb5:2 D5:4 Eb5:4 C5:8 "
                   "C5:2 C5:2 Eb5:2 C5:2 Ab5:4 G5:2 F5:2 G5:8 D5:8",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &Urgent},
        {.Name = "B",
         .Chords = "Fm Ab G G",
         .Melody = "F5:4 Ab5:4 C6:4 Ab5:4 G5:4 Eb5:4 C5:8 B4:4 D5:4 G5:4 F5:2 D5:2 B4:8 G4:8",
         .Counter = "C5:16 Eb5:16 D5:16 B4:16",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &Urgent},
        {.Name = "C",
         .Chords = "Cm Bb Ab G",
         .Counter = "G5:4 G5:4 G5:4 Ab5:4 F5:4 F5:4 F5:4 G5:4 Eb5:4 Eb5:4 Eb5:4 F5:4 "
                    "D5:8 B4:8",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = "0.1.2.3.4.3.2.1.",
         .Drums = &Urgent},
    };
    // 25 entries, ending on B B rather than returning to in.
    t.Arrangement = "in in A A B A A B C C A A B B in A A B A A B C C B B";
    return t;
}

// Dance drives every part, as it does in TitleTune; only C adds a counter line and an arp that
// reaches index 4.
TuneSpec ChaseTune() {
    TuneSpec t{.Name = "chase",
               .Key = "B minor",
               .Bpm = 138,
               .Melody = I::BrassLead,
               .Counter = I::SquareLead,
               .Bass = I::SynthBass,
               .Pad = I::StringPad,
               .Arp = I::Pluck};
    t.Levels = {46, 30, 52, 28, 30, 56};
    // One bass for all four parts, with R and o alternating on every other step.
    const char* bass = "R.o.R.o.R.o.R.o.";
    const char* arp = "0.1.2.3.2.1.2.1.";
    t.Parts = {
        {.Name = "in", .Chords = "Bm G D A", .Bass = bass, .Arp = arp, .Drums = &Dance},
        {.Name = "A",
         .Chords = "Bm G D A",
         .Melody = "F#5:4 B5:4 A5:2 F#5:2 D5:4 E5:2 F#5:2 D5:4 A4:8 "
                   "B4:2 D5:2 F#5:2 B5:2 A5:4 G5:4 F#5:4 E5:4 C#5:8",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &Dance},
        {.Name = "B",
         .Chords = "Em G Bm F#",
         .Melody = "G5:4 E5:4 B4:4 E5:4 D5:4 G5:4 B5:8 A5:2 B5:2 A5:2 F#5:2 D5:8 "
                   "C#5:4 E5:4 A#4:8",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &Dance},
        {.Name = "C",
         .Chords = "G A Bm Bm",
         .Melody = "D5:4 G5:4 B5:8 C#5:4 E5:4 A5:8 B5:4 D6:4 F#6:8 B5:16",
         .Counter = "B4:16 C#5:16 D5:16 F#5:16",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = "0.1.2.3.4.3.2.1.",
         .Drums = &Dance},
    };
    // 33 entries, opening and closing with in in.
    t.Arrangement = "in in A A B B C in A A B B C C A A B B in in A A B B C C A B C A B in in";
    return t;
}

// A, B and C and their counterparts A2, B2 and C2 reuse one melody string each; the second set
// adds a counter, a busier arp and Brushes drums, which no other part in this tune has.
TuneSpec StoryTune() {
    TuneSpec t{.Name = "story",
               .Key = "D major",
               .Bpm = 96,
               .Melody = I::Keys,
               .Counter = I::Bell,
               .Bass = I::RoundBass,
               .Pad = I::StringPad,
               .Arp = I::Pluck};
    t.Levels = {50, 26, 44, 34, 22, 36};
    // Used by every part except in, which has a single mark at the start of the bar.
    const char* bass = "R.......5.......";
    const char* arp = "0...1...2...1...";
    // melodyA sums to 64: (8+4+4) + (8+8) + (4+4+8) + (6+2+8).
    const char* melodyA = "F#5:8 E5:4 D5:4 E5:8 C#5:8 D5:4 B4:4 F#5:8 G5:6 F#5:2 E5:8";
    const char* melodyB = "G5:8 F#5:4 E5:4 E5:8 C#5:8 F#5:4 A5:4 D6:8 B5:12 r:4";
    const char* melodyC = "B5:8 A5:4 G5:4 A5:6 G5:2 E5:8 F#5:4 E5:4 C#5:8 D5:16";
    t.Parts = {
        {.Name = "in",
         .Chords = "D A/C# Bm G",
         .Bass = "R...............",
         .Pad = "x...............",
         .Arp = arp},
        {.Name = "A",
         .Chords = "D A/C# Bm G",
         .Melody = melodyA,
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp},
        {.Name = "B",
         .Chords = "Em A D Bm",
         .Melody = melodyB,
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp},
        {.Name = "C",
         .Chords = "G A F#m Bm",
         .Melody = melodyC,
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp},
        {.Name = "A2",
         .Chords = "D A/C# Bm G",
         .Melody = melodyA,
         .Counter = "A5:16 A5:16 F#5:16 D5:16",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = "0.1.2.1.0.1.2.1.",
         .Drums = &Brushes},
        {.Name = "B2",
         .Chords = "Em A D Bm",
         .Melody = melodyB,
         .Counter = "B5:16 C#6:16 A5:16 F#5:16",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = "0.1.2.1.0.1.2.1.",
         .Drums = &Brushes},
        {.Name = "C2",
         .Chords = "G A F#m Bm",
         .Melody = melodyC,
         .Counter = "D6:16 C#6:16 A5:16 F#5:16",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = "0.1.2.1.0.1.2.1.",
         .Drums = &Brushes},
        {.Name = "D",
         .Chords = "G A D D",
         .Melody = "G5:4 F#5:4 E5:4 D5:4 E5:8 A4:8 D5:16 r:16",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp},
    };
    // The story pages turn in the fourth, eighth, twelfth and fifteenth orders.
    t.Arrangement = "in A B A2 C A B C A2 B2 C2 D A2 B2 C2 D in";
    // 17 entries, beginning and ending with in.
    return t;
}

// sigh sets Bars = 2 and gives two chord entries, the first packing Dm and E together with a
// comma, against a melody of 4+4+4+4+16 = 32.
TuneSpec FailedTune() {
    TuneSpec t{.Name = "mission failed",
               .Key = "A minor",
               .Bpm = 80,
               .Melody = I::Keys,
               .Counter = I::Keys,
               .Bass = I::RoundBass,
               .Pad = I::StringPad,
               .Arp = I::Pluck};
    t.Levels = {54, 22, 40, 30, 20, 40};
    t.Parts = {
        {.Name = "sigh",
         .Bars = 2,
         .Chords = "Dm,E Am",
         .Melody = "E5:4 D5:4 C5:4 B4:4 A4:16",
         .Bass = "R.......R.......",
         .Pad = "x...............",
         .Drums = &Brushes},
        {.Name = "rest",
         .Chords = "Am F Dm E",
         .Counter = "E5:16 C5:16 D5:16 B4:16",
         .Bass = "R...............",
         .Pad = "x...............",
         .Arp = "0...1...2...1...",
         .Level = 36},
    };
    // Each part plays once: the two-bar sigh, then rest with its four chord entries.
    t.Arrangement = "sigh+rest";
    return t;
}

// fanfare's melody and counter both close with ~:12 r:4 and total 64, e.g. counter
// 6+10+8+8+16+12+4; calm has no melody and no drums, and it is the only part here with an Arp
// pattern.
TuneSpec AccomplishedTune() {
    TuneSpec t{.Name = "mission accomplished",
               .Key = "C major",
               .Bpm = 120,
               .Melody = I::BrassLead,
               .Counter = I::SquareLead,
               .Bass = I::RoundBass,
               .Pad = I::StringPad,
               .Arp = I::Bell};
    t.Levels = {54, 30, 46, 30, 22, 54};
    t.ArpOctave = 5;
    t.Parts = {
        {.Name = "fanfare",
         .Chords = "C F,G C C",
         .Melody = "G4:2 C5:2 E5:2 G5:6 E5:2 G5:2 A5:4 F5:4 B5:4 G5:4 C6:16 ~:12 r:4",
         .Counter = "E4:6 G4:10 C5:8 D5:8 E5:16 ~:12 r:4",
         .Bass = "R...R...R...R...",
         .Pad = "x...............",
         .Drums = &March},
        {.Name = "calm",
         .Chords = "C Am F G",
         .Bass = "R.......5.......",
         .Pad = "x...............",
         .Arp = "0...2...1...2...",
         .Level = 36},
    };
    // Space-separated, so fanfare plays, then calm; each part appears once.
    t.Arrangement = "fanfare calm";
    return t;
}

// Shuffle, a three-string groove, drives every part except br; all parts share the stabs pad, and
// br uses its own two-mark bass.
TuneSpec CruisingTune() {
    TuneSpec t{.Name = "cruising",
               .Key = "Bb major",
               .Bpm = 104,
               .Melody = I::SquareLead,
               .Counter = I::Bell,
               .Bass = I::RoundBass,
               .Pad = I::Keys,
               .Arp = I::Pluck};
    t.Levels = {42, 26, 50, 34, 24, 46};
    const char* bass = "R.....5.R...o.5.";
    const char* stabs = "....x.......x...";
    t.Parts = {
        {.Name = "in", .Chords = "Bb Gm Eb F", .Bass = bass, .Pad = stabs, .Drums = &Shuffle},
        {.Name = "A",
         .Chords = "Bb Gm Eb F",
         .Melody = "D5:4 F5:4 G5:2 F5:2 D5:4 D5:2 C5:2 Bb4:4 G4:8 "
                   "G4:2 Bb4:2 Eb5:4 D5:2 C5:2 Bb4:4 C5:8 A4:8",
         .Bass = bass,
         .Pad = stabs,
         .Drums = &Shuffle},
        {.Name = "B",
         .Chords = "Cm F Bb Gm",
         .Melody = "Eb5:4 D5:2 C5:2 ~:4 G5:4 F5:4 Eb5:4 C5:8 D5:4 F5:4 Bb5:4 A5:2 G5:2 "
                   "G5:8 F5:8",
         .Counter = "G4:16 A4:16 F4:16 D4:16",
         .Bass = bass,
         .Pad = stabs,
         .Arp = "0...1...2...1...",
         .Drums = &Shuffle},
        {.Name = "C",
         .Chords = "Eb F Bb Bb",
         .Melody = "Eb5:8 G5:8 F5:4 A5:4 C6:8 Bb5:4 F5:4 D5:8 Bb4:12 r:4",
         .Bass = bass,
         .Pad = stabs,
         .Arp = "0.1.2.1.0.1.2.1.",
         .Drums = &Shuffle},
        {.Name = "br",
         .Chords = "Gm Eb Bb F",
         .Counter = "D5:8 Bb4:8 G4:8 Bb4:8 D5:8 F5:8 C5:16",
         .Bass = "R.......R.......",
         .Pad = stabs,
         .Arp = "0.1.2.1.0.1.2.1."},
    };
    // 39 entries from five parts.
    t.Arrangement = "in A A B C in A A B C br A A B C in A A B C br br A A B C C in A A B C "
                    "A B C in in B C";
    return t;
}

// hook is both A's melody and brk's counter; A2 keeps its first 32 and ends differently, closing
// on A4:8 over a chord entry of E,A.
TuneSpec TitleTune() {
    TuneSpec t{.Name = "title",
               .Key = "A major",
               .Bpm = 128,
               .Melody = I::BrassLead,
               .Counter = I::SquareLead,
               .Bass = I::SynthBass,
               .Pad = I::StringPad,
               .Arp = I::Pluck};
    t.Levels = {50, 34, 52, 28, 28, 56};
    // The hook: a leap up to the tonic, a turn, and a run up to the leading note.
    const char* hook = "E5:2 A5:2 ~:2 G#5:2 A5:2 B5:2 C#6:4 B5:2 G#5:2 E5:4 r:4 E5:2 F#5:2 "
                       "A5:2 F#5:2 ~:2 E5:2 C#5:4 E5:4 D5:2 E5:2 F#5:2 A5:2 G#5:4 r:4";
    // Shared by A, A2 and B; in and brk have sparser bass lines of their own.
    const char* bass = "R.o.R.o.R.o.R.o.";
    const char* arp = "0.2.4.2.3.2.4.2.";
    t.Parts = {
        {.Name = "in",
         .Chords = "A E F#m D",
         .Bass = "R...R...R...R...",
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &Dance},
        {.Name = "A",
         .Chords = "A E F#m D,E",
         .Melody = hook,
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &Dance},
        {.Name = "A2",
         .Chords = "A E F#m E,A",
         .Melody = "E5:2 A5:2 ~:2 G#5:2 A5:2 B5:2 C#6:4 B5:2 G#5:2 E5:4 r:4 E5:2 F#5:2 "
                   "A5:2 F#5:2 ~:2 E5:2 C#5:2 D5:2 E5:4 C#5:4 B4:4 A4:8",
         .Counter = "C#5:16 B4:16 A4:16 G#4:8 A4:8",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &Dance},
        {.Name = "B",
         .Chords = "D A/C# Bm E",
         .Melody = "F#5:4 E5:4 D5:4 C#5:4 E5:6 D5:2 C#5:8 D5:2 C#5:2 B4:4 D5:4 F#5:4 E5:12 r:4",
         .Counter = "A4:16 A4:16 F#4:16 G#4:16",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &Dance},
        {.Name = "brk",
         .Chords = "A E F#m D,E",
         .Counter = hook,
         .Bass = "R...............",
         .Pad = "x...............",
         .Arp = arp},
    };
    // 18 entries, and every A is followed by A2.
    t.Arrangement = "in in A A2 A A2 B B A A2 brk brk A A2 B B A A2";
    return t;
}

// A2 alone adds a counter, A2 and B use Brushes, and end closes both note lines with ~:12 r:4, as
// the fanfare in AccomplishedTune does.
TuneSpec OutroTune() {
    TuneSpec t{.Name = "outro",
               .Key = "C major",
               .Bpm = 92,
               .Melody = I::Keys,
               .Counter = I::Bell,
               .Bass = I::RoundBass,
               .Pad = I::StringPad,
               .Arp = I::Pluck};
    t.Levels = {52, 28, 44, 32, 22, 38};
    // Keeps the title hook's rhythm exactly and moves every pitch up three semitones, e.g. E5 A5
    // G#5 becomes G5 C6 B5; it is a separate string, so an edit to one hook does not reach the
    // other.
    const char* hook = "G5:2 C6:2 ~:2 B5:2 C6:2 D6:2 E6:4 D6:2 B5:2 G5:4 r:4 G5:2 A5:2 "
                       "C6:2 A5:2 ~:2 G5:2 E5:4 G5:4 F5:2 G5:2 A5:2 C6:2 B5:4 r:4";
    // Used by A, A2, B and end; in has a single mark at the start of the bar.
    const char* bass = "R.......5.......";
    const char* arp = "0...1...2...1...";
    t.Parts = {
        {.Name = "in",
         .Chords = "C G Am F",
         .Bass = "R...............",
         .Pad = "x...............",
         .Arp = arp},
        {.Name = "A",
         .Chords = "C G Am F,G",
         .Melody = hook,
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp},
        {.Name = "A2",
         .Chords = "C G Am F,G",
         .Melody = hook,
         .Counter = "E5:16 D5:16 C5:16 A4:16",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = "0.1.2.1.0.1.2.1.",
         .Drums = &Brushes},
        {.Name = "B",
         .Chords = "F C/E Dm G",
         .Melody = "A5:4 G5:4 F5:4 E5:4 G5:6 F5:2 E5:8 F5:2 E5:2 D5:4 F5:4 A5:4 G5:12 r:4",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp,
         .Drums = &Brushes},
        {.Name = "end",
         .Chords = "F G C C",
         .Melody = "F5:8 D5:8 G5:8 B5:8 C6:16 ~:12 r:4",
         .Counter = "A4:16 B4:16 E5:16 ~:12 r:4",
         .Bass = bass,
         .Pad = "x...............",
         .Arp = arp},
    };
    // The two outro pages turn in the fourth and eighth orders.
    t.Arrangement = "in A A2 B A A2 B end in A B end";
    // 12 entries, with end at positions 8 and 12.
    return t;
}

} // namespace datagen
