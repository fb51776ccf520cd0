/*
 * Opens an SDL audio device for stereo 32-bit float output and feeds it from a TMixer through
 * SDL's callback. The constructor tries SDL's own choice of driver and falls back to the silent
 * dummy driver. Start attaches the mixer under the device lock and then unpauses the device. Close
 * releases both the device and the audio subsystem, and every failed open and the destructor go
 * through it.
 */
#include "sound/AudioDevice.h"

#include "sound/Mixer.h"

#include <cstdlib>

namespace kestrany {

TAudioDevice::TAudioDevice(bool noOutput) {
    if (noOutput) {
        OpenWithDriver("dummy");
        return;
    }
    // The dummy fallback is skipped when SDL_AUDIODRIVER is set, so a driver the user named that
    // fails leaves the device closed instead of silently replaced.
    if (!OpenWithDriver(nullptr) && !std::getenv("SDL_AUDIODRIVER"))
        OpenWithDriver("dummy");
}

TAudioDevice::~TAudioDevice() {
    Close();
}

const char* TAudioDevice::DriverName() const {
    const char* name = IsOpen() ? SDL_GetCurrentAudioDriver() : nullptr;
    return name ? name : "";
}

void TAudioDevice::Start(TMixer& mixer) {
    if (!IsOpen())
        return;
    {
        // The lock keeps the callback from reading Mixer while it changes. The device stays paused
        // until after the mixer is set.
        TAudioLock lock(*this);
        Mixer = &mixer;
    }
    SDL_PauseAudioDevice(Device, 0);
}

// `driver` null: the one SDL chooses (SDL_AUDIODRIVER, else its own order).
bool TAudioDevice::OpenWithDriver(const char* driver) {
    Close();
    if (driver)
        SDL_SetHintWithPriority(SDL_HINT_AUDIODRIVER, driver, SDL_HINT_OVERRIDE);
    const bool initialised = SDL_InitSubSystem(SDL_INIT_AUDIO) == 0;
    if (driver)
        SDL_ResetHint(SDL_HINT_AUDIODRIVER);
    if (!initialised)
        return false;
    SubsystemUp = true;

    SDL_AudioSpec wanted{};
    wanted.freq = RequestedRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 2;
    wanted.samples = BufferFrames;
    wanted.callback = &TAudioDevice::Callback;
    wanted.userdata = this;
    // ALLOW_FREQUENCY_CHANGE lets SDL keep another rate and report it in Obtained.
    Device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &Obtained, SDL_AUDIO_ALLOW_FREQUENCY_CHANGE);
    if (Device == 0) {
        Close();
        return false;
    }
    return true;
}

void TAudioDevice::Close() {
    if (Device)
        SDL_CloseAudioDevice(Device);
    Device = 0;
    if (SubsystemUp)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    SubsystemUp = false;
}

void TAudioDevice::Callback(void* userdata, Uint8* stream, int length) {
    const auto* device = static_cast<const TAudioDevice*>(userdata);
    // A frame is two floats. For example, 4096 bytes give 4096 / 8 = 512 frames.
    const int frames = length / static_cast<int>(2 * sizeof(float));
    // Without a mixer the buffer is filled with zeros, which is silence for float samples.
    if (device->Mixer)
        device->Mixer->Mix(reinterpret_cast<float*>(stream), frames);
    else
        SDL_memset(stream, 0, static_cast<std::size_t>(length));
}

} // namespace kestrany
