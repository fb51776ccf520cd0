// The keys added beside the driving rows, end to end in the driver's own loop (hidden window,
// under Xvfb): R puts the car back on its wheels on the street for 25 points, F12 saves the
// picture into the pictures folder and says where, or says why it could not.
#include "DriverSuite.h"
#include "engine/Resources.h"
#include "engine/Sprite3D.h"
#include "game/GameEngine.h"
#include "game/PlayerData.h"
#include "world/Car.h"
#include "world/CarRecovery.h"
#include "world/CityScene.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>

namespace kestrany {
namespace {

namespace fs = std::filesystem;

class GameInputKeysTest : public TDriverSuite {
protected:
    static void SetUpTestSuite() {
        StartDriver();
        // Every test in this suite shares one started game, with car model 0 past gsStartGame, so
        // the second test sees the car and score the first test left behind.
        Game->ChosenCarModel = 0;
        Game->SetGameState(gsStartGame);
    }

    // The main loop for `frames` turns; `keys` down in the turns listed.
    static void Play(std::uint32_t frames, const std::map<std::uint32_t, int>& keys) {
        const std::uint32_t first = Game->FrameCounter;
        // The lambda captures `keys`, `first` and `frames` by reference; this is sound only
        // because it is cleared at the end of Play, before those locals go out of scope.
        Game->BeforeTurn = [&](std::uint32_t frame) {
            TKeyTable table{};
            if (const auto it = keys.find(frame - first); it != keys.end()) {
                // Only the turn listed in the map has the key at 0x80, and every other turn gets
                // an empty table, so {1, Key::R} holds R for turn 1 alone.
                table[it->second] = 0x80;
            }
            Game->Keyboard.SetScripted(table);
            // Setting gsQuit makes Run return after turn `frames`; resetting to gsInGame
            // afterwards lets the next Play carry on in the same game.
            if (frame - first == frames) {
                Game->State = gsQuit;
            }
        };
        Game->Run();
        Game->State = gsInGame;
        Game->BeforeTurn = nullptr;
    }

