// The groups of pictures the "pictures" module paints, one source file each. Every group
// writes its files through the output (bitmaps/ and resources/ below the data root).
#pragma once

#include "pictures/PictureOutput.h"

namespace datagen {

void PaintTitlePictures(PictureOutput& out);    // title panorama, logos, menu panel, markers
void PaintFaces(PictureOutput& out);            // the 22 character faces, and the launcher's 19
void PaintStoryPictures(PictureOutput& out);    // intro1..4, outro1..2
void PaintNoticePictures(PictureOutput& out);   // responsible_en/cz, loader
void PaintHudSprites(PictureOutput& out);       // HUD symbols, map parts, world sprites
void PaintLauncherPictures(PictureOutput& out); // launcher background, start image, icon

} // namespace datagen
