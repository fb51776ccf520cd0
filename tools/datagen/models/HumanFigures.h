// The pedestrians: four figures, each in three walking frames (meshes/human1a ... human4c).
//
// A figure faces -y (the game walks a pedestrian of heading 0 towards -y) and stands on z = 0;
// the game centres the model and lifts it by half its height, so the feet stay on the pavement
// in every frame. Legs and arms swing symmetrically about the hips and shoulders, so the
// model's box centre does not jump between frames. Each figure has its own small texture
// (face, hair, clothes) next to the models.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/Colour.h"
#include "common/Generator.h"
#include "common/Model3ds.h"

namespace datagen {

enum class HairStyle { Short, Long, Bald, Cap };

struct FigureStyle {
    float Height;       // units, top of the head
    float ShoulderHalf; // half the shoulder width
    float HipHalf;      // half the hip width
    float Chest;        // half the torso depth
    Colour Skin, Hair, Top, Trim, Bottom, Shoes;
    HairStyle Hairdo;
    bool Dress; // a skirt from the hips to the knees instead of trousers
    bool ShortSleeves;
};

const std::vector<FigureStyle>& FigureStyles();

constexpr int WalkFrames = 3;
constexpr int FigureTextureSize = 128;

// Frame 0..2: swing forward, passing, swing back.
Model3ds BuildFigureModel(const FigureStyle& style, int frame, const std::string& textureFile);

// RGBA, FigureTextureSize square, top row first.
std::vector<uint8_t> PaintFigureTexture(const FigureStyle& style);

// meshes/human1a.3ds ... human4c.3ds and their textures.
void WriteHumanFigures(GeneratorContext& context);

} // namespace datagen
