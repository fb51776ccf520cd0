// The screen drawing state shared by the screen-sprite pass, the bitmap fonts and the driver's
// 2D screens: one unit per pixel of the picture, origin at the bottom left.
//
// Each Enter/Push saves what it changes on the GL stacks, so callers pair them with Pop in
// mirror order and leave the 3D state exactly as they found it.
#pragma once

namespace kestrany {

// Saves colour, enable, polygon, point, current and texture state, then sets what textured
// screen quads need: filled polygons, alpha blending, 2D texturing, no lighting, depth test or
// back-face culling. glPopAttrib restores it.
void EnterTexturedScreenState();

// Saves both matrices and loads an orthographic projection of width x height pixels with the
// given depth range, and an identity model-view matrix.
void PushScreenProjection(int width, int height, double nearZ, double farZ);

// Restores the projection matrix, then the model-view matrix.
void PopScreenProjection();

} // namespace kestrany
