/*
 * Parses note and chord symbols and writes the parts of a tune into XM pattern cells. BuildPattern
 * splits an order token on '+', finds each named part, sizes the pattern to their summed rows and
 * writes each part at its running row offset through WritePart. WritePart scales the mix by the
 * part's level and expands the chord symbols to one Chord per row. It then runs the melody,
 * counter, bass, pad, arpeggio and drum writers, each only when its text is present. Any score
 * that does not add up ends in std::invalid_argument through Fail.
 */
#include "audio/Composer.h"

#include <algorithm>
#include <stdexcept>

namespace datagen {

namespace {

struct ChordQuality {
    std::string_view Suffix;
    std::vector<int> Intervals;
};

// ParseChord compares the whole suffix for equality. The empty suffix is the plain major triad,
// and add9 reaches 14 semitones, above the octave.
const std::vector<ChordQuality>& Qualities() {
    // Longest suffixes first so "m7" is not read as "m".
    static const std::vector<ChordQuality> table = {
        {"maj7", {0, 4, 7, 11}}, {"sus4", {0, 5, 7}},  {"sus2", {0, 2, 7}},
        {"add9", {0, 4, 7, 14}}, {"dim", {0, 3, 6}},   {"m7", {0, 3, 7, 10}},
        {"m6", {0, 3, 7, 9}},    {"7", {0, 4, 7, 10}}, {"6", {0, 4, 7, 9}},
        {"m", {0, 3, 7}},        {"", {0, 4, 7}},
    };
    return table;
}

// Being noreturn lets FindPart and ParseChord end on a call to Fail without a return statement.
[[noreturn]] void Fail(std::string_view what, std::string_view token) {
    throw std::invalid_argument(std::string(what) + " '" + std::string(token) + "'");
}

// Letter and accidental at the front of `text`, in semitones above C (Cb is -1, B# is 12);
// advances past them.
int Semitone(std::string_view& text, std::string_view whole) {
    // Indexed by text[0] - 'A'. Only a lowercase 'b' is read as a flat and only one accidental is
    // taken, so "Bb" gives 11 - 1 = 10.
    constexpr int letters[] = {9, 11, 0, 2, 4, 5, 7}; // A B C D E F G
    if (text.empty() || text[0] < 'A' || text[0] > 'G')
        Fail("not a note name", whole);
    int pc = letters[text[0] - 'A'];
    text.remove_prefix(1);
    if (!text.empty() && (text[0] == '#' || text[0] == 'b')) {
        pc += text[0] == '#' ? 1 : -1;
        text.remove_prefix(1);
    }
    return pc;
}

int PitchClass(std::string_view& text, std::string_view whole) {
    // Adding 12 before the modulo maps Cb (-1) to 11 and B# (12) to 0.
    return (Semitone(text, whole) + 12) % 12;
}

// Empty fields are skipped, so repeated, leading or trailing separators give no tokens: "A  B "
// yields {"A", "B"}.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> out;
    size_t start = 0;
    // The loop runs while start <= size so the field after the last separator is taken. After that
    // field, start becomes size + 1, which ends the loop.
    while (start <= text.size()) {
        size_t end = text.find(separator, start);
        if (end == std::string_view::npos)
            end = text.size();
        if (end > start)
            out.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return out;
}

XmCell NoteCell(int note, Instrument instrument, int volume) {
    XmCell c;
    c.Note = static_cast<uint8_t>(note);
    c.Instrument = static_cast<uint8_t>(instrument);
    // In the XM volume column 0x10 plus the volume sets the volume, so the value is clamped to
    // 0..64 first.
    c.Volume = static_cast<uint8_t>(0x10 + std::clamp(volume, 0, 64));
    return c;
}

XmCell KeyOff() {
    XmCell c;
    c.Note = XmKeyOff;
    return c;
}

int InRange(int note) {
    // 1..96 are the eight octaves of XM notes; 0 and the key-off value are not notes.
    if (note < 1 || note > 96)
        throw std::invalid_argument("note outside the XM range: " + std::to_string(note));
    return note;
}

// Chord of each row of the part (a token "C,G" gives each chord half the bar).
std::vector<Chord> ChordPerRow(const PartSpec& part) {
    const auto bars = Split(part.Chords, ' ');
    if (static_cast<int>(bars.size()) != part.Bars)
        Fail("chord count differs from the bar count in part", part.Name);
    std::vector<Chord> rows;
    for (std::string_view bar : bars) {
        const auto chords = Split(bar, ',');
        // Each chord of a bar holds RowsPerBar / n rows: for "C,G", rows 0-7 are C and rows 8-15
        // are G. For three chords each is 5, so row 15 gives index 3, which the min clamps to the
        // last chord.
        const int each = RowsPerBar / static_cast<int>(chords.size());
        for (int i = 0; i < RowsPerBar; ++i)
            rows.push_back(ParseChord(chords[std::min<size_t>(i / each, chords.size() - 1)]));
    }
    return rows;
}

// A one-bar template character for every row of the part.
char TemplateAt(std::string_view bar, int row, std::string_view part) {
    // The template describes one bar. The row counts over the whole part, so the modulo repeats
    // the bar in every bar.
    if (bar.size() != RowsPerBar)
        Fail("a bar template must have 16 characters in part", part);
    return bar[row % RowsPerBar];
}

void WriteLine(XmPattern& p, int offset, int channel, std::string_view line, int rows,
               Instrument instrument, int volume, std::string_view part) {
    // Each token fills its length in rows starting at the current row. "r" writes a key-off, "~"
    // writes nothing so the previous note keeps sounding, and a note is written only on its first
    // row. std::stoi throws on a non-numeric length.
    int row = 0;
    for (std::string_view token : Split(line, ' ')) {
        const size_t colon = token.find(':');
        if (colon == std::string_view::npos)
            Fail("a line token needs :rows in part", part);
        const std::string_view pitch = token.substr(0, colon);
        const int length = std::stoi(std::string(token.substr(colon + 1)));
        if (length < 1 || row + length > rows)
            Fail("line runs past the end of part", part);
        if (pitch == "r")
            p.At(offset + row, channel) = KeyOff();
        else if (pitch != "~")
            p.At(offset + row, channel) = NoteCell(ParseNote(pitch), instrument, volume);
        row += length;
    }
    // The tokens must add up to exactly the part's rows. Overrunning fails inside the loop;
    // falling short fails here.
    if (row != rows)
        Fail("line is shorter than part", part);
}

void WriteBass(XmPattern& p, int offset, const TuneSpec& tune, const PartSpec& part,
               const std::vector<Chord>& chords) {
    for (int row = 0; row < part.Bars * RowsPerBar; ++row) {
        const char c = TemplateAt(part.Bass, row, part.Name);
        const Chord& chord = chords[row];
        // R and o use the slash bass, and the chord tones count from the root. For G/B at
        // BassOctave 2, bass is 1 + 24 + 11 = 36 and root is 32, so '3' gives 32 + 4 = 36.
        const int bass = 1 + 12 * tune.BassOctave + chord.Bass;
        const int root = 1 + 12 * tune.BassOctave + chord.Root;
        int note = 0;
        switch (c) {
        case 'R':
            note = bass;
            break;
        case 'o':
            note = bass + 12;
            break;
        case '3':
            note = root + chord.Intervals[1];
            break;
        case '5':
            note = root + chord.Intervals[2];
            break;
        case '7':
            // On a triad, '7' falls back to the root an octave up.
            note = root + (chord.Intervals.size() > 3 ? chord.Intervals[3] : 12);
            break;
        case '-':
            p.At(offset + row, 3) = KeyOff();
            continue;
        // '.' leaves the cell empty so the bass note keeps ringing.
        case '.':
            continue;
        default:
            Fail("unknown bass template character in part", part.Name);
        }
        p.At(offset + row, 3) = NoteCell(InRange(note), tune.Bass, tune.Levels.Bass);
    }
}

void WritePad(XmPattern& p, int offset, const TuneSpec& tune, const PartSpec& part,
              const std::vector<Chord>& chords) {
    // With PadOctave 4, low is 44 and every voice is folded into 44..55. For Am, the voices 58, 61
    // and 65 become 46, 49 and 53.
    const int low = 1 + 12 * tune.PadOctave - 5; // voices sit between G below and F# above C
    for (int row = 0; row < part.Bars * RowsPerBar; ++row) {
        const char c = TemplateAt(part.Pad, row, part.Name);
        // A held pad (no releases in its template) also restrikes where the chord changes.
        const bool held = part.Pad.find('-') == std::string_view::npos;
        // Only the root and the intervals are compared, so a change of slash bass alone does not
        // restrike a held pad.
        const bool chordChanges = row > 0 && (chords[row].Root != chords[row - 1].Root ||
                                              chords[row].Intervals != chords[row - 1].Intervals);
        if (c == '-') {
            for (int v = 0; v < 3; ++v)
                p.At(offset + row, 4 + v) = KeyOff();
            continue;
        }
        if (c != 'x' && !(held && chordChanges))
            continue;
        // Seventh chords drop the root (the bass has it) and keep third, fifth and seventh.
        const Chord& chord = chords[row];
        // Any four-note chord starts at interval 1, and that includes add9, which keeps 4, 7 and
        // 14. Triads use intervals 0..2. Three pad channels take exactly three voices.
        const size_t first = chord.Intervals.size() > 3 ? 1 : 0;
        for (int v = 0; v < 3; ++v) {
            int note = 1 + 12 * tune.PadOctave + chord.Root + chord.Intervals[first + v];
            while (note >= low + 12)
                note -= 12;
            while (note < low)
                note += 12;
            p.At(offset + row, 4 + v) = NoteCell(InRange(note), tune.Pad, tune.Levels.Pad);
        }
    }
}

void WriteArp(XmPattern& p, int offset, const TuneSpec& tune, const PartSpec& part,
              const std::vector<Chord>& chords) {
    for (int row = 0; row < part.Bars * RowsPerBar; ++row) {
        const char c = TemplateAt(part.Arp, row, part.Name);
        if (c == '.')
            continue;
        if (c == '-') {
            p.At(offset + row, 7) = KeyOff();
            continue;
        }
        if (c < '0' || c > '7')
            Fail("unknown arpeggio template character in part", part.Name);
        const Chord& chord = chords[row];
        const int index = c - '0';
        const int n = static_cast<int>(chord.Intervals.size());
        // Indices past the chord's size wrap up by octaves. For Am at ArpOctave 4, '4' picks
        // interval 3 plus 12, giving 1 + 48 + 9 + 3 + 12 = 73.
        const int note =
            1 + 12 * tune.ArpOctave + chord.Root + chord.Intervals[index % n] + 12 * (index / n);
        p.At(offset + row, 7) = NoteCell(InRange(note), tune.Arp, tune.Levels.Arp);
    }
}

// WriteDrums treats 0 as an unknown character, so every hit must come out above zero. At full 56,
// o gives 24, O 38, x 45 and X 56, with integer division truncating.
int DrumVolume(char c, int full) {
    switch (c) {
    case 'X':
        return full;
    case 'x':
        return full * 13 / 16;
    case 'o':
        return full * 7 / 16;
    case 'O':
        return full * 11 / 16;
    default:
        return 0;
    }
}

void WriteDrums(XmPattern& p, int offset, const TuneSpec& tune, const PartSpec& part) {
    const Groove& g = *part.Drums;
    // The fill applies only to four-bar parts that give a FillKick. Rows 48..63 then read the fill
    // templates.
    const bool fill = part.Bars == 4 && !g.FillKick.empty();
    for (int row = 0; row < part.Bars * RowsPerBar; ++row) {
        const bool fillBar = fill && row >= 3 * RowsPerBar;
        const std::string_view voices[3] = {fillBar ? g.FillKick : g.Kick,
                                            fillBar ? g.FillSnare : g.Snare,
                                            fillBar ? g.FillHat : g.Hat};
        for (int v = 0; v < 3; ++v) {
            const char c = TemplateAt(voices[v], row, part.Name);
            if (c == '.')
                continue;
            const int volume = DrumVolume(c, tune.Levels.Drums);
            if (volume == 0)
                Fail("unknown drum template character in part", part.Name);
            // Every hit is note 49. The instrument comes from the voice, and the hat voice picks
            // open or closed by its character.
            Instrument instrument = v == 0 ? Instrument::Kick : Instrument::Snare;
            if (v == 2)
                instrument = c == 'O' ? Instrument::OpenHat : Instrument::ClosedHat;
            p.At(offset + row, v) = NoteCell(49, instrument, volume);
        }
    }
}

const PartSpec& FindPart(const TuneSpec& tune, std::string_view name) {
    // When names repeat, the first part with the name wins.
    for (const PartSpec& part : tune.Parts)
        if (part.Name == name)
            return part;
    Fail("no such part", name);
}

// The tune with its mix scaled by the part's level.
TuneSpec AtPartLevel(const TuneSpec& tune, const PartSpec& part) {
    TuneSpec scaled = tune;
    for (int* level : {&scaled.Levels.Melody, &scaled.Levels.Counter, &scaled.Levels.Bass,
                       &scaled.Levels.Pad, &scaled.Levels.Arp, &scaled.Levels.Drums})
        *level = *level * part.Level / 64;
    return scaled;
}

void WritePart(XmPattern& p, int offset, const TuneSpec& mixed, const PartSpec& part) {
    // The scaling happens per part, so parts joined in one pattern can sit at different loudness.
    const TuneSpec tune = AtPartLevel(mixed, part);
    const int rows = part.Bars * RowsPerBar;
    const std::vector<Chord> chords = ChordPerRow(part);
    if (!part.Melody.empty())
        WriteLine(p, offset, 8, part.Melody, rows, tune.Melody, tune.Levels.Melody, part.Name);
    if (!part.Counter.empty())
        WriteLine(p, offset, ControlChannel, part.Counter, rows, tune.Counter, tune.Levels.Counter,
                  part.Name);
    if (!part.Bass.empty())
        WriteBass(p, offset, tune, part, chords);
    if (!part.Pad.empty())
        WritePad(p, offset, tune, part, chords);
    if (!part.Arp.empty())
        WriteArp(p, offset, tune, part, chords);
    if (part.Drums)
        WriteDrums(p, offset, tune, part);
}

} // namespace

// Example: "C#5" gives semitone 1 and octave 5, so 1 + 60 + 1 = 62. "Cb0" gives 0, which InRange
// rejects.
int ParseNote(std::string_view token) {
    std::string_view rest = token;
    const int semitone = Semitone(rest, token);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '7')
        Fail("a note needs one octave digit 0..7", token);
    return InRange(1 + 12 * (rest[0] - '0') + semitone);
}

