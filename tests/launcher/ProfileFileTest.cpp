// Profile records on disk and the profile table, in a temporary folder.
#include "launcher/ProfileFile.h"
#include "engine/Report.h"
#include "launcher/AtomicFile.h"

#include "ProfileTables.h"

#include "ProfileFolderTest.h"
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <vector>

#include <sys/resource.h>
#include <unistd.h>

namespace kestrany {
namespace {

namespace fs = std::filesystem;
using launchertest::TableOf;

// The fixture's File() is Folder/profiles.dat, as the folder-in-the-way test relies on.
// FileBytes() returns that file's current bytes.
class ProfileFileTest : public launchertest::TProfileFolderTest {
protected:
    ProfileFileTest() : TProfileFolderTest("kestrany-profiles-") {}
};

// The byte offsets are pinned by these checks: Selected is at 0, Slot at 4, Face at 8, the nick
// length at 12 with the nick bytes from 13, Mission at 33, BankedScore at 36 and Score at 40.
TEST(ProfileRecordTest, FieldsLandAtTheirOffsets) {
    TProfileRecord record;
    record.Selected = true;
    record.Slot = 3;
    record.Face = 18;
    record.Nick = "abcdefghijklmnopqrs"; // 19 characters
    record.Mission = 28;
    // The value -25 is 0xFFFFFFE7 in two's complement, which is stored low byte first as E7 FF FF
    // FF.
    record.BankedScore = -25;
    // Every byte of 0x01020304 is different, so bytes 40 to 43 reading 04 03 02 01 prove the order
    // is little-endian.
    record.Score = 0x01020304;
    const TProfileBytes bytes = record.Encode();
    EXPECT_EQ(bytes[0], 1);
    EXPECT_EQ(bytes[4], 3);
    EXPECT_EQ(bytes[8], 18);
    EXPECT_EQ(bytes[12], 19);
    EXPECT_EQ(bytes[13], 'a');
    EXPECT_EQ(bytes[31], 's');
    // A 19-byte nick occupies offsets 13 to 31 (13 + 19 = 32), so byte 32 is the unused rest of
    // the nick field and must be zero.
    EXPECT_EQ(bytes[32], 0);
    EXPECT_EQ(bytes[33], 28);
    EXPECT_EQ((std::vector<int>{bytes[36], bytes[37], bytes[38], bytes[39]}),
              (std::vector<int>{0xE7, 0xFF, 0xFF, 0xFF}));
    EXPECT_EQ((std::vector<int>{bytes[40], bytes[41], bytes[42], bytes[43]}),
              (std::vector<int>{4, 3, 2, 1}));
    // Decoding the encoded bytes must give back an equal record, which ties Decode's offsets to
    // Encode's.
    EXPECT_EQ(TProfileRecord::Decode(bytes), record);
}

TEST(ProfileRecordTest, NewProfileAndNickLimit) {
    // A nick longer than 20 bytes keeps only its first 20 bytes.
    const TProfileRecord fresh = TProfileRecord::New(5, "a nick far longer than twenty bytes");
    EXPECT_EQ(fresh.Slot, 5);
    EXPECT_EQ(fresh.Face, 0);
    EXPECT_EQ(fresh.Mission, 1);
    EXPECT_EQ(fresh.BankedScore, 0);
    EXPECT_EQ(fresh.Score, 0);
    EXPECT_EQ(fresh.Reserved1, 0);
    EXPECT_EQ(fresh.Reserved2, 0);
    EXPECT_EQ(fresh.Nick, "a nick far longer th");
    // The length byte holds the cut length of 20, not the length of the nick that was asked for.
    EXPECT_EQ(fresh.Encode()[12], 20);

    // A corrupt length byte never reads past the nick's 20 bytes.
    TProfileBytes corrupt = fresh.Encode();
    // A length of 200 would run far past the nick field at bytes 13 to 32. Mission at byte 33 is
    // set to 7 so the check can see that it is decoded apart from the nick.
    corrupt[12] = 200;
    corrupt[33] = 7;
    const TProfileRecord read = TProfileRecord::Decode(corrupt);
    EXPECT_EQ(read.Nick, "a nick far longer th");
    EXPECT_EQ(read.Mission, 7);
}

TEST_F(ProfileFileTest, RoundTripKeepsEveryRecordInOrder) {
    TProfileTable table = TableOf(3);
    // Bytes above 0x7F are stored and read back unchanged, with no conversion of the text.
    table.At(1).Nick = "\x8a\xe8\xf8"; // CP1250 bytes pass through untouched
    table.At(2).Selected = true;
    table.At(2).Score = 1234;
    WriteProfileFile(File(), table);
    // The file has no header: its size is exactly the number of records times ProfileRecordSize.
    EXPECT_EQ(fs::file_size(File()), 3u * ProfileRecordSize);

    const TProfileReadResult read = ReadProfileFile(File());
    EXPECT_EQ(read.Problem, "");
    EXPECT_EQ(read.Table.Records(), table.Records());
}

TEST_F(ProfileFileTest, MissingFileIsNoProfilesWithoutComplaint) {
    const TProfileReadResult read = ReadProfileFile(File());
    EXPECT_EQ(read.Table.Count(), 0);
    EXPECT_EQ(read.Problem, "");
}

// The cut-off player would be gone at the next save: the file as it was stays beside the new
// one, under a name the message gives.
TEST_F(ProfileFileTest, PartialTrailingRecordIsReportedAndTheDamagedFileKept) {
    WriteProfileFile(File(), TableOf(2));
    // Seven bytes are appended after two whole records, a fragment too short to be a record.
    std::ofstream(File(), std::ios::binary | std::ios::app).write("1234567", 7);
    const std::vector<char> damaged = FileBytes();

    const TProfileReadResult read = ReadProfileFile(File());
    // Both whole records are still returned; only the trailing fragment is dropped.
    ASSERT_EQ(read.Table.Count(), 2);
    EXPECT_EQ(read.Table.Records()[1].Nick, "player1");
    EXPECT_NE(read.Problem.find("partial record of 7 bytes"), std::string::npos) << read.Problem;
    ASSERT_NE(read.DamagedCopy, "");
    EXPECT_EQ(fs::path(read.DamagedCopy).parent_path(), Folder);
    // rfind with start position 0 returns 0 only when the file name begins with
    // profiles.dat.damaged-.
    EXPECT_EQ(fs::path(read.DamagedCopy).filename().string().rfind("profiles.dat.damaged-", 0), 0u);
    EXPECT_NE(read.Problem.find("kept as " + read.DamagedCopy), std::string::npos) << read.Problem;

    // Saving the shortened table replaces only the profile file. The copy must still hold every
    // damaged byte, including the fragment.
    WriteProfileFile(File(), read.Table);
    std::ifstream copy(read.DamagedCopy, std::ios::binary);
    EXPECT_EQ(std::vector<char>(std::istreambuf_iterator<char>(copy), {}), damaged);
    EXPECT_EQ(fs::file_size(File()), 2u * ProfileRecordSize);

    // A second damaged read in the same second gets a copy of its own.
    std::ofstream(File(), std::ios::binary | std::ios::app).write("12", 2);
    const TProfileReadResult again = ReadProfileFile(File());
    EXPECT_NE(again.DamagedCopy, read.DamagedCopy);
    EXPECT_TRUE(fs::exists(again.DamagedCopy));
}

// For an undamaged file there is no copy and saving is allowed, and the folder holds only the
// profile file.
TEST_F(ProfileFileTest, SoundFileIsNotCopied) {
    WriteProfileFile(File(), TableOf(2));
    const TProfileReadResult read = ReadProfileFile(File());
    EXPECT_EQ(read.DamagedCopy, "");
    EXPECT_TRUE(read.MaySave);
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
}

// Save locations that cannot take the file: found before a game (ProblemWritingFile), refused
// by the save with the same plain words, and never with the C library's text alone.
TEST_F(ProfileFileTest, UnusableSaveLocationsAreToldInPlainWords) {
    struct TCase {
        const char* Name;
        // Each case builds its obstacle inside a folder of its own, so the two cases cannot
        // disturb each other.
        std::function<std::string(const fs::path&)> Prepare; // returns the profile path
        const char* Words;
    };
    const std::vector<TCase> cases = {
        {"the file is a folder",
         [](const fs::path& folder) {
             fs::create_directories(folder / "profiles.dat" / "inside");
             return (folder / "profiles.dat").string();
         },
         "a folder of that name is in the way"},
        {"a file where the folder should be",
         [](const fs::path& folder) {
             // A plain file named kestrany sits where the parent folder of profiles.dat would be.
             std::ofstream(folder / "kestrany") << "not a folder";
             return (folder / "kestrany" / "profiles.dat").string();
         },
         "part of the path is a file where a folder should be"},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Name);
        const fs::path folder = Folder / c.Name;
        fs::create_directories(folder);
        const std::string path = c.Prepare(folder);

        // The check made before a game must name both the cause and the path, and use the same
        // words as the save's exception below.
        const std::string problem = ProblemWritingFile(path);
        EXPECT_NE(problem.find(c.Words), std::string::npos) << problem;
        EXPECT_NE(problem.find(path), std::string::npos) << problem;
        try {
            WriteProfileFile(path, TableOf(1));
            ADD_FAILURE() << "the save did not fail";
        } catch (const EFileWriteError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find(c.Words), std::string::npos) << message;
            EXPECT_NE(message.find("file on the disk is left as it was"), std::string::npos)
                << message;
        }
    }
    EXPECT_EQ(ProblemWritingFile(File()), "");
    EXPECT_FALSE(fs::exists(File())) << "the check leaves no file behind";
    // The folder holds only the two case folders, so neither the checks nor the failed saves left
    // files in it.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 2);
}

