// The software mixer on its own: resampling, volumes, looping and clipping, frame by frame.
#include "sound/Mixer.h"
#include "sound/SampleData.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrany {
namespace {

// A sample whose left and right frames both carry `values`.
TSampleData MonoSample(int rate, const std::vector<float>& values) {
    TSampleData sample;
    sample.Rate = rate;
    // Each value is pushed twice, as the left and right floats of one interleaved frame, so Frames
    // holds two floats per source frame.
    for (float v : values) {
        sample.Frames.push_back(v);
        sample.Frames.push_back(v);
    }
    return sample;
}

std::vector<float> MixLeft(TMixer& mixer, int frames) {
    // The mixer fills interleaved stereo, two floats per frame; only the even (left) entries are
    // kept, which is why the samples carry the same value on both sides.
    std::vector<float> out(2 * frames);
    mixer.Mix(out.data(), frames);
    std::vector<float> left;
    for (int i = 0; i < frames; ++i)
        left.push_back(out[2 * i]);
    return left;
}

void ExpectNear(const std::vector<float>& actual, const std::vector<float>& expected) {
    ASSERT_EQ(actual.size(), expected.size());
    for (std::size_t i = 0; i < actual.size(); ++i)
        EXPECT_NEAR(actual[i], expected[i], 1e-5) << "frame " << i;
}

TEST(MixerTest, HalfTheRateInterpolatesBetweenFramesThenStops) {
    // A 100 Hz sample mixed at 200 Hz advances half a source frame per output frame, so odd
    // outputs fall midway: (0 + 0.8) / 2 = 0.4. The four frames last eight outputs, then silence.
    const TSampleData sample = MonoSample(100, {0.0f, 0.8f, 0.0f, -0.8f});
    TMixer mixer(200);
    mixer.Play(3, sample);
    ExpectNear(MixLeft(mixer, 10), {0, 0.4f, 0.8f, 0.4f, 0, -0.4f, -0.8f, -0.4f, 0, 0});
    EXPECT_FALSE(mixer.IsPlaying(3));
}

TEST(MixerTest, FrequencyInHertzSetsThePace) {
    const TSampleData sample = MonoSample(1000, std::vector<float>(1000, 0.5f));
    struct Case {
        int Frequency;
        int FramesToEnd; // at an output rate of 1000
    };
    // At an output rate of 1000, 2000 Hz steps two source frames per output frame, so the 1000
    // frames end after 500; 500 Hz stretches them to 2000.
    for (const Case& c : {Case{1000, 1000}, Case{2000, 500}, Case{500, 2000}}) {
        SCOPED_TRACE(c.Frequency);
        TMixer mixer(1000);
        mixer.Play(0, sample);
        mixer.SetFrequency(0, c.Frequency);
        EXPECT_EQ(mixer.Frequency(0), c.Frequency);
        // One frame short of the end the channel still plays; two more frames carry it past the
        // end.
        MixLeft(mixer, c.FramesToEnd - 1);
        EXPECT_TRUE(mixer.IsPlaying(0));
        MixLeft(mixer, 2);
        EXPECT_FALSE(mixer.IsPlaying(0));
    }
}

TEST(MixerTest, PlayRestartsAtFullVolumeAndTheSamplesOwnRate) {
    const TSampleData sample = MonoSample(8000, std::vector<float>(100, 0.5f));
    TMixer mixer(8000);
    mixer.Play(4, sample);
    mixer.SetVolume(4, 10);
    mixer.SetFrequency(4, 20000);
    // Restarting resets the volume of 10 and the frequency of 20000.
    mixer.Play(4, sample);
    EXPECT_EQ(mixer.Volume(4), 255);
    EXPECT_EQ(mixer.Frequency(4), 8000);
}

TEST(MixerTest, ChannelAndMasterVolumesMultiply) {
    const TSampleData sample = MonoSample(100, std::vector<float>(50, 0.5f));
    struct Case {
        int Channel, Master;
        float Expected;
    };
    // The gain is channel/255 times master/255: 51/255 = 0.2, so 0.5 × 0.2 = 0.1 and 0.5 × 0.2 ×
    // 0.2 = 0.02. The cases expect 400 to act as 255 and -3 as 0.
    for (const Case& c : {Case{255, 255, 0.5f}, Case{51, 255, 0.1f}, Case{255, 0, 0.0f},
                          Case{51, 51, 0.02f}, Case{400, 255, 0.5f}, Case{-3, 255, 0.0f}}) {
        SCOPED_TRACE(testing::Message() << c.Channel << " x " << c.Master);
        TMixer mixer(100);
        mixer.SetSampleMasterVolume(c.Master);
        mixer.Play(7, sample);
        // Set after Play, because Play restores full volume.
        mixer.SetVolume(7, c.Channel);
        ExpectNear(MixLeft(mixer, 3), {c.Expected, c.Expected, c.Expected});
    }
}

TEST(MixerTest, LoopingChannelWrapsAndKeepsPlaying) {
    const TSampleData sample = MonoSample(100, {0.1f, 0.2f, 0.3f});
    TMixer mixer(100);
    mixer.Play(0, sample);
    mixer.SetLoop(0, true);
    ExpectNear(MixLeft(mixer, 8), {0.1f, 0.2f, 0.3f, 0.1f, 0.2f, 0.3f, 0.1f, 0.2f});
    // A looping channel never ends by itself, however long it is mixed.
    MixLeft(mixer, 1000);
    EXPECT_TRUE(mixer.IsPlaying(0));
    mixer.Stop(0);
    EXPECT_FALSE(mixer.IsPlaying(0));
    ExpectNear(MixLeft(mixer, 2), {0, 0});
}

TEST(MixerTest, SumIsClippedAndChannelsOutsideTheTableAreRangeErrors) {
    const TSampleData sample = MonoSample(100, std::vector<float>(10, 0.7f));
    TMixer mixer(100);
    mixer.Play(5, sample);
    mixer.Play(6, sample);
    // 0.7 + 0.7 = 1.4 is held at 1.0.
    ExpectNear(MixLeft(mixer, 2), {1.0f, 1.0f});
    EXPECT_THROW(mixer.Play(32, sample), std::out_of_range);
    EXPECT_THROW(mixer.SetVolume(-1, 10), std::out_of_range);
}

} // namespace
} // namespace kestrany
