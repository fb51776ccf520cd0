// TGameCarHost: the game's side of every car — the city scene's physics world, the engine's
// camera and billboard list, the driver's cell map for the surface under the wheels, and the
// process's sound player (silent when there is none).
//
// Ownership: the game driver owns one host and makes all its cars with it; the host only refers
// to the engine, the physics world and the cell map, which outlive it.
#pragma once

#include "world/CarHost.h"

#include <cstdint>
#include <vector>

namespace kestrany {

class TEngine;

class TGameCarHost : public TCarHost {
public:
    TGameCarHost(TEngine& engine, TPhysicsWorld& physics,
                 const std::vector<std::uint32_t>& cellMap);

    TPhysicsWorld& Physics() override;
    const TCamera& Camera() const override;
    void AddBillboard(TSprite3D& sprite) override;
    void RemoveBillboard(const TSprite3D& sprite) override;
    std::uint32_t CellWord(float x, float y) const override; // 0 off the map

    int Sample(const std::string& name) const override; // from the resource registry
    void PlaySample(int sample, int channel, bool loop) override;
    bool IsPlaying(int channel) const override;
    void StopChannel(int channel) override;
    void SetChannelVolume(int volume, int channel) override;
    void SetChannelFrequency(int frequency, int channel) override;
    int SamplesVolume() const override;

private:
    TEngine& Engine;
    TPhysicsWorld& World;
    const std::vector<std::uint32_t>& CellMap;
};

} // namespace kestrany
