// A 3D Studio model as the generator builds it, and its writer.
//
// The game's loader keeps one material per object, so a model is a list of objects that each
// name one material. A textured material names a bitmap that must sit next to the .3ds file.
// Coordinates follow the game: z is up, a car's nose points along -x, one unit is one cell.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace datagen {

struct Vec3 {
    float X = 0, Y = 0, Z = 0;
};
struct Vec2 {
    float U = 0, V = 0;
};

struct Material3ds {
    std::string Name;
    std::array<uint8_t, 3> Diffuse{255, 255, 255};
    std::string TextureFile; // bare file name next to the model; empty for a plain colour
};

struct Object3ds {
    std::string Name;
    std::string MaterialName;
    std::vector<Vec3> Vertices;
    std::vector<Vec2> TexCoords; // one per vertex, or empty
    std::vector<std::array<uint16_t, 3>> Faces;
};

struct Model3ds {
    std::vector<Material3ds> Materials;
    std::vector<Object3ds> Objects;
};

// The bytes of a .3ds file: main chunk, version 3, editor with materials then objects.
// Throws std::invalid_argument when an object has more than 65535 vertices or faces.
std::vector<uint8_t> EncodeModel3ds(const Model3ds& model);

void WriteModel3ds(const std::filesystem::path& path, const Model3ds& model);

} // namespace datagen