TEST_F(ProfileFileTest, ProfileFileThatIsAFolderGetsAMessageAPlayerUnderstands) {
    fs::create_directories(Folder / "profiles.dat");
    const TProfileReadResult read = ReadProfileFile(File());
    EXPECT_EQ(read.Table.Count(), 0);
    // MaySave is false, which tells the caller not to write over this location.
    EXPECT_FALSE(read.MaySave);
    EXPECT_NE(read.Problem.find(File() + " is a folder, not a file"), std::string::npos)
        << read.Problem;
    EXPECT_NE(read.Problem.find("Move or rename that folder"), std::string::npos) << read.Problem;
}

TEST_F(ProfileFileTest, RecordsBeyondTheThirtySecondAreDroppedAndReported) {
    TProfileTable full = TableOf(MaxProfiles);
    WriteProfileFile(File(), full);
    // A valid record for slot 32 is appended, so only the 32-profile limit can make the reader
    // leave it out.
    const TProfileBytes extra = TProfileRecord::New(32, "extra").Encode();
    std::ofstream(File(), std::ios::binary | std::ios::app)
        .write(reinterpret_cast<const char*>(extra.data()), extra.size());

    const TProfileReadResult read = ReadProfileFile(File());
    EXPECT_EQ(read.Table.Records(), full.Records());
    // The message counts the records that were left out, here exactly one.
    EXPECT_NE(read.Problem.find("1 were left out"), std::string::npos) << read.Problem;
}

