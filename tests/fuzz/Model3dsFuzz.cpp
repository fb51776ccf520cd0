// Any bytes through the 3DS parser and the CPU half of the loader: it must build a model whose
// faces index existing vertices, or raise its input error.
#include "engine/FileReading.h"
#include "engine/Model3dsLoader.h"

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kestrany;
    try {
        T3dsParseResult result = Parse3ds({data, size}, "fuzz.3ds");
        for (kestrany::T3DObject& object : result.Model.Objects) {
            for (const auto& face : object.Faces) {
                for (std::uint32_t index : face) {
                    if (index >= object.Verts.size()) {
                        std::abort();
                    }
                }
            }
            const int materials = static_cast<int>(result.Model.Materials.size());
            if (object.MaterialId < -1 || object.MaterialId >= materials) {
                std::abort();
            }
            ComputeNormals(object);
        }
        CentreAndScale(result.Model, 0.5f);
    } catch (const EInOutError&) {
    }
    return 0;
}
