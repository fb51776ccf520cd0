// Saves that survive the worst: the process killed at any moment of a save, and a full disk.
// Each save runs in a child process; the parent looks at what is on the disk afterwards and
// must find the old content or the new one, whole, every time.
#include "launcher/AtomicFile.h"
#include "launcher/Config.h"
#include "launcher/ProfileFile.h"

#include "ProfileTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <sched.h>
#include <sys/mman.h>
#include <sys/mount.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kestrany {
namespace {

namespace fs = std::filesystem;
using launchertest::TableOf;

std::string ReadWhole(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteWhole(const fs::path& file, const std::string& bytes) {
    WriteFileAtomically(file.string(), bytes.data(), bytes.size());
}

std::string ProfileBytes(int players) {
    std::string bytes;
    const TProfileTable table = TableOf(players);
    for (const TProfileRecord& record : table.Records()) {
        const TProfileBytes encoded = record.Encode();
        bytes.append(encoded.begin(), encoded.end());
    }
    return bytes;
}

class DurableSaveTest : public ::testing::Test {
protected:
    void SetUp() override {
        Folder = fs::temp_directory_path() /
                 ("kestrany-durable-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(Folder);
        fs::create_directories(Folder);
    }
    void TearDown() override { fs::remove_all(Folder); }

    fs::path Folder;
};

// Where a child stood when it was killed; shared with the parent through an anonymous mapping.
enum TChildStep : int { NotStarted, Saving, Saved };

struct TKillCounts {
    int OldFound = 0, NewFound = 0, KilledWhileSaving = 0;
};

// Saves `newBytes` over `oldBytes` in a child `rounds` times and kills it with SIGKILL after a
// random delay between nothing and twice a save's length. Any content but the old or the new
// one fails the test.
TKillCounts KillDuringSaves(const fs::path& file, const std::string& oldBytes,
                            const std::string& newBytes, const std::function<void()>& save,
                            int rounds) {
    auto* step = static_cast<std::atomic<int>*>(mmap(nullptr, sizeof(std::atomic<int>),
                                                     PROT_READ | PROT_WRITE,
                                                     MAP_SHARED | MAP_ANONYMOUS, -1, 0));
    EXPECT_NE(step, MAP_FAILED);
    const auto runChild = [&]() -> pid_t {
        step->store(NotStarted);
        const pid_t child = fork();
        if (child == 0) {
            step->store(Saving);
            save();
            step->store(Saved);
            _exit(0);
        }
        return child;
    };

    // How long a child takes from fork to a finished save, here and now.
    using TClock = std::chrono::steady_clock;
    std::vector<double> lengths;
    for (int i = 0; i < 5; ++i) {
        WriteWhole(file, oldBytes);
        const auto start = TClock::now();
        const pid_t child = runChild();
        waitpid(child, nullptr, 0);
        lengths.push_back(std::chrono::duration<double, std::micro>(TClock::now() - start).count());
        EXPECT_EQ(ReadWhole(file), newBytes) << "a save that is not killed stores the new content";
    }
    std::sort(lengths.begin(), lengths.end());

    std::mt19937 random(20261213);
    std::uniform_real_distribution<double> delay(0, 2 * lengths[2]);
    TKillCounts counts;
    for (int round = 0; round < rounds; ++round) {
        WriteWhole(file, oldBytes);
        const pid_t child = runChild();
        std::this_thread::sleep_for(std::chrono::duration<double, std::micro>(delay(random)));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);
        counts.KilledWhileSaving += step->load() == Saving ? 1 : 0;
        const std::string found = ReadWhole(file);
        if (found == oldBytes) {
            ++counts.OldFound;
        } else if (found == newBytes) {
            ++counts.NewFound;
        } else {
            ADD_FAILURE() << "round " << round << ": " << found.size()
                          << " bytes that are neither the old nor the new file";
        }
        for (const fs::directory_entry& entry : fs::directory_iterator(file.parent_path()))
            if (entry.path() != file) // a killed save leaves its temporary file
                fs::remove(entry.path());
    }
    munmap(step, sizeof(std::atomic<int>));
    return counts;
}

TEST_F(DurableSaveTest, KillAtAnyMomentOfASaveLeavesTheOldOrTheNewFile) {
    const fs::path profiles = Folder / "profiles" / "profiles.dat";
    const fs::path settings = Folder / "settings" / "Kestrany.conf";
    const std::string oldSettings = "Language=0\nSamplesVolume=255\nModulesVolume=255\n"
                                    "Windowed=0\nCarmageddon=0\n";
    const auto saveSettings = [&] {
        TConfig config(settings.string());
        config.Language = 1;
        config.SamplesVolume = 77;
        config.Carmageddon = true;
    }; // written back here
    fs::create_directories(settings.parent_path());
    WriteWhole(settings, oldSettings);
    saveSettings();
    const std::string newSettings = ReadWhole(settings);
    ASSERT_NE(newSettings, oldSettings);

    struct TCase {
        const char* Name;
        fs::path File;
        std::string Old, New;
        std::function<void()> Save;
    };
    const std::vector<TCase> cases = {
        {"profile save", profiles, ProfileBytes(3), ProfileBytes(7),
         [&] { WriteProfileFile(profiles.string(), TableOf(7)); }},
        {"settings save", settings, oldSettings, newSettings, saveSettings},
    };
    constexpr int Rounds = 300;
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        fs::create_directories(c.File.parent_path());
        const TKillCounts counts = KillDuringSaves(c.File, c.Old, c.New, c.Save, Rounds);
        EXPECT_EQ(counts.OldFound + counts.NewFound, Rounds);
        // The kills must have landed inside saves, or the test proved nothing.
        EXPECT_GT(counts.KilledWhileSaving, 0);
        RecordProperty(std::string(c.Name) + " killed while saving",
                       std::to_string(counts.KilledWhileSaving));
        std::printf("%s: %d rounds, killed while saving %d, old file found %d, new file %d\n",
                    c.Name, Rounds, counts.KilledWhileSaving, counts.OldFound, counts.NewFound);
    }
}

// --- a full disk: a 64 KiB tmpfs in a private mount namespace of a child process ------------

constexpr int Unsupported = 77;

// Makes a mount namespace of this process's own (through a user namespace when not root), so
// the tmpfs is seen by nobody else and goes away with the child.
bool EnterPrivateMounts() {
    if (unshare(CLONE_NEWNS) != 0) {
        const uid_t uid = getuid();
        const gid_t gid = getgid();
        if (unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0)
            return false;
        std::ofstream("/proc/self/setgroups") << "deny";
        std::ofstream("/proc/self/uid_map") << "0 " << uid << " 1";
        std::ofstream("/proc/self/gid_map") << "0 " << gid << " 1";
    }
    return mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0;
}

// Fills the file system of `folder` until a write is refused.
void FillDisk(const fs::path& folder) {
    const int descriptor = open((folder / "filler").c_str(), O_WRONLY | O_CREAT, 0600);
    const std::vector<char> block(4096, 'x');
    while (write(descriptor, block.data(), block.size()) > 0) {
    }
    close(descriptor);
}

// The checks of the full-disk test, run inside the child; returns what went wrong, or "".
std::string FullDiskChecks(const fs::path& disk) {
    const std::string profiles = (disk / "profiles.dat").string();
    const std::string settings = (disk / "Kestrany" / "Kestrany.conf").string();
    WriteProfileFile(profiles, TableOf(2));
    {
        TConfig config(settings);
        config.Language = 1;
    }
    const std::string oldProfiles = ReadWhole(profiles);
    const std::string oldSettings = ReadWhole(settings);
    FillDisk(disk);

    std::string failures;
    std::string message;
    try {
        WriteProfileFile(profiles, TableOf(6));
        failures += "the profile save on a full disk did not fail; ";
    } catch (const EFileWriteError& error) {
        message = error.what();
    }
    if (message.find("Cannot save " + profiles + ": the disk is full.") == std::string::npos ||
        message.find("The file on the disk is left as it was.") == std::string::npos)
        failures += "unclear message: \"" + message + "\"; ";
    {
        TConfig config(settings);
        config.Language = 0;
        config.ModulesVolume = 12;
    } // the write-back fails here and says so on stderr
    if (ReadWhole(profiles) != oldProfiles)
        failures += "the profile file changed; ";
    if (ReadWhole(settings) != oldSettings)
        failures += "the settings file changed; ";
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(disk))
        if (entry.path().filename().string().find(".conf.") != std::string::npos ||
            entry.path().filename().string().find(".dat.") != std::string::npos)
            failures += "a temporary file was left: " + entry.path().string() + "; ";

