// Replacing a file so that a crash or a full disk never leaves it half written: the new
// content goes to a temporary file in the same folder, is flushed to the disk, and is renamed
// over the old file in one step. The profile file and the settings file are written this way.
//
// Failures are told in words a player understands ("the disk is full", "a folder of that name
// is in the way"), never as the C library's raw text alone.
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

// Whether `path` could be replaced by WriteFileAtomically now: empty when it could, else why
// not, in the words of EFileWriteError. Creates the folder when missing and leaves no file.
std::string ProblemWritingFile(const std::string& path);

// A short plain reason for a system error number ("the disk is full", ...).
std::string PlainFileError(int error);

} // namespace kestrany
