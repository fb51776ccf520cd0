// EEngineError: the engine's start-up failures ("glfw init failed", "glfw init video failed",
// "keyboard handler initialisation failed"). It carries only its message.
#pragma once

#include <stdexcept>
#include <string>

namespace kestrany {

class EEngineError : public std::runtime_error {
public:
    explicit EEngineError(const std::string& message) : std::runtime_error(message) {}
};

} // namespace kestrany
