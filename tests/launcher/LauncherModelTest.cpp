// The launcher's rules without its window: profiles added, removed, renamed, their faces, the
// selection kept between runs, the refusals, the game hand-back, and the profile file after
// each of these, in a temporary folder.
#include "launcher/LauncherModel.h"

#include "launcher/AtomicFile.h"

#include "game/GameTables.h"

#include "ProfileFolderTest.h"
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>
#include <vector>

#include <unistd.h>

namespace kestrany {
namespace {

namespace fs = std::filesystem;

class LauncherModelTest : public launchertest::TProfileFolderTest {
protected:
    LauncherModelTest() : TProfileFolderTest("kestrany-launcher-") {}

    // The records the file holds now, as the game would read them.
    std::vector<TProfileRecord> FileRecords() const {
        const TProfileReadResult read = ReadProfileFile(File());
        EXPECT_EQ(read.Problem, "");
        return read.Table.Records();
    }

    // A file of `nicks`, the profile at `selected` (if any) marked as chosen last.
    void WriteFile(const std::vector<std::string>& nicks, int selected = -1) const {
        TProfileTable table;
        for (std::size_t i = 0; i < nicks.size(); ++i) {
            TProfileRecord record = TProfileRecord::New(static_cast<int>(i), nicks[i]);
            record.Selected = static_cast<int>(i) == selected;
            table.Add(record);
        }
        WriteProfileFile(File(), table);
    }
};

TEST_F(LauncherModelTest, NoFileMeansNoProfilesAndNothingToStartOrRemove) {
    TLauncherModel model(File());
    EXPECT_EQ(model.Count(), 0);
    EXPECT_EQ(model.ReadProblem(), "");
    EXPECT_EQ(model.RestoredSelection(), -1);
    EXPECT_EQ(model.Selected(), -1);
    EXPECT_FALSE(model.CanStart());
    EXPECT_FALSE(model.CanRemove());
    EXPECT_FALSE(model.CanFacePrevious());
    EXPECT_FALSE(model.CanFaceNext());
    EXPECT_TRUE(model.CanAdd());
    EXPECT_FALSE(fs::exists(File())); // reading alone writes nothing
}

// The new player is on disk as soon as Add returns, so a crash in the first game keeps them.
TEST_F(LauncherModelTest, AddWritesTheFileWithTheNewProfileSelected) {
    TLauncherModel model(File());
    ASSERT_EQ(model.Add("Alice"), TAddResult::Added);
    std::vector<TProfileRecord> onDisk = FileRecords();
    ASSERT_EQ(onDisk.size(), 1u);
    EXPECT_EQ(onDisk[0].Nick, "Alice");
    EXPECT_TRUE(onDisk[0].Selected);
    EXPECT_EQ(onDisk[0].Slot, 0);
    EXPECT_EQ(onDisk[0].Face, 0);
    EXPECT_EQ(onDisk[0].Mission, 1);
    EXPECT_EQ(onDisk[0].Score, 0);
    EXPECT_EQ(onDisk[0].BankedScore, 0);
    EXPECT_EQ(model.Selected(), 0);

    ASSERT_EQ(model.Add("Bob"), TAddResult::Added);
    onDisk = FileRecords();
    ASSERT_EQ(onDisk.size(), 2u);
    EXPECT_FALSE(onDisk[0].Selected);
    EXPECT_TRUE(onDisk[1].Selected);
    EXPECT_EQ(onDisk[1].Slot, 1);
    EXPECT_EQ(model.Selected(), 1);
}

TEST_F(LauncherModelTest, NickRule) {
    struct TCase {
        const char* Nick;
        bool Valid;
        std::string Stored; // CP1250
    };
    const TCase cases[] = {
        {"", false, ""},
        {"A", true, "A"},
        {"abcdefghijklmnopqrs", true, "abcdefghijklmnopqrs"}, // 19
        {"abcdefghijklmnopqrst", false, ""},                  // 20
        {"Žofie Řeřichová", true,
         "\x8E"
         "ofie \xD8"
         "e\xF8"
         "ichov\xE1"},
        {"ččččččččččččččččččč", true, std::string(19, '\xE8')}, // 19 characters, 38 UTF-8 bytes
        {"日本", false, ""},                                    // not in the code page
        {"tab\there", false, ""},
        {"\xC3", false, ""}, // broken UTF-8
        {"   ", true, "   "},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.Nick);
        const std::optional<std::string> nick = TLauncherModel::ValidNick(c.Nick);
        EXPECT_EQ(nick.has_value(), c.Valid);
        if (nick) {
            EXPECT_EQ(*nick, c.Stored);
        }
    }
}

TEST_F(LauncherModelTest, InvalidNickAddsNothingAndLeavesTheFile) {
    WriteFile({"Alice"}, 0);
    const std::vector<char> before = FileBytes();
    TLauncherModel model(File());
    EXPECT_EQ(model.Add(""), TAddResult::InvalidNick); // also a cancelled input box
    EXPECT_EQ(model.Add("twenty characters!!!"), TAddResult::InvalidNick);
    EXPECT_EQ(model.Count(), 1);
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(LauncherModelTest, A33rdProfileIsRefusedAndNothingChanges) {
    std::vector<std::string> nicks;
    for (int i = 0; i < MaxProfiles; ++i)
        nicks.push_back(std::to_string(i));
    WriteFile(nicks, 5);
    const std::vector<char> before = FileBytes();
    TLauncherModel model(File());
    model.Select(5);
    EXPECT_FALSE(model.CanAdd());
    EXPECT_EQ(model.Add("one too many"), TAddResult::TableFull);
    EXPECT_EQ(model.Count(), MaxProfiles);
    EXPECT_EQ(model.Selected(), 5);
    EXPECT_EQ(FileBytes(), before);
}

TEST_F(LauncherModelTest, RemoveMovesLaterProfilesDownAndTheFileFollowsAtTheNextSave) {
    WriteFile({"Alice", "Bob", "Cyril"}, 0);
    const std::vector<char> before = FileBytes();
    TLauncherModel model(File());
    model.Select(0);
    model.RemoveSelected();
    ASSERT_EQ(model.Count(), 2);
    EXPECT_EQ(model.Profile(0).Nick, "Bob");
    EXPECT_EQ(model.Profile(0).Slot, 0);
    EXPECT_EQ(model.Profile(1).Nick, "Cyril");
    EXPECT_EQ(model.Profile(1).Slot, 1);
    EXPECT_EQ(model.Selected(), -1);
    EXPECT_FALSE(model.CanRemove());
    EXPECT_FALSE(model.CanStart());
    EXPECT_EQ(FileBytes(), before);

    model.Save();
    const std::vector<TProfileRecord> onDisk = FileRecords();
    ASSERT_EQ(onDisk.size(), 2u);
    EXPECT_EQ(onDisk[0].Nick, "Bob");
    EXPECT_EQ(onDisk[0].Slot, 0);
    EXPECT_EQ(onDisk[1].Nick, "Cyril");
    EXPECT_EQ(onDisk[1].Slot, 1);

    model.Select(1); // the last row can go too, and nothing else moves
    model.RemoveSelected();
    ASSERT_EQ(model.Count(), 1);
    EXPECT_EQ(model.Profile(0).Nick, "Bob");
    model.RemoveSelected(); // no selection: nothing to remove
    EXPECT_EQ(model.Count(), 1);
}

TEST_F(LauncherModelTest, InPlaceEditKeepsTheNickRule) {
    WriteFile({"Alice", "Bob"}, 1);
    TLauncherModel model(File());
    model.Select(1);
    EXPECT_TRUE(model.Rename(1, "Bořek"));
    EXPECT_EQ(model.Profile(1).Nick, "Bo\xF8"
                                     "ek");
    EXPECT_EQ(model.NickText(1), "Bořek");
    EXPECT_FALSE(model.Rename(1, ""));
    EXPECT_FALSE(model.Rename(1, "abcdefghijklmnopqrst"));
    EXPECT_EQ(model.NickText(1), "Bořek");
    EXPECT_EQ(model.NickText(0), "Alice");
    model.Save();
    EXPECT_EQ(FileRecords()[1].Nick, "Bo\xF8"
                                     "ek");
}

TEST_F(LauncherModelTest, FaceStaysWithinTheLaunchersFaces) {
    WriteFile({"Alice"}, 0);
    TLauncherModel model(File());
    EXPECT_EQ(model.Face(), -1); // nothing selected yet
    model.Select(0);
    EXPECT_EQ(model.Face(), 0);
    EXPECT_FALSE(model.CanFacePrevious());
    EXPECT_TRUE(model.CanFaceNext());
    model.FacePrevious();
    EXPECT_EQ(model.Face(), 0);
    for (int i = 0; i < PlayerFaceCount + 3; ++i)
        model.FaceNext();
    EXPECT_EQ(model.Face(), PlayerFaceCount - 1);
    EXPECT_FALSE(model.CanFaceNext());
    EXPECT_TRUE(model.CanFacePrevious());
    model.FacePrevious();
    EXPECT_EQ(model.Face(), PlayerFaceCount - 2);
    EXPECT_TRUE(model.CanFaceNext());
    model.Select(-1);
    EXPECT_FALSE(model.CanFaceNext());
    EXPECT_FALSE(model.CanFacePrevious());
}

TEST_F(LauncherModelTest, TheLastSelectedProfileIsRestoredAtTheNextStart) {
    WriteFile({"Alice", "Bob", "Cyril"}, 1);
    {
        TLauncherModel model(File());
        EXPECT_EQ(model.RestoredSelection(), 1);
        model.Select(2);
        model.FaceNext();
        model.Save(); // as the window does when it closes
    }
    TLauncherModel again(File());
    EXPECT_EQ(again.RestoredSelection(), 2);
    EXPECT_EQ(again.Profile(2).Face, 1);
    EXPECT_FALSE(again.Profile(1).Selected);
}

TEST_F(LauncherModelTest, SlotsThatDriftedFromTheTableAreRenumbered) {
    TProfileTable table;
    for (int slot : {4, 4, 9}) // written elsewhere, or by a removal the file never saw
        table.Add(TProfileRecord::New(slot, std::to_string(slot)));
    WriteProfileFile(File(), table);
    TLauncherModel model(File());
    for (int i = 0; i < model.Count(); ++i)
        EXPECT_EQ(model.Profile(i).Slot, i);
}

TEST_F(LauncherModelTest, AStartWithoutASelectionIsRefused) {
    WriteFile({"Alice"});
    TLauncherModel model(File());
    bool played = false;
    EXPECT_FALSE(model.CanStart());
    EXPECT_THROW(model.Play([&](const TProfileRecord& p, const TProgressStore&) {
        played = true;
        return TPlayerData(p);
    }),
                 std::logic_error);
    EXPECT_FALSE(played);
}

TEST_F(LauncherModelTest, AGameHandsMissionAndScoresBackIntoTheFile) {
    WriteFile({"Alice", "Bob"});
    TLauncherModel model(File());
    model.Select(1);
    model.FaceNext();
    std::string playedNick;
    model.Play([&](const TProfileRecord& profile, const TProgressStore&) {
        playedNick = profile.Nick;
        TPlayerData player(profile);
        player.Mission = 7;
        player.BankedScore = 300;
        player.Score = 345;
        return player;
    });
    EXPECT_EQ(playedNick, "Bob");
    const std::vector<TProfileRecord> onDisk = FileRecords();
    ASSERT_EQ(onDisk.size(), 2u);
    EXPECT_EQ(onDisk[1].Mission, 7);
    EXPECT_EQ(onDisk[1].BankedScore, 300);
    EXPECT_EQ(onDisk[1].Score, 345);
    EXPECT_EQ(onDisk[1].Face, 1);
    EXPECT_TRUE(onDisk[1].Selected);
    EXPECT_EQ(onDisk[0].Mission, 1); // the other player is untouched
    EXPECT_EQ(onDisk[0].Score, 0);
}

// A mission accomplished is in the file at once: a game that then dies loses nothing of it.
TEST_F(LauncherModelTest, ProgressStoredDuringAGameSurvivesTheGameDying) {
    WriteFile({"Alice", "Bob"});
    TLauncherModel model(File());
    model.Select(0);
    EXPECT_THROW(model.Play([&](const TProfileRecord& profile, const TProgressStore& store) {
        TPlayerData player(profile);
        player.Mission = 2;
        player.Score = player.BankedScore = 1000;
        store(player);
        const std::vector<TProfileRecord> meanwhile = FileRecords();
        EXPECT_EQ(meanwhile.at(0).Mission, 2);
        EXPECT_EQ(meanwhile.at(0).BankedScore, 1000);
        player.Score = 1500; // driving on in mission 2 ...
        throw std::runtime_error("the game died");
        return player;
    }),
                 std::runtime_error);
    const std::vector<TProfileRecord> onDisk = FileRecords();
    ASSERT_EQ(onDisk.size(), 2u);
    EXPECT_EQ(onDisk[0].Mission, 2);
    EXPECT_EQ(onDisk[0].BankedScore, 1000);
    EXPECT_EQ(onDisk[0].Score, 1000);
    EXPECT_EQ(onDisk[1].Mission, 1);
}

TEST_F(LauncherModelTest, AGameThatFailsLeavesTheLastSavedProgress) {
    TProfileTable table;
    TProfileRecord alice = TProfileRecord::New(0, "Alice");
    alice.Mission = 12;
    alice.Score = alice.BankedScore = 4200;
    table.Add(alice);
    WriteProfileFile(File(), table);
    TLauncherModel model(File());
    model.Select(0);
    model.Save(); // the window saves before it starts a game
    const std::vector<char> saved = FileBytes();
    EXPECT_THROW(model.Play([](const TProfileRecord&, const TProgressStore&) -> TPlayerData {
        throw std::runtime_error("Cannot open file fonts/menu_item.dat");
    }),
                 std::runtime_error);
    EXPECT_EQ(FileBytes(), saved);
    EXPECT_EQ(model.Profile(0).Mission, 12);
}

// A save location that cannot take the file is told before anything is played; the game's
// progress stays in the table when the save after it fails, and the next save stores it.
TEST_F(LauncherModelTest, UnwritableSaveLocationIsToldAtStartAndTheProgressSavedLater) {
    const fs::path blocked = Folder / "kestrany";
    std::ofstream(blocked) << "a file where the profiles' folder should be";
    const std::string path = (blocked / "profiles.dat").string();
    TLauncherModel model(path);
    EXPECT_NE(model.ReadProblem().find("Cannot save " + path), std::string::npos)
        << model.ReadProblem();
    EXPECT_THROW(model.Add("Alice"), EFileWriteError); // kept although the file is not written
    ASSERT_EQ(model.Count(), 1);
    model.Select(0);
    EXPECT_THROW(model.Play([](const TProfileRecord& profile, const TProgressStore&) {
        TPlayerData player(profile);
        player.Mission = 5;
        player.Score = player.BankedScore = 500;
        return player;
    }),
                 EFileWriteError);
    EXPECT_EQ(model.Profile(0).Mission, 5);

    fs::remove(blocked); // the player puts it right; the window saves when it closes
    model.Save();
    const TProfileReadResult read = ReadProfileFile(path);
    ASSERT_EQ(read.Table.Count(), 1);
    EXPECT_EQ(read.Table.Records()[0].Mission, 5);
    EXPECT_EQ(read.Table.Records()[0].Score, 500);
}

// A profile file that could not be read is never replaced by what the launcher holds.
TEST_F(LauncherModelTest, UnreadableProfileFileIsNotReplaced) {
    fs::create_directories(File()); // a folder where the file should be
    TLauncherModel model(File());
    EXPECT_NE(model.ReadProblem().find("is a folder, not a file"), std::string::npos)
        << model.ReadProblem();
    EXPECT_THROW(model.Add("Alice"), EFileWriteError);
    EXPECT_THROW(model.Save(), EFileWriteError);
    EXPECT_TRUE(fs::is_directory(File()));
}

} // namespace
} // namespace kestrany
