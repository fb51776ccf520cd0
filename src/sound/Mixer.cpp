/*
 * Mixes the sample channels and one module into interleaved stereo floats for the audio callback.
 * The game thread changes a channel through Play, Stop and the setters; each call addresses the
 * channel by index, and at() checks that index. Mix then zeroes the buffer, adds every channel
 * that has a sample, adds the module and clips the sum. A channel's position moves only inside
 * Mix, so a channel ends or wraps only while mixing.
 */
#include "sound/Mixer.h"

#include "sound/ModulePlayer.h"
#include "sound/SampleData.h"

#include <algorithm>
#include <cmath>

namespace kestrany {

namespace {

int ClampVolume(int volume) {
    return std::clamp(volume, 0, TMixer::MaxVolume);
}

} // namespace

void TMixer::Play(int channel, const TSampleData& sample) {
    TChannel& target = Channels.at(channel);
    // Assigning a fresh TChannel restarts the channel at position 0 with volume 255 and looping
    // off, so looping must be set again after each Play. A sample with no frames leaves the
    // channel silent.
    target = TChannel{};
    target.Sample = sample.FrameCount() > 0 ? &sample : nullptr;
    target.Frequency = sample.Rate;
}

void TMixer::Stop(int channel) {
    Channels.at(channel).Sample = nullptr;
}

bool TMixer::IsPlaying(int channel) const {
    return Channels.at(channel).Sample != nullptr;
}

void TMixer::SetLoop(int channel, bool loop) {
    Channels.at(channel).Loop = loop;
}

void TMixer::SetVolume(int channel, int volume) {
    Channels.at(channel).Volume = ClampVolume(volume);
}

void TMixer::SetFrequency(int channel, int frequency) {
    // A frequency of zero or less is ignored, which keeps the resampling step above zero.
    if (frequency > 0)
        Channels.at(channel).Frequency = frequency;
}

void TMixer::SetSampleMasterVolume(int volume) {
    SampleMasterVolume = ClampVolume(volume);
}

void TMixer::SetModule(TModulePlayer* module) {
    Module = module;
}

void TMixer::SetModuleVolume(int volume) {
    ModuleVolume = ClampVolume(volume);
}

void TMixer::Mix(float* out, int frames) {
    std::fill(out, out + 2 * frames, 0.0f);
    for (TChannel& channel : Channels)
        if (channel.Sample)
            MixChannel(channel, out, frames);
    if (Module)
        MixModule(out, frames);
    std::transform(out, out + 2 * frames, out, [](float v) { return std::clamp(v, -1.0f, 1.0f); });
}

// The value between two recorded frames is interpolated linearly; past the last frame a
// looping channel continues with the first, a one-shot one fades to silence.
void TMixer::MixChannel(TChannel& channel, float* out, int frames) const {
    const TSampleData& sample = *channel.Sample;
    const int count = sample.FrameCount();
    // The step is in source frames per output frame. For example, a 11250 Hz sample mixed at 22500
    // gives 0.5, so each recorded frame spans two output frames with interpolated values between
    // them.
    const double step = static_cast<double>(channel.Frequency) / OutputRate;
    // Channel and master volumes multiply. For example, volume 128 with master 255 gives 128 * 255
    // / 65025, about 0.502.
    const float gain = static_cast<float>(channel.Volume * SampleMasterVolume) /
                       static_cast<float>(MaxVolume * MaxVolume);
    for (int i = 0; i < frames; ++i) {
        if (channel.Position >= count) {
            if (!channel.Loop) {
                channel.Sample = nullptr;
                return;
            }
            // A looping channel wraps by the remainder, keeping the fraction. For example,
            // position 100.3 in a 100-frame sample becomes 0.3.
            channel.Position = std::fmod(channel.Position, count);
        }
        const int index = static_cast<int>(channel.Position);
        // A next index of -1 means there is no following frame, so the last frame of a one-shot
        // sample is blended toward zero.
        const int next = index + 1 < count ? index + 1 : (channel.Loop ? 0 : -1);
        const float t = static_cast<float>(channel.Position - index);
        for (int side = 0; side < 2; ++side) {
            const float a = sample.Frames[2 * index + side];
            const float b = next >= 0 ? sample.Frames[2 * next + side] : 0.0f;
            out[2 * i + side] += gain * (a + (b - a) * t);
        }
        channel.Position += step;
    }
}

void TMixer::MixModule(float* out, int frames) {
    // The buffer keeps its storage across calls, so it only allocates when a larger block is asked
    // for.
    ModuleBuffer.resize(2 * static_cast<std::size_t>(frames));
    const int rendered = Module->Render(OutputRate, ModuleBuffer.data(), frames);
    const float gain = static_cast<float>(ModuleVolume) / MaxVolume;
    // Only the frames the module rendered are added; when it returns fewer, the rest of the buffer
    // keeps the channels' mix alone.
    for (int i = 0; i < 2 * rendered; ++i)
        out[i] += gain * ModuleBuffer[i];
}

} // namespace kestrany
