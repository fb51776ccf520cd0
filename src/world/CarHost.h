// TCarHost: what a car needs from the game around it — the physics world it lives in, the
// camera (sounds play only for cars in view), the billboard list its lights, shadow and skid
// marks go into, the surface under its wheels, and the sound channels.
//
// The game driver provides one host for all its cars (player, traffic and mission cars); tests
// provide their own, so cars run in a physics world without a window or a sound device.
// Ownership: the host outlives every car made with it; it never owns a car.
#pragma once

#include <cstdint>
#include <string>

namespace kestrany {

class TCamera;
class TPhysicsWorld;
class TSprite3D;

class TCarHost {
public:
    virtual ~TCarHost() = default;

    virtual TPhysicsWorld& Physics() = 0;
    virtual const TCamera& Camera() const = 0;
    virtual void AddBillboard(TSprite3D& sprite) = 0;           // listed, not owned
    virtual void RemoveBillboard(const TSprite3D& sprite) = 0;  // every entry of it
    virtual std::uint32_t CellWord(float x, float y) const = 0; // 0 off the 512 x 512 map

    // ---- sound: samples by registered name, channels 0 engine, 1 skid, 2 crash, -1 any free
    virtual int Sample(const std::string& name) const = 0; // throws when not registered
    virtual void PlaySample(int sample, int channel, bool loop) = 0;
    virtual bool IsPlaying(int channel) const = 0;
    virtual void StopChannel(int channel) = 0;
    virtual void SetChannelVolume(int volume, int channel) = 0;
    virtual void SetChannelFrequency(int frequency, int channel) = 0;
    virtual int SamplesVolume() const = 0; // master volume of the samples, 0..255
};

} // namespace kestrany
