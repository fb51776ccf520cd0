// The "music" generator module: the game's one music module.
#include "audio/MusicLayout.h"
#include "common/BmpWriter.h"
#include "common/Generator.h"

namespace datagen {

namespace {

void GenerateMusic(GeneratorContext& context) {
    WriteFileBytes(context.File("music/music.xm"), EncodeXm(ComposeMusic(context.Rng)));
}

GeneratorRegistration registration("music", 40, GenerateMusic);

} // namespace

} // namespace datagen
