/*
 * Implements the sound player over an SDL device and a software mixer. Loading decodes a file
 * first and takes the device lock only to append the result. Every play, stop or volume change
 * takes the lock before it touches the mixer, so the callback never sees a change half made.
 * Handles are positions in the sample and module tables and are range-checked before use.
 */
#include "sound/Sound.h"

#include "engine/Report.h"

#include <filesystem>
#include <stdexcept>

namespace kestrany {

TSound* Sound = nullptr;

TSound::TSound(int samplesVolume, int modulesVolume, bool noOutput) : Device(noOutput) {
    SoundOK = Device.IsOpen();
    // Without a device the master volumes stay at 0 and the callback is never started.
    if (!SoundOK)
        return;
    // The device may obtain a rate other than the one requested, so the mixer is switched to the
    // obtained rate before the callback starts pulling frames.
    Mixer.OutputRate = Device.Rate();
    SamplesVolume = samplesVolume;
    ModulesVolume = modulesVolume;
    Mixer.SetSampleMasterVolume(SamplesVolume); // a configured 0 is silent from the start
    Device.Start(Mixer);
}

TSound::~TSound() = default; // the device closes first (declared last)

int TSound::LoadSample(const std::string& fileName) {
    if (!std::filesystem::is_regular_file(fileName))
        throw std::runtime_error("Sample " + fileName + " not found.");
    try {
        // Decoding happens before the lock is taken, so a slow file read does not hold up the
        // audio callback.
        auto sample = std::make_unique<TSampleData>(LoadWaveFile(fileName));
        TAudioLock lock(Device);
        Samples.push_back(std::move(sample));
        // The handle is the new entry's index, for example 0 for the first sample loaded.
        return static_cast<int>(Samples.size()) - 1;
    } catch (const std::runtime_error& error) {
        Report(error.what(), "Sound");
        return NoHandle;
    }
}

int TSound::LoadModule(const std::string& fileName) {
    if (!std::filesystem::is_regular_file(fileName))
        throw std::runtime_error("Module " + fileName + " not found.");
    try {
        auto module = std::make_unique<TModulePlayer>(fileName);
        TAudioLock lock(Device);
        Modules.push_back(std::move(module));
        return static_cast<int>(Modules.size()) - 1;
    } catch (const std::runtime_error& error) {
        Report(error.what(), "Sound");
        return NoHandle;
    }
}

int TSound::PlaySample(int sample, int channel, bool loop) {
    if (!SoundOK || sample < 0 || sample >= static_cast<int>(Samples.size()))
        return -1;
    TAudioLock lock(Device);
    // FindFreeChannel reads the mixer's channels and relies on the lock taken just above.
    const int used = channel == FreeChannel ? FindFreeChannel() : channel;
    if (!IsChannel(used))
        return -1;
    Mixer.Play(used, *Samples[sample]);
    // Play turns looping off, so for a channel picked by FindFreeChannel the request to loop has
    // no effect.
    if (loop && channel != FreeChannel)
        Mixer.SetLoop(used, true);
    return used;
}

bool TSound::IsPlaying(int channel) const {
    if (!IsChannel(channel))
        return false;
    TAudioLock lock(Device);
    // With no device the lock does nothing, and the mixer reports its own idle state.
    return Mixer.IsPlaying(channel);
}

void TSound::StopChannel(int channel) {
    if (!IsChannel(channel))
        return;
    TAudioLock lock(Device);
    Mixer.Stop(channel);
}

void TSound::SetChannelVolume(int volume, int channel) {
    if (!IsChannel(channel))
        return;
    TAudioLock lock(Device);
    Mixer.SetVolume(channel, volume);
}

void TSound::SetChannelFrequency(int frequency, int channel) {
    if (!IsChannel(channel))
        return;
    TAudioLock lock(Device);
    Mixer.SetFrequency(channel, frequency);
}

void TSound::SetSamplesVolume(int volume) {
    // An unchanged value returns early, so the change callback fires only on a real change.
    if (volume == SamplesVolume)
        return;
    SamplesVolume = volume;
    {
        TAudioLock lock(Device);
        Mixer.SetSampleMasterVolume(volume);
    }
    // The callback runs after the lock has been released, so it does not run while the audio
    // thread is held.
    if (OnSamplesVolumeChange)
        OnSamplesVolumeChange(volume);
}

void TSound::SetModulesVolume(int volume) {
    if (volume == ModulesVolume)
        return;
    ModulesVolume = volume;
    {
        TAudioLock lock(Device);
        Mixer.SetModuleVolume(volume);
    }
    if (OnModulesVolumeChange)
        OnModulesVolumeChange(volume);
}

// The module that played before is not stopped: the game has only one.
void TSound::PlayModule(int module, int order) {
    TModulePlayer* player = ModuleAt(module);
    if (!SoundOK || !player)
        return;
    TAudioLock lock(Device);
    // Selecting the module that already plays only jumps to the order. A newly selected module
    // gets the music master volume applied again and loops without end.
    if (module != Module) {
        Module = module;
        Mixer.SetModuleVolume(ModulesVolume);
        player->SetLooping(true);
        Mixer.SetModule(player);
    }
    player->SetOrder(order);
}

int TSound::GetOrder() const {
    const TModulePlayer* player = ModuleAt(Module);
    if (!player)
        return -1;
    // The audio thread moves the position while rendering, so it is read under the lock.
    TAudioLock lock(Device);
    return player->Order();
}

int TSound::GetRow() const {
    const TModulePlayer* player = ModuleAt(Module);
    if (!player)
        return -1;
    TAudioLock lock(Device);
    return player->Row();
}

int TSound::FindFreeChannel() const {
    // The search starts above the reserved channels and returns the lowest idle one, for example 3
    // when nothing else plays.
    for (int channel = ReservedChannels; channel < TMixer::ChannelCount; ++channel)
        if (!Mixer.IsPlaying(channel))
            return channel;
    return -1;
}

TModulePlayer* TSound::ModuleAt(int module) const {
    return module >= 0 && module < static_cast<int>(Modules.size()) ? Modules[module].get()
                                                                    : nullptr;
}

} // namespace kestrany
