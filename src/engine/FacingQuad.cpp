/*
 * Builds camera-facing quads from the current model-view matrix. The caller reads the axes once
 * per pass with CurrentCameraAxes, outside glBegin, then calls FacingQuad for each sprite between
 * glBegin and glEnd.
 */
#include "engine/FacingQuad.h"

#include <GL/gl.h>

namespace kestrany {

TCameraAxes CurrentCameraAxes() {
    GLfloat m[16];
    glGetFloatv(GL_MODELVIEW_MATRIX, m);
    // The first two rows of the rotation part are the camera's right and up axes in world space,
    // because the inverse of a rotation is its transpose.
    return {MakeVector(m[0], m[4], m[8]), MakeVector(m[1], m[5], m[9])};
}

void FacingQuad(const TVector& centre, const TCameraAxes& axes, float width, float height) {
    TVector right, up, corner, half;
    VectorScale(right, axes.Right, width);
    VectorScale(up, axes.Up, height);
    VectorScale(half, right, 0.5f);
    VectorSub(corner, centre, half); // the upper-left corner
    VectorScale(half, up, 0.5f);
    VectorAdd(corner, corner, half);
    glTexCoord2f(0, 0);
    glVertex3f(corner.x, corner.y, corner.z);
    glTexCoord2f(1, 0);
    glVertex3f(corner.x - up.x, corner.y - up.y, corner.z - up.z);
    glTexCoord2f(1, 1);
    glVertex3f(corner.x - up.x + right.x, corner.y - up.y + right.y, corner.z - up.z + right.z);
    glTexCoord2f(0, 1);
    glVertex3f(corner.x + right.x, corner.y + right.y, corner.z + right.z);
}

} // namespace kestrany
