// A car's surroundings without a window or a sound card: a physics world, a camera that sees
// everything, a billboard list, a cell map made of one word, and sound channels that only
// record what was asked of them. Shared by the physics, vehicle and car tests.
#pragma once

#include "engine/Camera.h"
#include "engine/Model.h"
#include "engine/Resources.h"
#include "engine/Sprite3D.h"
#include "world/CarConfig.h"
#include "world/CarHost.h"
#include "world/PhysicsWorld.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace kestrany::test {

// The Mustang's measured starting values: the car every vehicle test drives.
inline TCarConfig MustangConfig() {
    TCarConfig c;
    c.Mass = 230;
    c.FrontAxle = 0.34f;
    c.RearAxle = 0.32f;
    c.HalfTrack = 0.19f;
    c.WheelRadius = 0.11f;
    c.FrontBrake = 95;
    c.RearBrake = 69;
    c.Drive = 2;
    c.SteerInput = 1.5f;
    c.ForwardThrottle = 0.563f;
    c.ReverseThrottle = 0.219f;
    c.MaxSpeed = 3.6f;
    c.SteerLimit = 0.5f;
    c.SuspensionERP = 0.4f;
    c.SuspensionCFM = 0.03f / c.Mass;
    c.HeadLamps = {{{-0.55f, 0.15f, 0.2f}, {-0.55f, -0.15f, 0.2f}}};
    c.TailLamps = {{{0.55f, 0.15f, 0.2f}, {0.55f, -0.15f, 0.2f}}};
    c.EngineSound = 1;
    c.Gears[0] = {0.0f, 1.0f, 100, 150, 8000, 16000};
    c.Gears[1] = {1.0f, 2.0f, 120, 170, 10000, 18000};
    c.Gears[2] = {2.0f, 4.0f, 140, 200, 12000, 20000};
    return c;
}

inline TModel MustangChassis() {
    return TModel{1, 1.10f, 0.45f, 0.36f, 0};
}
inline TModel MustangWheel() {
    return TModel{2, 0.22f, 0.22f, 0.22f, 0};
}

// Registers the textures a car asks for by name (any number will do without drawing).
inline void RegisterCarTextures() {
    for (const char* name : {"lamp", "cone", "minus25"}) {
        bool known = true;
        try {
            Resources.GetTexture(name);
        } catch (const std::exception&) {
            known = false;
        }
        if (!known) {
            Resources.AddTexture(name, 7);
        }
    }
}

struct TPlayedSample {
    int Sample, Channel;
    bool Loop;
};

class TTestCarHost : public TCarHost {
public:
    TTestCarHost() {
        RegisterCarTextures();
        // every plane far away on its inner side: the whole world is in view
        for (TPlane& plane : View.Planes) {
            plane = TPlane{0, 0, 0, 1};
        }
    }

    TPhysicsWorld& Physics() override { return World; }
    const TCamera& Camera() const override { return View; }
    void AddBillboard(TSprite3D& sprite) override { Billboards.push_back(&sprite); }
    void RemoveBillboard(const TSprite3D& sprite) override { std::erase(Billboards, &sprite); }
    std::uint32_t CellWord(float, float) const override { return Surface; }

    int Sample(const std::string& name) const override {
        return int(std::find(SampleNames.begin(), SampleNames.end(), name) - SampleNames.begin());
    }
    void PlaySample(int sample, int channel, bool loop) override {
        Played.push_back({sample, channel, loop});
        if (channel >= 0) {
            Busy.at(std::size_t(channel)) = true;
        }
    }
    bool IsPlaying(int channel) const override { return Busy.at(std::size_t(channel)); }
    void StopChannel(int channel) override { Busy.at(std::size_t(channel)) = false; }
    void SetChannelVolume(int volume, int channel) override {
        Volume.at(std::size_t(channel)) = volume;
    }
    void SetChannelFrequency(int frequency, int channel) override {
        Frequency.at(std::size_t(channel)) = frequency;
    }
    int SamplesVolume() const override { return 200; }

    // Steps the world as the engine's vehicle pass does: each vehicle's update, then physics.
    template <class... Cars> void Frame(Cars&... cars) {
        ((cars.Update(0.01f), cars.PostUpdate()), ...);
        World.Step(0.01f);
    }

    TPhysicsWorld World;
    TCamera View;
    std::vector<TSprite3D*> Billboards;
    std::uint32_t Surface = 0;
    std::vector<std::string> SampleNames{"crash1", "crash2", "skid", "engine", "horn"};
    std::vector<TPlayedSample> Played;
    std::array<bool, 32> Busy{};
    std::array<int, 32> Volume{};
    std::array<int, 32> Frequency{};
};

} // namespace kestrany::test
