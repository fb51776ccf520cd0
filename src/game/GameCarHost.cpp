/*
 * Connects the game's engine, physics world, cell map and optional sound player to the car
 * interface, forwarding each override to one of them. Every sound call does nothing when Sound is
 * null, and the queries then return false or 0. CellWord converts world coordinates into an index
 * into the flat cell map.
 */
#include "game/GameCarHost.h"

#include "engine/Engine.h"
#include "engine/Resources.h"
#include "engine/Sprite3D.h"
#include "sound/Sound.h"
#include "world/CellMap.h"

namespace kestrany {

TGameCarHost::TGameCarHost(TEngine& engine, TPhysicsWorld& physics,
                           const std::vector<std::uint32_t>& cellMap)
    : Engine(engine), World(physics), CellMap(cellMap) {}

TPhysicsWorld& TGameCarHost::Physics() {
    return World;
}

const TCamera& TGameCarHost::Camera() const {
    return *Engine.Camera;
}

void TGameCarHost::AddBillboard(TSprite3D& sprite) {
    Engine.AddSprite3D(&sprite);
}

void TGameCarHost::RemoveBillboard(const TSprite3D& sprite) {
    Engine.RemoveSprite3D(&sprite);
}

// A car off the map has no cell word: it drives as on a cell without surface class.
std::uint32_t TGameCarHost::CellWord(float x, float y) const {
    // The y axis is flipped into a row. For example, x 10.5 and y 500.2 give row 10.8, which reads
    // index 10 * Size + 10.
    const float row = 511 - y;
    // The negated comparison also rejects NaN coordinates.
    if (!(x >= 0 && x < TCellMap::Size && row >= 0 && row < TCellMap::Size)) {
        return 0;
    }
    // The index is laid out as x times Size plus row, with both truncated toward zero. .at throws
    // if the map holds fewer than Size * Size words.
    return CellMap.at(std::size_t(int(x)) * TCellMap::Size + std::size_t(int(row)));
}

int TGameCarHost::Sample(const std::string& name) const {
    return Resources.GetSample(name);
}

void TGameCarHost::PlaySample(int sample, int channel, bool loop) {
    if (Sound) {
        Sound->PlaySample(sample, channel, loop);
    }
}

bool TGameCarHost::IsPlaying(int channel) const {
    // Without a sound player, no channel counts as playing.
    return Sound && Sound->IsPlaying(channel);
}

void TGameCarHost::StopChannel(int channel) {
    if (Sound) {
        Sound->StopChannel(channel);
    }
}

void TGameCarHost::SetChannelVolume(int volume, int channel) {
    if (Sound) {
        Sound->SetChannelVolume(volume, channel);
    }
}

void TGameCarHost::SetChannelFrequency(int frequency, int channel) {
    if (Sound) {
        Sound->SetChannelFrequency(frequency, channel);
    }
}

int TGameCarHost::SamplesVolume() const {
    return Sound ? Sound->SamplesVolume : 0;
}

} // namespace kestrany
