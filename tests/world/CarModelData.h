// The player cars as the generated data makes them: each model's chassis extents from its
// 3DS file and its configuration record, for the tests that drive the real cars.
#pragma once

#include "engine/FileReading.h"
#include "engine/Model3dsLoader.h"
#include "world/CarConfig.h"
#include "world/CarModels.h"

#include <string>

namespace kestrany::test {

inline std::string DataPath(const std::string& relative) {
    return std::string(KESTRANY_TEST_DATA) + "/" + relative;
}

// The chassis model's extents as the loader measures them (no display list needed).
inline TModel ChassisOf(const TCarModelInfo& info) {
    const std::string file =
        DataPath(std::string("cars/") + info.Directory + "/" + info.Chassis + ".3ds");
    T3dsParseResult parsed = Parse3ds(ReadFileBytes(file), file);
    const TVector size = CentreAndScale(parsed.Model, 1.0f);
    return TModel{1, size.x, size.y, size.z, 0};
}

inline TCarConfig ConfigOf(const TCarModelInfo& info) {
    return ReadCarConfig(DataPath(std::string("cars/") + info.Directory + "/config.dat"));
}

} // namespace kestrany::test
