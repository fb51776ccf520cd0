#include "engine/NightOverlay.h"

#include <GL/gl.h>

namespace kestrany {

namespace {

void ScreenQuad(float width, float height) {
    glBegin(GL_QUADS);
    glVertex2f(0, 0);
    glVertex2f(width, 0);
    glVertex2f(width, height);
    glVertex2f(0, height);
    glEnd();
}

bool FrameBufferHasAlpha() {
    GLint bits = 0;
    glGetIntegerv(GL_ALPHA_BITS, &bits);
    return bits > 0;
}

} // namespace

void DrawNightOverlay(const std::array<std::uint8_t, 3>& colour, std::uint8_t darkness, float width,
                      float height) {
    // The overlay's colour stays current afterwards, as the passes after it have always found.
    glColor4ub(colour[0], colour[1], colour[2], darkness);
    if (darkness == 0) {
        return;
    }
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_DEPTH_BUFFER_BIT);
    glDisable(GL_TEXTURE_2D);
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    if (FrameBufferHasAlpha()) {
        // First the frame's alpha becomes the share of night colour each pixel takes (0 stays
        // 0 on lit glass), then the colour blends by it.
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_TRUE);
        glBlendFunc(GL_ZERO, GL_SRC_ALPHA);
        ScreenQuad(width, height);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glBlendFunc(GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA);
    } else {
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    }
    ScreenQuad(width, height);
    glPopAttrib();
}

} // namespace kestrany
