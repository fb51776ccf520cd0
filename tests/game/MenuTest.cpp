// The menu seam: screens by name, their music, what goes on behind them, and pages that take
// the keys and draw only while their screen is open.
#include "game/menu/MenuImprovedEngine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrany {
namespace {

using enum TMenuScreen;

// A page that writes down what reached it.
class TRecordingPage : public TMenuPage {
public:
    explicit TRecordingPage(std::string& log) : Log(log) {}
    void HandleKeys(const TKeyHistory&) override { Log += "keys "; }
    void Draw() override { Log += "draw "; }

private:
    std::string& Log;
};

TEST(MenuScreenTest, MusicAndWhatRunsBehindEachScreen) {
    struct Case {
        TMenuScreen Screen;
        int Music;
        bool World, Mission;
    };
    for (const Case& c : {
             Case{None, NoMusicChange, true, true}, Case{Main, NoMusicChange, false, false},
             Case{Options, NoMusicChange, false, false},
             Case{PetrolStation, NoMusicChange, true, true},
             Case{Service, NoMusicChange, true, true}, Case{MissionAccomplished, 179, false, false},
             Case{MissionFailed, 178, false, false}, Case{Briefing, 0, false, false},
             Case{LoadingHerbsAndSugar, NoMusicChange, true, true},
             Case{LoadingHerbsAndCork, NoMusicChange, true, true},
             Case{GameOver, NoMusicChange, true, false}, Case{Credits, NoMusicChange, true, false},
             Case{TMenuScreen(3), NoMusicChange, false, false}, // no such screen
         }) {
        SCOPED_TRACE(int(c.Screen));
        EXPECT_EQ(MusicOrderOf(c.Screen), c.Music);
        EXPECT_EQ(WorldRunsBehind(c.Screen), c.World);
        EXPECT_EQ(MissionRunsBehind(c.Screen), c.Mission);
    }
}

TEST(MenuTest, AScreenWithoutAPageOnlySetsItsMusicAndTheMenuStaysClosed) {
    std::vector<int> music;
    TMenuImprovedEngine menu([&](int order) { music.push_back(order); });
    menu.Show(MissionAccomplished);
    menu.Show(Main);
    EXPECT_FALSE(menu.IsOpen());
    EXPECT_EQ(menu.Screen, None);
    EXPECT_TRUE(menu.WorldRuns());
    EXPECT_EQ(music, std::vector<int>{179});
}

TEST(MenuTest, AnOpenPageTakesTheKeysAndDrawsUntilTheMenuCloses) {
    std::string log;
    std::vector<int> music;
    TMenuImprovedEngine menu([&](int order) { music.push_back(order); });
    menu.AddPage(Briefing, std::make_unique<TRecordingPage>(log));
    const TKeyHistory keys;

    menu.Show(Briefing);
    ASSERT_TRUE(menu.IsOpen());
    EXPECT_FALSE(menu.WorldRuns()) << "the briefing freezes the world";
    menu.HandleKeys(keys);
    menu.Draw();
    EXPECT_EQ(log, "keys draw ");
    EXPECT_EQ(music, std::vector<int>{0});

    menu.Show(None);
    EXPECT_FALSE(menu.IsOpen());
    menu.HandleKeys(keys);
    menu.Draw();
    EXPECT_EQ(log, "keys draw ") << "a closed menu passes nothing on";
}

} // namespace
} // namespace kestrany
