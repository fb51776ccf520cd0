// Replacing a file so that a crash or a full disk never leaves it half written: the new
// content goes to a temporary file in the same folder, is flushed to the disk, and is renamed
// over the old file in one step. The profile file and the settings file are written this way.
#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace kestrany {

// Raised when the new content could not be stored; the old file is then untouched.
class EFileWriteError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Writes `size` bytes as the whole new content of `path`, creating its folder when missing.
void WriteFileAtomically(const std::string& path, const void* data, std::size_t size);

} // namespace kestrany
