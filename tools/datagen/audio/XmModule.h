// An in-memory extended module (XM 1.04) and its encoder.
//
// The composer fills an XmModule; EncodeXm turns it into the file's bytes (packed pattern
// cells, delta-coded 16-bit samples, one sample per instrument). The module owns everything.
#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

constexpr uint8_t XmKeyOff = 97; // note value that releases a channel
constexpr uint8_t XmEffectPositionJump = 0x0B;
constexpr uint8_t XmEffectPatternBreak = 0x0D;
constexpr uint8_t XmEffectSpeed = 0x0F; // < 0x20 ticks per row, otherwise BPM

struct XmCell {
    uint8_t Note = 0;       // 1..96, C-0..B-7; 49 is middle C; XmKeyOff releases
    uint8_t Instrument = 0; // 1-based
    uint8_t Volume = 0;     // volume column byte: 0x10 + 0..64 sets the volume
    uint8_t Effect = 0;
    uint8_t Param = 0;
};

struct XmPattern {
    int Rows = 64;
    int Channels = 0;
    std::vector<XmCell> Cells; // row-major, Rows x Channels

    XmPattern(int rows, int channels);
    XmCell& At(int row, int channel);
    const XmCell& At(int row, int channel) const;
};

struct XmEnvelopePoint {
    uint16_t Tick;
    uint16_t Value; // 0..64
};

struct XmInstrument {
    std::string Name;
    std::vector<int16_t> Data; // mono 16-bit PCM
    int LoopStart = 0;         // in frames; LoopLength 0 means a one-shot sample
    int LoopLength = 0;
    int Volume = 64;
    int RelativeNote = 0;
    int Finetune = 0;
    int Panning = 128;
    std::vector<XmEnvelopePoint> Envelope; // empty: no volume envelope
    int SustainPoint = -1;                 // envelope point held while the key is down
    int Fadeout = 0;                       // release speed after key-off
    int VibratoDepth = 0, VibratoRate = 0, VibratoSweep = 0;

    // Sets RelativeNote and Finetune so that middle C (note 49) sounds at `middleCHz` when the
    // sample holds a tone of `toneHz` recorded at `sampleRate`.
    void TuneTo(double toneHz, double sampleRate, double middleCHz = 261.6256);
    // Plays the sample at its own rate on middle C (drums).
    void PlayAtOwnRate(double sampleRate);
};

struct XmModule {
    std::string Name;
    std::string Tracker = "Kestrany datagen";
    int Channels = 8;
    int DefaultSpeed = 6;
    int DefaultBpm = 125;
    int Restart = 0;
    std::vector<uint8_t> Orders;
    std::vector<XmPattern> Patterns;
    std::vector<XmInstrument> Instruments;
};

// Throws std::invalid_argument for a module the format cannot hold (too many orders,
// patterns or channels, rows outside 1..256, orders naming missing patterns, sample loops
// reaching past their sample).
std::vector<uint8_t> EncodeXm(const XmModule& module);

} // namespace datagen