TEST_F(ProfileFileTest, ThirtyThirdProfileIsRefusedWithoutTouchingTheTable) {
    TProfileTable table = TableOf(MaxProfiles);
    const std::vector<TProfileRecord> before = table.Records();
    // Add reports the full table by returning false, while TakeProfile for an unknown nick throws.
    // Neither call may change the records.
    EXPECT_FALSE(table.Add(TProfileRecord::New(32, "one too many")));
    EXPECT_THROW(TakeProfile(table, "one too many"), std::runtime_error);
    EXPECT_EQ(table.Records(), before);
}

TEST_F(ProfileFileTest, TakeProfileFindsOrAddsAndSelectsOnlyThatOne) {
    TProfileTable table = TableOf(2);
    table.At(0).Selected = true;
    // TableOf names record i "player<i>", as the damaged-file test shows, so player1 is found at
    // index 1. The selection moves to it and is cleared from every other record.
    EXPECT_EQ(TakeProfile(table, "player1"), 1);
    EXPECT_FALSE(table.Records()[0].Selected);
    EXPECT_TRUE(table.Records()[1].Selected);

    // An unknown nick is appended at the end with Slot equal to its index and Mission 1. It
    // becomes the only selected record.
    EXPECT_EQ(TakeProfile(table, "newcomer"), 2);
    ASSERT_EQ(table.Count(), 3);
    EXPECT_EQ(table.Records()[2].Slot, 2);
    EXPECT_EQ(table.Records()[2].Mission, 1);
    EXPECT_TRUE(table.Records()[2].Selected);
    EXPECT_FALSE(table.Records()[1].Selected);
}

