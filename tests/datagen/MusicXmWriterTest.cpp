// The XM writer and the instrument set: what it writes loads in libopenmpt with the structure
// it was given, modules the format cannot hold are refused, and every tonal instrument sounds
// at the pitch of the note it is given.
#include <gtest/gtest.h>
#include <libopenmpt/libopenmpt.h>

#include <cmath>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <vector>

#include "audio/Instruments.h"
#include "audio/XmModule.h"

namespace {

struct ModuleDeleter {
    void operator()(openmpt_module* m) const { openmpt_module_destroy(m); }
};
using Module = std::unique_ptr<openmpt_module, ModuleDeleter>;

Module Load(const std::vector<uint8_t>& bytes) {
    return Module(openmpt_module_create_from_memory2(bytes.data(), bytes.size(), nullptr, nullptr,
                                                     nullptr, nullptr, nullptr, nullptr, nullptr));
}

// Two patterns of different lengths, one instrument, a note and a jump.
datagen::XmModule SmallModule() {
    datagen::XmModule m;
    m.Name = "small";
    m.Channels = 4;
    m.Patterns.emplace_back(16, 4);
    m.Patterns.emplace_back(40, 4);
    m.Patterns[0].At(0, 1) = {49, 1, 0x50, 0, 0};
    m.Patterns[1].At(39, 3) = {0, 0, 0, datagen::XmEffectPositionJump, 1};
    m.Orders = {0, 1, 1};
    datagen::XmInstrument in;
    in.Name = "tone";
    for (int i = 0; i < 200; ++i)
        in.Data.push_back(static_cast<int16_t>(i % 2 ? 12000 : -12000));
    in.LoopLength = 200;
    m.Instruments.push_back(in);
    return m;
}

TEST(XmWriter, WritesWhatLibopenmptReadsBack) {
    const Module mod = Load(datagen::EncodeXm(SmallModule()));
    ASSERT_TRUE(mod);
    EXPECT_EQ(openmpt_module_get_num_orders(mod.get()), 3);
    EXPECT_EQ(openmpt_module_get_num_patterns(mod.get()), 2);
    EXPECT_EQ(openmpt_module_get_num_channels(mod.get()), 4);
    EXPECT_EQ(openmpt_module_get_num_instruments(mod.get()), 1);
    EXPECT_EQ(openmpt_module_get_order_pattern(mod.get(), 2), 1);
    EXPECT_EQ(openmpt_module_get_pattern_num_rows(mod.get(), 1), 40);
    EXPECT_EQ(openmpt_module_get_pattern_row_channel_command(mod.get(), 0, 0, 1,
                                                             OPENMPT_MODULE_COMMAND_INSTRUMENT),
              1);
    EXPECT_EQ(openmpt_module_get_pattern_row_channel_command(mod.get(), 0, 1, 1,
                                                             OPENMPT_MODULE_COMMAND_INSTRUMENT),
              0);
}

TEST(XmWriter, RefusesModulesTheFormatCannotHold) {
    using Breakage = std::function<void(datagen::XmModule&)>;
    const Breakage breakages[] = {
        // no orders, or more than the order table holds
        [](auto& m) { m.Orders.clear(); },
        [](auto& m) { m.Orders.assign(257, 0); },
        // an order naming a pattern that does not exist
        [](auto& m) { m.Orders.push_back(2); },
        // an odd channel count
        [](auto& m) { m.Channels = 3; },
        // more rows than a pattern can have; a pattern with another channel count
        [](auto& m) { m.Patterns[1] = datagen::XmPattern(300, 4); },
        [](auto& m) { m.Patterns[1] = datagen::XmPattern(16, 6); },
        // a restart position past the song
        [](auto& m) { m.Restart = 3; },
        // more envelope points than the header holds
        [](auto& m) {
            m.Instruments[0].Envelope.assign(13, {0, 64});
        },
        // a loop ending past the sample data
        [](auto& m) { m.Instruments[0].LoopStart = 1; },
    };
    for (size_t i = 0; i < std::size(breakages); ++i) {
        datagen::XmModule m = SmallModule();
        breakages[i](m);
        EXPECT_THROW(datagen::EncodeXm(m), std::invalid_argument) << "breakage " << i;
    }
}

// Frequency of the strongest partial between 300 and 600 Hz (Hann-windowed spectrum scanned
// in 0.5 Hz steps): the fundamental of a note near 440 Hz, whatever its overtones do.
double MeasuredPitch(const std::vector<float>& s, int rate) {
    double bestHz = 0, bestPower = -1;
    for (double hz = 300; hz <= 600; hz += 0.5) {
        double re = 0, im = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            const double window = 0.5 - 0.5 * std::cos(2 * M_PI * i / (s.size() - 1));
            re += window * s[i] * std::cos(2 * M_PI * hz * i / rate);
            im += window * s[i] * std::sin(2 * M_PI * hz * i / rate);
        }
        if (re * re + im * im > bestPower) {
            bestPower = re * re + im * im;
            bestHz = hz;
        }
    }
    return bestHz;
}

class InstrumentPitch : public testing::TestWithParam<datagen::Instrument> {};

TEST_P(InstrumentPitch, SoundsTheNoteItIsGiven) {
    datagen::Random rng(7);
    datagen::XmModule m;
    m.Channels = 2;
    m.Instruments = datagen::MakeInstruments(rng);
    m.Patterns.emplace_back(64, 2);
    constexpr uint8_t a4 = 58; // 440 Hz
    m.Patterns[0].At(0, 0) = {a4, static_cast<uint8_t>(GetParam()), 0x50, 0, 0};
    m.Orders = {0};
    const Module mod = Load(datagen::EncodeXm(m));
    ASSERT_TRUE(mod);

    constexpr int rate = 16000;
    std::vector<float> sound(rate / 2);
    openmpt_module_read_float_mono(mod.get(), rate, sound.size(), sound.data());
    // Skip the attack; measure the held note.
    const std::vector<float> held(sound.begin() + rate / 10, sound.end());
    // Within 17 cents: the string pad's three voices are spread that far on purpose; a wrong
    // tuning is off by semitones.
    EXPECT_NEAR(MeasuredPitch(held, rate), 440.0, 440.0 * 0.01);
}

INSTANTIATE_TEST_SUITE_P(Tonal, InstrumentPitch,
                         testing::Values(datagen::Instrument::SynthBass,
                                         datagen::Instrument::RoundBass,
                                         datagen::Instrument::SquareLead,
                                         datagen::Instrument::BrassLead,
                                         datagen::Instrument::StringPad, datagen::Instrument::Pluck,
                                         datagen::Instrument::Keys, datagen::Instrument::Bell));

} // namespace
