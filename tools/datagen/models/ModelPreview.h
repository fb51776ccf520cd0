// A small software renderer for looking at generated models without the game: orthographic,
// textured, flat-lit, back faces culled, depth-buffered. The generator puts its pictures on the
// contact sheet so that shapes, paint and wheel orientation can be judged at a glance.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "common/Model3ds.h"

namespace datagen {

struct PreviewTexture {
    int Width = 0, Height = 0;
    std::vector<uint8_t> Rgba; // top row first
};

// A model placed in the scene: rotated about x by `RollDegrees`, then moved by `Offset`.
struct PreviewItem {
    const Model3ds* Model;
    float RollDegrees = 0;
    Vec3 Offset;
};

struct PreviewView {
    float Yaw;   // degrees about z of the viewing direction; 0 looks along +y (the left flank)
    float Pitch; // degrees above the horizon
};

class ModelPreview {
public:
    void AddTexture(const std::string& file, PreviewTexture texture);
    void Add(PreviewItem item) { Items.push_back(item); }

    // Renders the scene into a width x height RGBA picture (top row first) on `background`,
    // scaled to fit with a margin.
    std::vector<uint8_t> Render(const PreviewView& view, int width, int height,
                                std::array<uint8_t, 3> background) const;

private:
    std::map<std::string, PreviewTexture> Textures;
    std::vector<PreviewItem> Items;
};

} // namespace datagen
