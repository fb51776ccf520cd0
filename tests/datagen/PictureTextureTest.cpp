// Every generated game bitmap goes through the game's whole loader into a GL texture of its
// size, in a hidden window (run under Xvfb).
#include <gtest/gtest.h>

#include <GL/gl.h>
#include <filesystem>

#include "PictureTestSupport.h"
#include "engine/Engine.h"

namespace {

TEST(PictureTexture, EveryGeneratedBitmapBecomesATextureOfItsSize) {
    kestrany::TEngine engine{640, 480, false, 32, kestrany::TWindowOptions{true, false}};
    int loaded = 0;
    for (const char* folder : {"bitmaps", "fonts"}) {
        for (const auto& entry :
             std::filesystem::directory_iterator(picturetest::GeneratedTree() / folder)) {
            if (entry.path().extension() != ".bmp")
                continue;
            SCOPED_TRACE(entry.path().filename().string());
            const auto image = picturetest::LoadGenerated(
                std::filesystem::relative(entry.path(), picturetest::GeneratedTree()).string());
            const int texture = kestrany::loadBMP(entry.path().string());
            ASSERT_GE(texture, 0);
            GLint width = 0, height = 0;
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
            glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
            EXPECT_EQ(width, image.Width);
            EXPECT_EQ(height, image.Height);
            EXPECT_EQ(glGetError(), GLenum(GL_NO_ERROR));
            const GLuint name = static_cast<GLuint>(texture);
            glDeleteTextures(1, &name);
            ++loaded;
        }
    }
    // 21 title, story and screen pictures, 22 faces, 17 HUD and world sprites, 2 fonts
    EXPECT_GE(loaded, 62);
}

} // namespace
