/*
 * Sets and restores the GL state for drawing in screen pixels. The state call and each matrix push
 * save what they change, so glPopAttrib and PopScreenProjection can restore it.
 */
#include "engine/ScreenDrawing.h"

#include <GL/gl.h>

namespace kestrany {

void EnterTexturedScreenState() {
    glPushAttrib(GL_COLOR_BUFFER_BIT | GL_ENABLE_BIT | GL_POLYGON_BIT | GL_POINT_BIT |
                 GL_CURRENT_BIT | GL_TEXTURE_BIT);
    glPolygonMode(GL_FRONT_AND_BACK, GL_FILL);
    glEnable(GL_BLEND);
    glEnable(GL_TEXTURE_2D);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    glDisable(GL_LIGHTING);
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_CULL_FACE);
}

void PushScreenProjection(int width, int height, double nearZ, double farZ) {
    glMatrixMode(GL_MODELVIEW);
    glPushMatrix();
    glMatrixMode(GL_PROJECTION);
    glPushMatrix();
    glLoadIdentity();
    // Bottom 0 and top height put the origin at the lower left, with y growing upwards.
    glOrtho(0, width, 0, height, nearZ, farZ);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

void PopScreenProjection() {
    glMatrixMode(GL_PROJECTION);
    glPopMatrix();
    glMatrixMode(GL_MODELVIEW);
    glPopMatrix();
}

} // namespace kestrany
