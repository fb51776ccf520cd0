// Where the painters put their pictures: writes each one as a bitmap below the data root and
// keeps a copy for the contact sheet when the run makes one.
//
// The painters own their canvases; the output only reads them. It also hands out the module's
// random stream, so every painter draws its texture from the same deterministic source.
#pragma once

#include <string>

#include "common/BmpWriter.h"
#include "common/Canvas.h"
#include "common/Generator.h"

namespace datagen {

class PictureOutput {
public:
    explicit PictureOutput(GeneratorContext& context) : Context(context) {}

    // Writes `canvas` to `relativePath` (e.g. "bitmaps/intro.bmp") in the given layout.
    void Save(const std::string& relativePath, const Canvas& canvas, BmpLayout layout);

    // Writes `canvas` as a PNG (pictures for the desktop, not for the game).
    void SavePng(const std::string& relativePath, const Canvas& canvas);

    Random& Rng() { return Context.Rng; }

private:
    GeneratorContext& Context;
};

} // namespace datagen