    // Room again: the progress held in memory is saved at the second try.
    fs::remove(disk / "filler");
    WriteProfileFile(profiles, TableOf(6));
    if (ReadProfileFile(profiles).Table.Count() != 6)
        failures += "the save after freeing room did not store the profiles; ";
    return failures;
}

TEST_F(DurableSaveTest, FullDiskRefusesTheSaveClearlyAndKeepsTheOldFiles) {
    int channel[2];
    ASSERT_EQ(pipe(channel), 0);
    const pid_t child = fork();
    if (child == 0) {
        close(channel[0]);
        const fs::path disk = Folder / "disk";
        fs::create_directories(disk);
        if (!EnterPrivateMounts() ||
            mount("tmpfs", disk.c_str(), "tmpfs", 0, "size=64k,mode=0700") != 0)
            _exit(Unsupported);
        std::string failures;
        try {
            failures = FullDiskChecks(disk);
        } catch (const std::exception& error) {
            failures = std::string("unexpected error: ") + error.what();
        }
        const ssize_t written = write(channel[1], failures.data(), failures.size());
        _exit(failures.empty() && written == 0 ? 0 : 1);
    }
    close(channel[1]);
    std::string failures;
    char buffer[512];
    for (ssize_t got; (got = read(channel[0], buffer, sizeof buffer)) > 0;)
        failures.append(buffer, static_cast<std::size_t>(got));
    close(channel[0]);
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == Unsupported)
        GTEST_SKIP() << "no private tmpfs can be mounted here; the size-limit case of "
                        "ProfileFileTest.FailedWriteLeavesTheOldFile covers the same error path";
    EXPECT_EQ(failures, "");
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

} // namespace
} // namespace kestrany
