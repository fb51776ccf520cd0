#include "launcher/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace kestrany {

namespace {

// Closes the temporary file and, unless it was renamed into place, removes it.
class TTemporaryFile {
public:
    explicit TTemporaryFile(std::string pattern) : Path(std::move(pattern)) {
        Descriptor = mkstemp(Path.data());
    }
    ~TTemporaryFile() {
        Close();
        if (!Kept)
            unlink(Path.c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    bool Close() {
        const int descriptor = Descriptor;
        Descriptor = -1;
        return descriptor < 0 || close(descriptor) == 0;
    }

    std::string Path;
    int Descriptor = -1;
    bool Kept = false;
};

[[noreturn]] void Fail(const std::string& path, const char* step, int error) {
    throw EFileWriteError("Cannot write " + path + " (" + step + ": " + std::strerror(error) + ")");
}

void WriteAll(int descriptor, const char* bytes, std::size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail(path, "write", written < 0 ? errno : ENOSPC);
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder) {
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

void WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
    const std::filesystem::path target(path);
    const auto folder = target.has_parent_path() ? target.parent_path() : ".";
    std::error_code ignored;
    std::filesystem::create_directories(folder, ignored);

    TTemporaryFile temporary(path + ".XXXXXX");
    if (temporary.Descriptor < 0)
        Fail(path, "create", errno);
    WriteAll(temporary.Descriptor, static_cast<const char*>(data), size, path);
    if (fsync(temporary.Descriptor) != 0)
        Fail(path, "fsync", errno);
    if (!temporary.Close())
        Fail(path, "close", errno);
    if (rename(temporary.Path.c_str(), path.c_str()) != 0)
        Fail(path, "rename", errno);
    temporary.Kept = true;
    SyncFolder(folder);
}

} // namespace kestrany