// The disk fills up in the middle of a save (a file-size limit makes write fail with EFBIG):
// the save fails loudly, the old file keeps its profiles and no temporary file is left over.
TEST_F(ProfileFileTest, FailedWriteLeavesTheOldFile) {
    WriteProfileFile(File(), TableOf(1));
    const std::vector<char> before = FileBytes();

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    // Ignoring SIGXFSZ makes a write that exceeds the file-size limit fail with EFBIG instead of
    // ending the process. The earlier handler is put back afterwards.
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The limit allows two records, so writing five fails partway through the save.
    small.rlim_cur = 2 * ProfileRecordSize;
    setrlimit(RLIMIT_FSIZE, &small);
    std::string message;
    try {
        WriteProfileFile(File(), TableOf(5));
    } catch (const EFileWriteError& error) {
        message = error.what();
    }
    // The limit is lifted before the checks run, so later writes by the test runner are not cut
    // short.
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);

    EXPECT_NE(message.find("Cannot save " + File() + ": the file may not grow"), std::string::npos)
        << message;
    EXPECT_EQ(FileBytes(), before);
    // Exactly one entry is left, the profile file itself, so the failed save removed its temporary
    // file.
    EXPECT_EQ(std::distance(fs::directory_iterator(Folder), fs::directory_iterator()), 1);
}

// During a game a save that fails is told to the player and the game goes on; the file keeps
// the progress stored before.
TEST_F(ProfileFileTest, ProgressThatCannotBeStoredIsReportedAndTheOldFileStays) {
    TProfileTable table = TableOf(5);
    WriteProfileFile(File(), table);
    const std::vector<char> before = FileBytes();
    std::vector<std::string> reported;
    // Reported texts are collected instead of being shown. The returned handler is restored after
    // the failing store.
    const TReportHandler previous = SetReportHandler(
        [&](const std::string& text, const std::string&) { reported.push_back(text); });
    TPlayerData player(table.At(2));
    player.Mission = 9;

    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    const auto previousHandler = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    small.rlim_cur = 2 * ProfileRecordSize;
    setrlimit(RLIMIT_FSIZE, &small);
    // StoreProgress does not throw when the write fails; the failure goes to the report handler
    // instead, exactly once.
    EXPECT_NO_THROW(StoreProgress(File(), table, 2, player));
    setrlimit(RLIMIT_FSIZE, &saved);
    std::signal(SIGXFSZ, previousHandler);
    SetReportHandler(previous);

    EXPECT_EQ(reported.size(), 1u);
    EXPECT_EQ(FileBytes(), before);
    // With the limit lifted, the same arguments save Mission 9, so a failed attempt does not block
    // the next one.
    StoreProgress(File(), table, 2, player); // the next save goes through
    EXPECT_EQ(ReadProfileFile(File()).Table.Records().at(2).Mission, 9);
}

