/*
 * Encodes an XmModule into extended-module bytes. EncodeXm checks every limit the format imposes
 * before any byte is written, then emits the header, each pattern and each instrument in that
 * order, all through one ByteWriter. Patterns are packed cell by cell into a scratch writer first,
 * because their header needs the packed length. Instruments carry a single 16-bit sample, stored
 * as deltas. XmInstrument::TuneTo turns a recorded tone into the relative note and finetune the
 * player needs.
 */
#include "audio/XmModule.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "common/ByteWriter.h"

namespace datagen {

namespace {

// Truncates longer text to width and pads shorter text with zero bytes, so each field keeps its
// fixed size.
void FixedText(ByteWriter& out, const std::string& text, size_t width) {
    for (size_t i = 0; i < width; ++i)
        out.U8(i < text.size() ? static_cast<uint8_t>(text[i]) : 0);
}

void Check(bool ok, const char* what) {
    if (!ok)
        throw std::invalid_argument(std::string("XM module: ") + what);
}

void WriteHeader(ByteWriter& out, const XmModule& m) {
    FixedText(out, "Extended Module: ", 17);
    FixedText(out, m.Name, 20);
    out.U8(0x1A);
    FixedText(out, m.Tracker, 20);
    out.U16(0x0104);
    out.U32(276); // header size: the fields below plus all 256 order bytes
    out.U16(static_cast<uint16_t>(m.Orders.size()));
    out.U16(static_cast<uint16_t>(m.Restart));
    out.U16(static_cast<uint16_t>(m.Channels));
    out.U16(static_cast<uint16_t>(m.Patterns.size()));
    out.U16(static_cast<uint16_t>(m.Instruments.size()));
    out.U16(1); // linear frequency table
    out.U16(static_cast<uint16_t>(m.DefaultSpeed));
    out.U16(static_cast<uint16_t>(m.DefaultBpm));
    for (size_t i = 0; i < 256; ++i)
        out.U8(i < m.Orders.size() ? m.Orders[i] : 0);
}

// Packed form: a flags byte with the top bit set, then only the fields whose bit is set, in flag
// order. Zero fields are left out, so an empty cell costs one byte, and note 49 on instrument 1
// becomes 0x83, 49, 1.
void WriteCell(ByteWriter& out, const XmCell& c) {
    uint8_t flags = 0x80;
    if (c.Note)
        flags |= 0x01;
    if (c.Instrument)
        flags |= 0x02;
    if (c.Volume)
        flags |= 0x04;
    if (c.Effect)
        flags |= 0x08;
    if (c.Param)
        flags |= 0x10;
    out.U8(flags);
    for (auto [bit, value] : {std::pair{0x01, c.Note},
                              {0x02, c.Instrument},
                              {0x04, c.Volume},
                              {0x08, c.Effect},
                              {0x10, c.Param}})
        if (flags & bit)
            out.U8(value);
}

// The length field is 16 bits, so the packed cells are measured in a scratch writer and checked
// before the header goes out.
void WritePattern(ByteWriter& out, const XmPattern& p) {
    ByteWriter packed;
    for (const XmCell& cell : p.Cells)
        WriteCell(packed, cell);
    Check(packed.Size() <= 65535, "pattern data too large");
    out.U32(9);
    out.U8(0);
    out.U16(static_cast<uint16_t>(p.Rows));
    out.U16(static_cast<uint16_t>(packed.Size()));
    out.Raw(packed.Bytes.data(), packed.Size());
}

void WriteInstrument(ByteWriter& out, const XmInstrument& in) {
    Check(in.Envelope.size() <= 12, "envelope longer than 12 points");
    // Instrument header size, followed by one sample, its header size and a key map that sends all
    // 96 keys to that sample.
    out.U32(263);
    FixedText(out, in.Name, 22);
    out.U8(0);
    out.U16(1);  // one sample
    out.U32(40); // sample header size
    for (int i = 0; i < 96; ++i)
        out.U8(0); // every key plays sample 0
    // Always 12 points are written; unused ones are zero, and the real count goes in the count
    // byte below.
    for (size_t i = 0; i < 12; ++i) {
        const XmEnvelopePoint p = i < in.Envelope.size() ? in.Envelope[i] : XmEnvelopePoint{0, 0};
        out.U16(p.Tick);
        out.U16(p.Value);
    }
    for (int i = 0; i < 24; ++i)
        out.U16(0); // no panning envelope
    out.U8(static_cast<uint8_t>(in.Envelope.size()));
    out.U8(0);
    out.U8(static_cast<uint8_t>(std::max(in.SustainPoint, 0)));
    out.U8(0);
    out.U8(0);
    out.U8(0);
    out.U8(0);
    out.U8(0);
    // Volume envelope type: 1 switches it on, 3 switches it on with the sustain point held.
    out.U8(in.Envelope.empty() ? 0 : (in.SustainPoint >= 0 ? 0x03 : 0x01));
    out.U8(0);
    out.U8(0); // sine vibrato
    out.U8(static_cast<uint8_t>(in.VibratoSweep));
    out.U8(static_cast<uint8_t>(in.VibratoDepth));
    out.U8(static_cast<uint8_t>(in.VibratoRate));
    out.U16(static_cast<uint16_t>(in.Fadeout));
    out.U16(0);
    for (int i = 0; i < 20; ++i)
        out.U8(0);

    const bool looped = in.LoopLength > 0;
    // Lengths are stored in bytes, so each frame count is doubled for 16-bit data; with LoopLength
    // 0 the loop fields stay zero.
    out.U32(static_cast<uint32_t>(in.Data.size() * 2));
    out.U32(static_cast<uint32_t>(looped ? in.LoopStart * 2 : 0));
    out.U32(static_cast<uint32_t>(looped ? in.LoopLength * 2 : 0));
    out.U8(static_cast<uint8_t>(in.Volume));
    out.U8(static_cast<uint8_t>(static_cast<int8_t>(in.Finetune)));
    // 0x10 marks 16-bit data, and bit 0 adds a forward loop.
    out.U8(static_cast<uint8_t>(0x10 | (looped ? 1 : 0)));
    out.U8(static_cast<uint8_t>(in.Panning));
    out.U8(static_cast<uint8_t>(static_cast<int8_t>(in.RelativeNote)));
    out.U8(0); // reserved: anything else would mean compressed data
    FixedText(out, in.Name, 22);

    // Each sample is written as its difference from the one before, in unsigned 16-bit arithmetic
    // that wraps. For example, samples 100 then −50 are stored as 100 and then 0xFF6A, which is
    // −150 mod 65536.
    int16_t previous = 0;
    for (int16_t v : in.Data) {
        out.U16(static_cast<uint16_t>(static_cast<uint16_t>(v) - static_cast<uint16_t>(previous)));
        previous = v;
    }
}

} // namespace

XmPattern::XmPattern(int rows, int channels)
    : Rows(rows), Channels(channels), Cells(static_cast<size_t>(rows * channels)) {}

// The flat index is bounds-checked by at(), which throws std::out_of_range past the end of Cells.
XmCell& XmPattern::At(int row, int channel) {
    return Cells.at(row * Channels + channel);
}

const XmCell& XmPattern::At(int row, int channel) const {
    return Cells.at(row * Channels + channel);
}

void XmInstrument::TuneTo(double toneHz, double sampleRate, double middleCHz) {
    // The player sounds note 49 at 8363 Hz times 2^(semitones/12), so this is the shift that turns
    // the recorded tone into middleCHz. For example, 440 Hz at 44100 Hz gives 19.784 semitones,
    // which is RelativeNote 19 and Finetune 100.
    const double semitones = 12.0 * std::log2(sampleRate * middleCHz / toneHz / 8363.0);
    RelativeNote = static_cast<int>(std::floor(semitones));
    Finetune = static_cast<int>(std::lround((semitones - RelativeNote) * 128.0));
    // Rounding can give 128, which is a whole semitone; it carries into RelativeNote so that
    // Finetune stays within 0..127.
    if (Finetune >= 128) {
        ++RelativeNote;
        Finetune -= 128;
    }
}

// With tone and target both 1 Hz, the shift is 12·log2(sampleRate/8363), so a sample at 8363 Hz
// gets 0.
void XmInstrument::PlayAtOwnRate(double sampleRate) {
    TuneTo(1.0, sampleRate, 1.0);
}

std::vector<uint8_t> EncodeXm(const XmModule& m) {
    // Orders and patterns must number 1..256, because the header holds 256 order bytes and each
    // order is a byte.
    Check(!m.Orders.empty() && m.Orders.size() <= 256, "order count outside 1..256");
    Check(!m.Patterns.empty() && m.Patterns.size() <= 256, "pattern count outside 1..256");
    Check(m.Instruments.size() <= 128, "more than 128 instruments");
    Check(m.Channels >= 2 && m.Channels <= 32 && m.Channels % 2 == 0, "channels not even 2..32");
    Check(m.Restart >= 0 && m.Restart < static_cast<int>(m.Orders.size()), "restart position");
    for (uint8_t order : m.Orders)
        Check(order < m.Patterns.size(), "order names a missing pattern");
    for (const XmPattern& p : m.Patterns)
        Check(p.Rows >= 1 && p.Rows <= 256 && p.Channels == m.Channels, "pattern shape");
    for (const XmInstrument& in : m.Instruments)
        Check(in.LoopStart >= 0 && in.LoopLength >= 0 &&
                  static_cast<size_t>(in.LoopStart + in.LoopLength) <= in.Data.size(),
              "sample loop outside the sample");

    ByteWriter out;
    WriteHeader(out, m);
    for (const XmPattern& p : m.Patterns)
        WritePattern(out, p);
    for (const XmInstrument& in : m.Instruments)
        WriteInstrument(out, in);
    return out.Bytes;
}

} // namespace datagen