Chord ParseChord(std::string_view symbol) {
    std::string_view rest = symbol;
    const size_t slash = symbol.find('/');
    std::string_view quality = symbol.substr(0, slash);
    Chord chord;
    // PitchClass consumes the letter and accidental from `quality`, leaving only the suffix to
    // match below. "G/B" gives root 7, bass 11 and the empty suffix, a major triad.
    chord.Root = PitchClass(quality, symbol);
    chord.Bass = chord.Root;
    if (slash != std::string_view::npos) {
        rest = symbol.substr(slash + 1);
        chord.Bass = PitchClass(rest, symbol);
        if (!rest.empty())
            Fail("unexpected text after the slash bass of", symbol);
    }
    for (const ChordQuality& q : Qualities())
        if (quality == q.Suffix) {
            chord.Intervals = q.Intervals;
            return chord;
        }
    Fail("unknown chord quality in", symbol);
}

std::vector<std::string> ArrangementTokens(const TuneSpec& tune) {
    std::vector<std::string> tokens;
    // The tokens are copied into owned strings rather than kept as views into the arrangement
    // text.
    for (std::string_view token : Split(tune.Arrangement, ' '))
        tokens.emplace_back(token);
    return tokens;
}

XmPattern BuildPattern(const TuneSpec& tune, std::string_view token) {
    std::vector<const PartSpec*> parts;
    int rows = 0;
    for (std::string_view name : Split(token, '+')) {
        parts.push_back(&FindPart(tune, name));
        rows += parts.back()->Bars * RowsPerBar;
    }
    // 256 is the largest XM pattern; a token naming no parts gives 0 rows and fails as well.
    if (rows < 1 || rows > 256)
        Fail("pattern rows outside 1..256 for", token);
    XmPattern pattern(rows, MusicChannels);
    int offset = 0;
    for (const PartSpec* part : parts) {
        WritePart(pattern, offset, tune, *part);
        offset += part->Bars * RowsPerBar;
    }
    // Only the effect fields of row 0 on the control channel are set, so a counter-line note
    // written there stays.
    XmCell& tempo = pattern.At(0, ControlChannel);
    tempo.Effect = XmEffectSpeed;
    tempo.Param = static_cast<uint8_t>(tune.Bpm);
    return pattern;
}

} // namespace datagen