TEST_F(ProfileFileTest, OutOfRangeFaceOrMissionIsRepairedAndReported) {
    TProfileTable table = TableOf(3);
    table.At(0).Face = 19; // a mission giver's face, never offered to a player
    table.At(1).Mission = 200;
    // Face 18 and Mission 28 survive unchanged, which makes them the highest accepted values. Face
    // 19 is reset to 0, while Mission 200 is clamped to 28.
    table.At(2).Face = 18;
    table.At(2).Mission = 28;
    WriteProfileFile(File(), table);

    const TProfileReadResult read = ReadProfileFile(File());
    ASSERT_EQ(read.Table.Count(), 3);
    EXPECT_EQ(read.Table.Records()[0].Face, 0);
    EXPECT_EQ(read.Table.Records()[1].Mission, 28);
    EXPECT_EQ(read.Table.Records()[2], table.Records()[2]);
    // Two profiles were repaired (records 0 and 1), and record 2 is left exactly as it was
    // written.
    EXPECT_NE(read.Problem.find("has 2 profile(s)"), std::string::npos) << read.Problem;
}

// What a game started for a nick does with the file: take (or add) the profile, play, save the
// progress back. Two games of the same player keep one profile.
TEST_F(ProfileFileTest, ProgressOfAGameIsSavedIntoItsProfile) {
    WriteProfileFile(File(), TableOf(2));
    for (int game = 1; game <= 2; ++game) {
        SCOPED_TRACE(game);
        TProfileReadResult read = ReadProfileFile(File());
        // "T" is not among TableOf(2)'s nicks, so the first game adds it at index 2. The second
        // game reads the file again and finds it there instead of adding a second copy.
        const int index = TakeProfile(read.Table, "T");
        EXPECT_EQ(index, 2);
        TPlayerData player(read.Table.Records()[index]);
        // Each game raises the mission by one and the score by 100, so two games from mission 1
        // end at mission 3 with a score of 200.
        player.Mission = static_cast<std::uint8_t>(player.Mission + 1);
        player.AddScore(100);
        player.BankedScore = player.Score;
        SaveProgress(File(), read.Table, index, player);
    }
    const TProfileReadResult after = ReadProfileFile(File());
    ASSERT_EQ(after.Table.Count(), 3);
    const TProfileRecord& saved = after.Table.Records()[2];
    EXPECT_EQ(saved.Nick, "T");
    EXPECT_EQ(saved.Mission, 3);
    EXPECT_EQ(saved.Score, 200);
    EXPECT_EQ(saved.BankedScore, 200);
    EXPECT_TRUE(saved.Selected);
    EXPECT_FALSE(after.Table.Records()[0].Selected);
}

TEST_F(ProfileFileTest, WriteCreatesTheFolder) {
    const std::string nested = (Folder / "a" / "b" / "profiles.dat").string();
    // Neither a nor b exists yet, so the save has to create both levels of folders.
    WriteProfileFile(nested, TableOf(1));
    EXPECT_EQ(ReadProfileFile(nested).Table.Count(), 1);
}

TEST_F(ProfileFileTest, PathFollowsXdgDataHome) {
    setenv("XDG_DATA_HOME", Folder.c_str(), 1);
    // With XDG_DATA_HOME set, the file is kestrany/profiles.dat under it. Without it, the file is
    // .local/share/kestrany/profiles.dat under HOME, as checked next.
    EXPECT_EQ(fs::path(ProfileFilePath()), Folder / "kestrany" / "profiles.dat");
    unsetenv("XDG_DATA_HOME");
    const std::string home = std::getenv("HOME") ? std::getenv("HOME") : "";
    setenv("HOME", "/home/someone", 1);
    EXPECT_EQ(ProfileFilePath(), "/home/someone/.local/share/kestrany/profiles.dat");
    // HOME is put back afterwards so that later tests see the runner's own value.
    setenv("HOME", home.c_str(), 1);
}

} // namespace
} // namespace kestrany
