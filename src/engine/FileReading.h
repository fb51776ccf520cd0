// Reading whole data files, and EInOutError, the error raised when a file cannot be opened or
// holds less than its structure promises (a bitmap shorter than its headers, a short font width
// file, a corrupt 3DS chunk). Loaders raise it instead of reading outside the data; the message
// names the file.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

namespace kestrany {

class EInOutError : public std::runtime_error {
public:
    explicit EInOutError(const std::string& message) : std::runtime_error(message) {}
};

// The whole file; throws EInOutError when it cannot be opened or read.
std::vector<std::uint8_t> ReadFileBytes(const std::string& fileName);

bool FileExists(const std::string& fileName); // a regular file that can be opened

} // namespace kestrany
