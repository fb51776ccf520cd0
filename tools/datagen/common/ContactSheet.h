// The contact sheet: one PNG showing every picture the generator made, labelled, for review.
#pragma once

#include <filesystem>
#include <vector>

#include "common/Generator.h"

namespace datagen {

// Lays the pictures out in rows (each scaled to fit a cell) on a neutral background with
// their labels underneath, and writes a PNG. Throws std::runtime_error on write failure.
void WriteContactSheet(const std::filesystem::path& path, const std::vector<PictureRecord>& pictures);

// Writes an RGBA picture (top row first) as a PNG.
void WritePng(const std::filesystem::path& path, int width, int height, const std::vector<uint8_t>& rgba);

} // namespace datagen
