// Lamps take their texture from the registry: tests that make lamps register one once.
#pragma once

#include "engine/Resources.h"

#include <stdexcept>

namespace assettest {

inline void EnsureLampTexture(unsigned texture) {
    try {
        kestrany::Resources.GetTexture("lamp");
    } catch (const std::runtime_error&) {
        kestrany::Resources.AddTexture("lamp", texture);
    }
}

} // namespace assettest
