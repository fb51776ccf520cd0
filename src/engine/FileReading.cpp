/*
 * Reads whole files into byte vectors and tests whether a path is a regular file that opens.
 */
#include "engine/FileReading.h"

#include <filesystem>
#include <fstream>

namespace kestrany {

std::vector<std::uint8_t> ReadFileBytes(const std::string& fileName) {
    std::ifstream file(fileName, std::ios::binary);
    if (!file) {
        throw EInOutError("Cannot open file " + fileName);
    }
    std::vector<std::uint8_t> bytes;
    char buffer[65536];
    // A short final read fails the stream but leaves gcount above zero, so the tail is still
    // appended: a 70000-byte file gives one full block and then 4464 bytes.
    while (file.read(buffer, sizeof buffer) || file.gcount() > 0) {
        bytes.insert(bytes.end(), buffer, buffer + file.gcount());
    }
    if (file.bad()) {
        throw EInOutError("Cannot read file " + fileName);
    }
    return bytes;
}

bool FileExists(const std::string& fileName) {
    std::error_code error;
    return std::filesystem::is_regular_file(fileName, error) &&
           std::ifstream(fileName, std::ios::binary).good();
}

} // namespace kestrany
