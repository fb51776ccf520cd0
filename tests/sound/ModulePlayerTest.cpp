// The module player rendered by hand: the play position follows the frames rendered.
#include "sound/ModulePlayer.h"

#include "sound/AudioFixtures.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <unistd.h>
#include <vector>

namespace kestrany {
namespace {

namespace fs = std::filesystem;

class ModulePlayerTest : public ::testing::Test {
protected:
    void SetUp() override {
        Path =
            (fs::temp_directory_path() / ("kestrany-module-" + std::to_string(::getpid()) + ".xm"))
                .string();
        test::WriteModule(Path, 4);
    }
    void TearDown() override { fs::remove(Path); }

    // Renders `seconds` of music at 22500 Hz; returns the frames the module gave.
    static int RenderSeconds(TModulePlayer& player, double seconds) {
        const int frames = static_cast<int>(seconds * 22500);
        std::vector<float> buffer(2 * static_cast<std::size_t>(frames));
        int total = 0;
        for (int done = 0; done < frames; done += 1000) {
            const int chunk = std::min(1000, frames - done);
            total += player.Render(22500, buffer.data(), chunk);
        }
        return total;
    }

    std::string Path;
};

TEST_F(ModulePlayerTest, OrderJumpAndRowsFollowTheRenderedTime) {
    TModulePlayer player(Path);
    EXPECT_EQ(player.OrderCount(), 4);
    player.SetOrder(2);
    EXPECT_EQ(player.Order(), 2);
    EXPECT_EQ(player.Row(), 0);

    RenderSeconds(player, 0.3); // about 30 rows of 10 ms
    EXPECT_EQ(player.Order(), 2);
    EXPECT_GT(player.Row(), 20);
    EXPECT_LT(player.Row(), 40);

    RenderSeconds(player, 0.5); // past the 64th row
    EXPECT_EQ(player.Order(), 3);

    player.SetOrder(1);
    EXPECT_EQ(player.Order(), 1);
    EXPECT_EQ(player.Row(), 0);
}

TEST_F(ModulePlayerTest, LoopingStartsAgainAfterTheEnd) {
    TModulePlayer once(Path);
    once.SetOrder(3);
    EXPECT_LT(RenderSeconds(once, 2.0), 2 * 22500); // the song ends after 0.64 s

    TModulePlayer looping(Path);
    looping.SetLooping(true);
    looping.SetOrder(3);
    EXPECT_EQ(RenderSeconds(looping, 2.0), 2 * 22500);
    EXPECT_LT(looping.Order(), 3); // back at the start and on its way again
}

TEST_F(ModulePlayerTest, FileThatIsNotAModuleIsRefusedWithItsName) {
    test::WriteBytes(Path, std::vector<char>(100, 'x'));
    try {
        TModulePlayer player(Path);
        FAIL() << "a file of 'x' was taken for a module";
    } catch (const std::runtime_error& error) {
        EXPECT_NE(std::string(error.what()).find("Module " + Path + " cannot be read"),
                  std::string::npos)
            << error.what();
    }
}

} // namespace
} // namespace kestrany