    // Counts active 3D sprites drawing `texture`, which is how the rising score label is counted.
    static int Billboards(unsigned texture) {
        int count = 0;
        Game->Sprites3D.ForEach([&](const TSprite3D* sprite) {
            count += sprite->Active && sprite->Texture == texture;
        });
        return count;
    }
};

TEST_F(GameInputKeysTest, RPutsTheCarOnTheNearestStreetCellForTwentyFivePoints) {
    ASSERT_TRUE(Game->Car);
    TCar& car = *Game->Car;
    // off the road: the nearest ground cell round the start that is no carriageway
    const int sx = int(car.X), sy = int(car.Y);
    std::optional<std::pair<int, int>> off;
    // Scans squares of radius 1 to 7 around the car's cell and stops at the first ground cell that
    // is not carriageway; a ring's inner cells are visited again, which is harmless.
    for (int r = 1; r < 8 && !off; ++r) {
        for (int dx = -r; dx <= r && !off; ++dx) {
            for (int dy = -r; dy <= r && !off; ++dy) {
                if (!IsCarriageway(GroundCellWord(Game->CellMap, sx + dx, sy + dy))) {
                    off = std::pair{sx + dx, sy + dy};
                }
            }
        }
    }
    ASSERT_TRUE(off);
    // The car is placed at the cell's centre, and five turns let it settle before the score and
    // label count are read.
    car.PlaceAtRest(off->first + 0.5f, off->second + 0.5f, 45);
    Play(5, {});
    const std::int32_t score = Game->Player->Score;
    const int labels = Billboards(Resources.GetTexture("minus25"));

    Play(3, {{1, Key::R}});
    // Fifty turns give the car time to land and come to rest before its position, rotation and
    // speed are checked.
    Play(50, {});
    EXPECT_TRUE(IsCarriageway(GroundCellWord(Game->CellMap, int(car.X), int(car.Y))))
        << car.X << ", " << car.Y;
    EXPECT_LT(std::hypot(car.X - (off->first + 0.5f), car.Y - (off->second + 0.5f)), 6.0f);
    // Element 10 of the row-major 3x4 rotation matrix from ODE is the world z part of the body's z
    // axis, so a value near 1 means upright.
    EXPECT_GT(dBodyGetRotation(car.Body(0))[10], 0.99) << "upright";
    EXPECT_LT(car.GetSpeed(), 0.05f);
    EXPECT_EQ(Game->Player->Score, score - TRoadsideRecovery::ScoreCost);
    EXPECT_EQ(Billboards(Resources.GetTexture("minus25")), labels + 1) << "the -25 label rises";

    // A second R while the first label is still up costs another 25, yet the label count stays at
    // one more than at the start.
    Play(3, {{1, Key::R}});
    EXPECT_EQ(Game->Player->Score, score - 2 * TRoadsideRecovery::ScoreCost);
    EXPECT_EQ(Billboards(Resources.GetTexture("minus25")), labels + 1)
        << "one label at a time: the last one goes with the next";
}

TEST_F(GameInputKeysTest, F12SavesThePictureAndSaysWhereOrWhyNot) {
    const fs::path root = fs::temp_directory_path() / "kestrany-f12-test";
    fs::remove_all(root);
    fs::create_directories(root / "pictures");
    // A plain file where a data folder would go means no folder can be made there.
    std::ofstream(root / "not-a-folder") << "x";

    Game->Screenshots = TScreenshotKey([&](const std::string& name) -> std::optional<std::string> {
        if (name == "XDG_PICTURES_DIR") {
            return (root / "pictures").string();
        }
        if (name == "HOME") {
            return root.string();
        }
        return std::nullopt;
    });
    // F12 is held through turns 1 and 2, which must give a single picture.
    Play(4, {{1, Key::F12}, {2, Key::F12}}); // held: one picture
    std::vector<fs::path> files;
    for (const auto& entry : fs::directory_iterator(root / "pictures" / "Kestrany")) {
        files.push_back(entry.path());
    }
    ASSERT_EQ(files.size(), 1u);
    std::ifstream png(files[0], std::ios::binary);
    char signature[8] = {};
    png.read(signature, 8);
    // Bytes 1 to 3 of a PNG signature spell "PNG".
    EXPECT_EQ(std::string(signature + 1, 3), "PNG");
    EXPECT_GT(fs::file_size(files[0]), 10000u) << "a whole picture of the town";
    EXPECT_FALSE(Game->Screenshots.Failed);
    EXPECT_NE(Game->Screenshots.Notice.find("SCREENSHOT SAVED: "), std::string::npos);
    EXPECT_NE(Game->Screenshots.Notice.find("KESTRANY"), std::string::npos);
    EXPECT_GT(Game->Screenshots.NoticeLeft, 0);

    // no pictures folder, and the data folder's place is taken by a file
    Game->Screenshots = TScreenshotKey([&](const std::string& name) -> std::optional<std::string> {
        if (name == "XDG_DATA_HOME") {
            return (root / "not-a-folder").string();
        }
        if (name == "HOME") {
            return root.string();
        }
        return std::nullopt;
    });
    Play(3, {{1, Key::F12}});
    EXPECT_TRUE(Game->Screenshots.Failed);
    EXPECT_NE(Game->Screenshots.Notice.find("SCREENSHOT NOT SAVED: "), std::string::npos);
    // The notice is expected to name the blocking path in capitals.
    EXPECT_NE(Game->Screenshots.Notice.find("NOT-A-FOLDER"), std::string::npos)
        << Game->Screenshots.Notice;
    EXPECT_EQ(Game->State, gsInGame) << "the game goes on";
    fs::remove_all(root);
}

} // namespace
} // namespace kestrany
