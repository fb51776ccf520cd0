// The "models" module of the data generator: cars, pedestrians and the marker props.
#include "common/Generator.h"
#include "models/CarModels.h"
#include "models/HumanFigures.h"
#include "models/PropModels.h"

namespace datagen {
namespace {

void WriteModels(GeneratorContext& context) {
    WriteCarModels(context);
    WriteHumanFigures(context);
    WritePropModels(context);
}

const GeneratorRegistration Registration("models", 50, WriteModels);

} // namespace
} // namespace datagen
