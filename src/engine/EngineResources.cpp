// TEngine's resource operations: textures through the BMP loader, models through the 3DS
// loader. The loaders report their own problems; these turn failure into exceptions.
#include "engine/BmpLoader.h"
#include "engine/Engine.h"
#include "engine/Model.h"
#include "engine/Model3dsLoader.h"

#include <GL/gl.h>

#include <stdexcept>

namespace kestrany {

unsigned TEngine::LoadTexture(const std::string& fileName) {
    const int texture = loadBMP(fileName);
    if (texture < 0) {
        throw std::runtime_error("Cannot load texture " + fileName);
    }
    return static_cast<unsigned>(texture);
}

void TEngine::DeleteTexture(unsigned texture) {
    const GLuint name = texture;
    glDeleteTextures(1, &name);
}

void TEngine::LoadModel(const std::string& fileName, const std::string& textureFileName,
                        float scale, TModel& model) {
    TVector size;
    const int list = Load3DS(fileName, size, textureFileName, scale, &ModelTextures);
    if (list < 0) {
        throw std::out_of_range("Cannot load model " + fileName);
    }
    model.DisplayList = static_cast<unsigned>(list);
    model.SizeX = size.x;
    model.SizeY = size.y;
    model.SizeZ = size.z;
}

} // namespace kestrany
