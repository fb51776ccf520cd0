/*
 * Replaces a file's content safely: WriteFileAtomically writes the bytes to a temporary file
 * beside the target, flushes it, closes it and renames it over the target. Any failure throws
 * EFileWriteError with a plain reason from PlainFileError, and TTemporaryFile's destructor then
 * removes the temporary file. ProblemWritingFile runs the same folder and name checks and creates
 * a throwaway temporary file, so a caller can learn in advance whether a save would fail.
 */
#include "launcher/AtomicFile.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include <fcntl.h>
#include <unistd.h>

namespace kestrany {

namespace {

// The errors a player can do something about, in the player's words.
struct TPlainError {
    int Error;
    const char* Text;
};
// PlainFileError scans this table in order; a number missing from it falls back to strerror's
// text.
constexpr TPlainError PlainErrors[] = {
    {ENOSPC, "the disk is full"},
    {EDQUOT, "the disk quota is used up"},
    {EFBIG, "the file may not grow that large (the disk or a size limit is full)"},
    {EACCES, "there is no permission to write there"},
    {EPERM, "there is no permission to write there"},
    {EROFS, "the disk is read-only"},
    {EISDIR, "a folder of that name is in the way"},
    {ENOTDIR, "part of the path is a file where a folder should be"},
    {ENOENT, "the folder does not exist and cannot be made"},
    {EIO, "the disk reported an error"},
};

// Closes the temporary file and, unless it was renamed into place, removes it.
class TTemporaryFile {
public:
    // mkstemp replaces the trailing XXXXXX of Path in place, so Path afterwards names the real
    // file; on failure Descriptor is -1 and errno tells why.
    explicit TTemporaryFile(std::string pattern) : Path(std::move(pattern)) {
        Descriptor = mkstemp(Path.data());
    }
    // A closed descriptor is Closed, not CreateFailed, so a file that was made and then closed is
    // still removed unless Kept was set.
    ~TTemporaryFile() {
        Close();
        if (!Kept && Descriptor != CreateFailed)
            unlink(Path.c_str());
    }
    TTemporaryFile(const TTemporaryFile&) = delete;
    TTemporaryFile& operator=(const TTemporaryFile&) = delete;

    bool Created() const { return Descriptor >= 0; }

    // Descriptor is marked Closed before close runs, so the destructor never closes it a second
    // time even when this close fails; true when there was nothing to close.
    bool Close() {
        if (Descriptor < 0)
            return true;
        const int descriptor = Descriptor;
        Descriptor = Closed;
        return close(descriptor) == 0;
    }

    static constexpr int CreateFailed = -1, Closed = -2;
    std::string Path;
    int Descriptor = CreateFailed;
    bool Kept = false;
};

std::string Problem(const std::string& path, int error) {
    return "Cannot save " + path + ": " + PlainFileError(error) + ".";
}

[[noreturn]] void Fail(const std::string& path, int error) {
    throw EFileWriteError(Problem(path, error) + " The file on the disk is left as it was.");
}

// write may store only part of the buffer, so the loop advances by what was written: 10 bytes with
// a first write of 4 leaves 6 for the next call. EINTR is retried, and a write of zero bytes is
// reported as a full disk.
void WriteAll(int descriptor, const char* bytes, std::size_t size, const std::string& path) {
    while (size > 0) {
        const ssize_t written = write(descriptor, bytes, size);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            Fail(path, written < 0 ? errno : ENOSPC);
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
}

// "a/b.conf" gives "a"; a bare "b.conf" gives ".", the current folder.
std::filesystem::path FolderOf(const std::string& path) {
    const std::filesystem::path target(path);
    return target.has_parent_path() ? target.parent_path() : std::filesystem::path(".");
}

// Makes the folder when missing; the error number when that is impossible, else 0.
int MakeFolder(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (std::filesystem::is_directory(folder, error))
        return 0;
    // When nothing set an error code, as when a file stands where the folder should be, ENOTDIR is
    // reported.
    return error ? error.value() : ENOTDIR;
}

// Makes the rename itself durable.
void SyncFolder(const std::filesystem::path& folder) {
    // Failures are ignored here: the rename has already happened and the new content is in place.
    const int descriptor = open(folder.c_str(), O_RDONLY | O_DIRECTORY);
    if (descriptor >= 0) {
        fsync(descriptor);
        close(descriptor);
    }
}

} // namespace

std::string PlainFileError(int error) {
    for (const TPlainError& plain : PlainErrors)
        if (plain.Error == error)
            return plain.Text;
    return std::strerror(error);
}

void WriteFileAtomically(const std::string& path, const void* data, std::size_t size) {
    const std::filesystem::path folder = FolderOf(path);
    if (const int error = MakeFolder(folder))
        Fail(path, error);
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        Fail(path, EISDIR); // rename would fail only after the whole write

    // The temporary file lies in the target's own folder, so the rename stays on one file system.
    TTemporaryFile temporary(path + ".XXXXXX");
    if (!temporary.Created())
        Fail(path, errno);
    WriteAll(temporary.Descriptor, static_cast<const char*>(data), size, path);
    // The data reaches the disk before the rename, so the target name never points at unflushed
    // content.
    if (fsync(temporary.Descriptor) != 0)
        Fail(path, errno);
    if (!temporary.Close())
        Fail(path, errno);
    if (rename(temporary.Path.c_str(), path.c_str()) != 0)
        Fail(path, errno);
    // After the rename the temporary name no longer exists, so the destructor must not try to
    // remove it.
    temporary.Kept = true;
    SyncFolder(folder);
}

std::string ProblemWritingFile(const std::string& path) {
    // The message has no "left as it was" sentence, because nothing was tried yet.
    if (const int error = MakeFolder(FolderOf(path)))
        return Problem(path, error);
    std::error_code ignored;
    if (std::filesystem::is_directory(path, ignored))
        return Problem(path, EISDIR);
    TTemporaryFile probe(path + ".XXXXXX");
    if (!probe.Created())
        return Problem(path, errno);
    // The probe file is removed by its destructor on return.
    return "";
}

} // namespace kestrany
