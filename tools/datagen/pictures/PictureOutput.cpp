/*
 * Writes each canvas's RGBA pixels to the context's file for a relative path, as BMP or PNG; only
 * Save also adds a copy to the contact sheet, when the context has one.
 */
#include "pictures/PictureOutput.h"

#include "common/ContactSheet.h"

namespace datagen {

void PictureOutput::Save(const std::string& relativePath, const Canvas& canvas, BmpLayout layout) {
    const auto rgba = canvas.Rgba();
    WriteBmp(Context.File(relativePath), canvas.Width(), canvas.Height(), rgba, layout);
    if (Context.Sheet)
        Context.Sheet->push_back({relativePath, canvas.Width(), canvas.Height(), rgba});
}

void PictureOutput::SavePng(const std::string& relativePath, const Canvas& canvas) {
    WritePng(Context.File(relativePath), canvas.Width(), canvas.Height(), canvas.Rgba());
}

} // namespace datagen
