// The camera-facing quad that billboards and particles share: the camera's right and up axes
// read from the model-view matrix, and one quad round a centre with the texture's s axis
// running down the quad and its t axis to the right.
#pragma once

#include "engine/Vector.h"

namespace kestrany {

struct TCameraAxes {
    TVector Right; // the camera's right axis in world space (unit length)
    TVector Up;    // its up axis
};

// The axes of the current model-view matrix (call between the camera's Apply and drawing).
TCameraAxes CurrentCameraAxes();

// Emits the four textured corners of a quad `width` x `height` centred on `centre` and facing
// the camera; call inside glBegin(GL_QUADS).
void FacingQuad(const TVector& centre, const TCameraAxes& axes, float width, float height);

} // namespace kestrany
