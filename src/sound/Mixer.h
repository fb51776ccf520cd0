// TMixer: the software mixer behind the sound player. It mixes up to 32 sample channels and one
// tracker module into interleaved stereo floats at the output rate.
//
// Threading: Mix runs on the audio device's thread; every other member is called by the game
// thread while it holds the device lock (TSound takes it), so the two never overlap.
// Ownership: the mixer owns only its channel table; samples and modules belong to the sound
// player and outlive every channel and the mixer itself.
#pragma once

#include <array>
#include <vector>

namespace kestrany {

struct TSampleData;
class TModulePlayer;

class TMixer {
public:
    static constexpr int ChannelCount = 32;
    static constexpr int MaxVolume = 255;

    explicit TMixer(int outputRate) : OutputRate(outputRate) {}

    void Play(int channel, const TSampleData& sample); // from the start, volume 255, own rate
    void Stop(int channel);
    bool IsPlaying(int channel) const;
    void SetLoop(int channel, bool loop);
    void SetVolume(int channel, int volume);       // 0..255 (clamped)
    void SetFrequency(int channel, int frequency); // Hz the sample is played at (> 0)
    int Volume(int channel) const { return Channels.at(channel).Volume; }
    int Frequency(int channel) const { return Channels.at(channel).Frequency; }

    void SetSampleMasterVolume(int volume); // 0..255, scales every channel
    void SetModule(TModulePlayer* module);  // the module mixed in (null: none)
    void SetModuleVolume(int volume);       // 0..255

    // Fills `frames` stereo frames (2 * frames floats): every playing channel, resampled with
    // linear interpolation, then the module; the sum is clipped to [-1, 1].
    void Mix(float* out, int frames);

    int OutputRate;

private:
    struct TChannel {
        const TSampleData* Sample = nullptr; // null: silent
        double Position = 0;                 // in sample frames
        int Frequency = 0;
        int Volume = MaxVolume;
        bool Loop = false;
    };

    void MixChannel(TChannel& channel, float* out, int frames) const;
    void MixModule(float* out, int frames);

    std::array<TChannel, ChannelCount> Channels{};
    int SampleMasterVolume = MaxVolume;
    TModulePlayer* Module = nullptr;
    int ModuleVolume = MaxVolume;
    std::vector<float> ModuleBuffer;
};

} // namespace kestrany
