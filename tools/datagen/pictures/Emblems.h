// The game's recurring marks, drawn the same wherever they appear: the KESTRANY word mark, the
// Quillmoor quill, the Velmirka bottle and the herbal leaf. Positions are canvas pixels.
#pragma once

#include "common/Canvas.h"

namespace datagen::emblems {

// The KESTRANY word mark centred on (cx, baselineY): bold oblique capitals in amber with a
// dark outline, a drop shadow and a herbal sprig over the last letter. `height` is the
// capital height in pixels. Returns the mark's width.
double KestranyMark(Canvas& canvas, double cx, double baselineY, double height);
// The Quillmoor quill feather, its nib at (x, y), `size` long, leaning right.
void Quill(Canvas& canvas, double x, double y, double size);
// A Velmirka bottle standing at (x, baseY), `height` tall.
void VelmirkaBottle(Canvas& canvas, double x, double baseY, double height);
// A herbal leaf from (x, y) along `angle` (radians), `length` long.
void Leaf(Canvas& canvas, double x, double y, double length, double angle);

} // namespace datagen::emblems
