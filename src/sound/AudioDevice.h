// TAudioDevice: the SDL audio output (SDL's audio subsystem only, no video) that pulls mixed
// frames from a TMixer in SDL's callback thread, and TAudioLock, the game thread's hold on it.
//
// Opening: "-ns" asks for SDL's dummy driver (no output, but the callback still runs, so the
// music keeps its pace). Otherwise the driver SDL picks is tried first; when that fails and
// SDL_AUDIODRIVER is not set, the dummy driver is the fall-back. A device that cannot be opened
// at all leaves IsOpen() false and never calls the mixer.
//
// Ownership: owns the SDL audio subsystem reference and the device; both are released, in that
// order reversed, on destruction. The mixer is borrowed and must outlive the device.
#pragma once

#include <SDL.h>

namespace kestrany {

class TMixer;

class TAudioDevice {
public:
    static constexpr int RequestedRate = 22500; // mixing rate, frames per second
    static constexpr int BufferFrames = 512;    // about 23 ms: what a volume change waits for

    explicit TAudioDevice(bool noOutput);
    ~TAudioDevice();
    TAudioDevice(const TAudioDevice&) = delete;
    TAudioDevice& operator=(const TAudioDevice&) = delete;

    bool IsOpen() const { return Device != 0; }
    int Rate() const { return Obtained.freq; } // the rate the mixer must mix at
    const char* DriverName() const;            // "dummy", "alsa", ... (empty when closed)

    // Starts the callback, which from now on fills the output from `mixer`.
    void Start(TMixer& mixer);

    SDL_AudioDeviceID Id() const { return Device; }

private:
    bool OpenWithDriver(const char* driver);
    void Close();
    static void Callback(void* device, Uint8* stream, int length);

    bool SubsystemUp = false;
    SDL_AudioDeviceID Device = 0;
    SDL_AudioSpec Obtained{};
    TMixer* Mixer = nullptr; // set under the lock by Start; silence until then
};

// Holds the device lock for its scope: the callback does not run meanwhile. A closed device
// has no callback, so there is nothing to lock.
class TAudioLock {
public:
    explicit TAudioLock(const TAudioDevice& device) : Device(device.Id()) {
        if (Device)
            SDL_LockAudioDevice(Device);
    }
    ~TAudioLock() {
        if (Device)
            SDL_UnlockAudioDevice(Device);
    }
    TAudioLock(const TAudioLock&) = delete;
    TAudioLock& operator=(const TAudioLock&) = delete;

private:
    SDL_AudioDeviceID Device;
};

} // namespace kestrany
