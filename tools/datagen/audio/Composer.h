// The small language the tunes are written in, and the builder that turns it into patterns.
//
// A tune is a tempo, an instrument choice, a mix and a set of parts; a part is a few bars of
// chord symbols ("Am", "Fmaj7", "G/B", "C,G" splits a bar), a melody and a counter-line in
// note:rows tokens ("E5:2 r:2 ~:4": note, rest, hold), and one-bar templates from which the
// bass, the pad, the arpeggio and the drums are laid under the chords. Rows are sixteenths:
// a bar is 16 rows. The arrangement string lists the parts of each order ("intro A A+B").
//
// Channels: 0 kick, 1 snare, 2 hats, 3 bass, 4-6 pad chord, 7 arpeggio, 8 melody,
// 9 counter-line. The notation writes no effects: channel 9's effect column carries the tempo
// and the loop jumps, channel 8's the row a loop lands on.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "audio/Instruments.h"
#include "audio/XmModule.h"

namespace datagen {

constexpr int MusicChannels = 10;
constexpr int RowsPerBar = 16;
constexpr int ControlChannel = 9;

// One bar of drums per voice, 16 characters: x hit, X accent, o ghost, O open hat, . rest.
// The fill bar replaces the last bar of a four-bar part when it is given.
struct Groove {
    std::string_view Kick, Snare, Hat;
    std::string_view FillKick = {}, FillSnare = {}, FillHat = {};
};

struct PartSpec {
    std::string_view Name;
    int Bars = 4;
    std::string_view Chords;       // one token per bar
    std::string_view Melody = {};  // note:rows tokens, exactly Bars x 16 rows when present
    std::string_view Counter = {}; // same notation, on the counter channel
    std::string_view Bass = {};    // per bar: R root, 3 5 7 chord tones, o octave, - release
    std::string_view Pad = {};     // per bar: x strike the chord, - release
    std::string_view Arp = {};     // per bar: 0..7 chord tone (upwards), - release
    const Groove* Drums = nullptr;
    int Level = 64; // loudness of the whole part against the tune's mix, 64 = as mixed
};

// Channel volumes 0..64.
struct Mix {
    int Melody = 48, Counter = 36, Bass = 50, Pad = 30, Arp = 30, Drums = 56;
};

struct TuneSpec {
    std::string_view Name;
    std::string_view Key; // for the record: "A minor"
    int Bpm;
    Instrument Melody, Counter, Bass, Pad, Arp;
    int BassOctave = 2, PadOctave = 4, ArpOctave = 4;
    Mix Levels = {};
    std::vector<PartSpec> Parts = {};
    std::string_view Arrangement = {}; // one token per order, parts joined by '+'
};

struct Chord {
    int Root;                   // pitch class, 0 = C
    int Bass;                   // pitch class under a slash, else the root
    std::vector<int> Intervals; // semitones above the root, starting with 0
};

int ParseNote(std::string_view token);     // "C#5" -> 62 (XM note, C-4 = 49); throws on bad input
Chord ParseChord(std::string_view symbol); // "F#m7", "G/B", "Csus4"; throws on bad input

// The arrangement split into its order tokens (a token may repeat: the same pattern again).
std::vector<std::string> ArrangementTokens(const TuneSpec& tune);
// The pattern of one order token: its parts one after another, the tune's tempo on row 0.
// Throws std::invalid_argument for a score that does not add up.
XmPattern BuildPattern(const TuneSpec& tune, std::string_view token);

} // namespace datagen
