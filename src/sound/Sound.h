// TSound: the game's only door to audio. It loads the WAV samples and the one music module,
// plays samples on numbered or free channels, sets a channel's volume and frequency (the
// engine loop), and plays the music from a chosen order of that module.
//
// Channel plan (32 channels): 0 the player's engine loop, 1 tyre skid, 2 crashes; these three
// are reserved, so a request for a free channel (FreeChannel) takes one of 3..31.
// With "-ns" the sound runs on SDL's dummy driver: nothing is heard, every call works and the
// music keeps its pace. Without any device SoundOK is false: play requests and module changes
// are ignored, loading still works.
//
// Threading: the mixer runs in SDL's audio thread; every change here holds the device lock.
// Ownership: TSound owns the device, the mixer, every loaded sample and module (never freed one
// by one; all go with TSound). Handles are indices into those tables; the resource registry
// keeps them by name. One instance exists for the process, published through `Sound`.
#pragma once

#include "sound/AudioDevice.h"
#include "sound/Mixer.h"
#include "sound/ModulePlayer.h"
#include "sound/SampleData.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace kestrany {

class TSound {
public:
    static constexpr int FreeChannel = -1; // "any free channel"
    static constexpr int EngineChannel = 0;
    static constexpr int SkidChannel = 1;
    static constexpr int CrashChannel = 2;
    static constexpr int ReservedChannels = 3; // channels below this are never handed out
    static constexpr int NoHandle = -1;        // a sample or module that could not be read

    // Starts the output (see above) at the two master volumes (0..255, the settings' values).
    TSound(int samplesVolume, int modulesVolume, bool noOutput);
    ~TSound();
    TSound(const TSound&) = delete;
    TSound& operator=(const TSound&) = delete;

    // "Sample %s not found." / "Module %s not found." (std::runtime_error) for a missing file.
    // A file that exists but cannot be decoded is reported and gives NoHandle, which plays
    // nothing.
    int LoadSample(const std::string& fileName);
    int LoadModule(const std::string& fileName);

    // Plays from the start at volume 255 and the sample's own rate; returns the channel used,
    // or -1 when nothing plays. `loop` takes effect on a fixed channel only.
    int PlaySample(int sample, int channel, bool loop);
    bool IsPlaying(int channel) const;
    void StopChannel(int channel);
    void SetChannelVolume(int volume, int channel);       // 0..255
    void SetChannelFrequency(int frequency, int channel); // Hz

    void SetSamplesVolume(int volume); // master of all samples; reported when it changes
    void SetModulesVolume(int volume); // master of the music; reported when it changes

    // Starts `module` looping (when it is not the one playing) and jumps to `order`.
    void PlayModule(int module, int order);
    int GetOrder() const; // order now playing, -1 before any module
    int GetRow() const;   // row now playing, -1 before any module

    const char* DriverName() const { return Device.DriverName(); }

    bool SoundOK = false;  // the output started; play requests need it
    int Module = NoHandle; // the module now playing
    int SamplesVolume = 0; // 0..255
    int ModulesVolume = 0; // 0..255

    // Told the new value after a master volume changed, so the settings keep it.
    std::function<void(int volume)> OnSamplesVolumeChange;
    std::function<void(int volume)> OnModulesVolumeChange;

private:
    int FindFreeChannel() const;
    static bool IsChannel(int channel) { return channel >= 0 && channel < TMixer::ChannelCount; }
    TModulePlayer* ModuleAt(int module) const;

    std::vector<std::unique_ptr<TSampleData>> Samples;
    std::vector<std::unique_ptr<TModulePlayer>> Modules;
    TMixer Mixer{TAudioDevice::RequestedRate};
    TAudioDevice Device; // last: closed first, before what it reads
};

// The process-wide sound player; set by the program entry for the lifetime of its TSound.
extern TSound* Sound;

} // namespace kestrany
