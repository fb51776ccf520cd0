// The generator module "pictures": every 2D picture of the game and the launcher.
#include "common/Generator.h"
#include "pictures/PictureGroups.h"

namespace datagen {

namespace {

void GeneratePictures(GeneratorContext& context) {
    PictureOutput out(context);
    PaintTitlePictures(out);
    PaintFaces(out);
    PaintStoryPictures(out);
    PaintNoticePictures(out);
    PaintHudSprites(out);
    PaintLauncherPictures(out);
}

const GeneratorRegistration Registration("pictures", 10, GeneratePictures);

} // namespace

} // namespace datagen
