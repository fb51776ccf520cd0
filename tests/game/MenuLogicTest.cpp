// The menu's rules without a window: a recording host stands in for the game, the menu has no
// fonts, and Render still runs the slide and places the marker (only the texts are skipped).
#include "engine/GLFont.h"
#include "engine/Keyboard.h"
#include "engine/Sprite.h"
#include "game/PlayerData.h"
#include "game/menu/MenuHost.h"
#include "game/menu/MenuImprovedEngine.h"
#include "game/menu/MenuPage.h"
#include "game/menu/MenuTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace kestrany {
namespace {

// The game as the menu sees it; ShowMenu goes back to the menu as the driver's does.
class TRecordingHost : public TMenuHost {
public:
    // GameState returns this. SetGameState records each request and also applies it, so the menu's
    // later steps see the new state.
    TGameState State = gsInGame;
    TPlayerData PlayerData{TProfileRecord::New(0, "Tester")};
    bool CarExists = true;
    float Fuel = 50, Damage = 50;
    int Camera = 0, Lang = 0, Music = 128, Samples = 128;
    // Only screens shown through the host land here. The menu's own Show does not, which lets a
    // test tell the two paths apart.
    std::vector<TMenuScreen> Shown;    // through the driver's ShowMenu
    std::vector<TGameState> Requested; // transitions asked for
    std::vector<int> StartedMissions;
    std::vector<std::string> Sounds;
    // RemoveSprite erases every equal pointer, and Lists checks membership.
    std::vector<const TSprite*> SpriteList;
    std::map<std::string, unsigned> Textures;
    // ShowMenu dereferences this, so it must be set before the menu calls back; the fixture's
    // constructor sets it.
    TMenuImprovedEngine* Menu = nullptr;

    TGameState GameState() const override { return State; }
    void SetGameState(TGameState state) override {
        Requested.push_back(state);
        State = state;
    }
    void ShowMenu(TMenuScreen screen) override {
        Shown.push_back(screen);
        Menu->Show(screen);
    }
    void StartMission(int mission) override { StartedMissions.push_back(mission); }
    TPlayerData& Player() override { return PlayerData; }
    bool HasCar() const override { return CarExists; }
    float& CarFuel() override { return Fuel; }
    float& CarDamage() override { return Damage; }
    int CameraMode() const override { return Camera; }
    void SetCameraMode(int mode) override { Camera = mode; }
    int Language() const override { return Lang; }
    void SetLanguage(int language) override { Lang = language; }
    int MusicVolume() const override { return Music; }
    void SetMusicVolume(int volume) override { Music = volume; }
    int SoundVolume() const override { return Samples; }
    void SetSoundVolume(int volume) override { Samples = volume; }
    void AddSprite(TSprite& sprite) override { SpriteList.push_back(&sprite); }
    void RemoveSprite(const TSprite& sprite) override { std::erase(SpriteList, &sprite); }
    // Hands out ids on first request: the nth distinct name gets n, counting from 1, and a name
    // asked for again keeps its id. The map is cast out of const because the override is const yet
    // records names.
    unsigned Texture(const char* name) const override {
        auto& textures = const_cast<std::map<std::string, unsigned>&>(Textures);
        return textures.try_emplace(name, unsigned(textures.size() + 1)).first->second;
    }
    void PlaySound(const char* sample) override { Sounds.emplace_back(sample); }
    void SilenceEngine() override {}

    // Reverses Texture by a linear search. An id never handed out, such as 0, gives an empty name.
    std::string TextureName(unsigned texture) const {
        for (const auto& [name, id] : Textures) {
            if (id == texture) {
                return name;
            }
        }
        return "";
    }
    bool Lists(const TSprite& sprite) const {
        return std::find(SpriteList.begin(), SpriteList.end(), &sprite) != SpriteList.end();
    }
};

class MenuLogicTest : public testing::Test {
protected:
    // Host and Music are declared before Menu, so both exist when Menu is built from them. Only
    // the back pointer is wired here.
    MenuLogicTest() { Host.Menu = &Menu; }

    // One frame of menu keys: `held` down now, `before` down in the frame before.
    void Keys(std::initializer_list<int> held, std::initializer_list<int> before = {}) {
        // Builds a fresh history on each call. A key in `held` only is a new press. A key in both
        // lists is held over from the frame before, which only the repeating screens act on.
        TKeyHistory keys;
        for (int code : held) {
            keys.Current[code] = 0x80;
        }
        for (int code : before) {
            keys.Previous[code] = 0x80;
        }
        Menu.HandleKeys(keys);
    }

    // Selected is set after Show, because Show puts the selection on the screen's first item.
    void Open(TMenuScreen screen, int selected) {
        Menu.Show(screen);
        Menu.Selected = selected;
    }

    // Draw chooses the marker's texture, and its name comes back through the host's texture table.
    std::string MarkerBitmap() {
        Menu.Draw();
        return Host.TextureName(Menu.MarkerSprite.Texture);
    }

    TRecordingHost Host;
    std::vector<int> Music; // orders the menu started the music from
    TMenuImprovedEngine Menu{Host, [this](int order) { Music.push_back(order); }, {}};
};

TEST_F(MenuLogicTest, ScreensPlayTheirMusicAndAClosedMenuPassesNothingOn) {
    // Briefing starts music order 0 each time it is shown, MissionAccomplished starts none, and
    // Main starts 179, giving {0, 0, 179}.
    Menu.Show(TMenuScreen::Briefing);
    ASSERT_TRUE(Menu.IsOpen());
    EXPECT_FALSE(Menu.WorldRuns()) << "the briefing freezes the world";
    Menu.Show(TMenuScreen::Briefing); // shown again: the music jumps again, nothing else
    Menu.Show(TMenuScreen::MissionAccomplished);
    Menu.Show(TMenuScreen::Main);
    EXPECT_EQ(Music, (std::vector<int>{0, 0, 179}));

    // A screen number without a screen closes the menu: nothing is listed and the world runs. Keys
    // and Draw then play no sound, request no state and leave the marker at its starting X of -64.
    Menu.Show(TMenuScreen(3)); // a number without a screen
    EXPECT_FALSE(Menu.IsOpen());
    EXPECT_TRUE(Menu.WorldRuns());
    EXPECT_TRUE(Host.SpriteList.empty());
    Keys({Key::Enter});
    Keys({Key::Down});
    Menu.Draw();
    EXPECT_TRUE(Host.Sounds.empty());
    EXPECT_TRUE(Host.Requested.empty());
    EXPECT_EQ(Menu.MarkerSprite.X, -64) << "nothing placed the marker";
}

TEST_F(MenuLogicTest, EachScreenOpensOnItsFirstItemAndWrapsAtBothEnds) {
    struct Case {
        TMenuScreen Screen;
        int First, Last;
    };
    for (const Case& c :
         {Case{TMenuScreen::Main, 0, 3}, Case{TMenuScreen::Options, 0, 4},
          Case{TMenuScreen::PetrolStation, 0, 1}, Case{TMenuScreen::Service, 0, 1},
          Case{TMenuScreen::MissionAccomplished, 0, 0}, Case{TMenuScreen::MissionFailed, 0, 0},
          Case{TMenuScreen::Briefing, 0, 1}, Case{TMenuScreen::LoadingHerbsAndSugar, 3, 3},
          Case{TMenuScreen::LoadingHerbsAndCork, 2, 2}, Case{TMenuScreen::GameOver, 0, 0},
          Case{TMenuScreen::Credits, 0, 0}}) {
        SCOPED_TRACE(int(c.Screen));
        Menu.Show(TMenuScreen::None);
        Menu.Show(c.Screen);
        // Most screens open on item 0; the two cargo screens open on their last item. Selected is
        // then reset to 0 to test both wraps. The wraps also run on one-item screens, and each
        // move plays menu_hover.
        EXPECT_EQ(Menu.Selected, c.First);
        EXPECT_EQ(Menu.LastItem(), c.Last);
        Menu.Selected = 0;
        Host.Sounds.clear();
        Keys({Key::Up});
        EXPECT_EQ(Menu.Selected, c.Last) << "Up from the first item wraps to the last";
        Keys({Key::Down});
        EXPECT_EQ(Menu.Selected, 0) << "Down from the last item wraps to the first";
        EXPECT_EQ(Host.Sounds, (std::vector<std::string>{"menu_hover", "menu_hover"}));
    }
}

TEST_F(MenuLogicTest, VolumesStepByOneWithinTheByteAndShowAsRoundedPerCent) {
    // The percentage is value * 100 / 255, rounded: 128 gives 50.2, shown as 50%; 1 gives 0.39,
    // shown as 0%; 2 gives 0.78, shown as 1%.
    EXPECT_EQ(VolumePercent(128), "50%");
    EXPECT_EQ(VolumePercent(255), "100%");
    EXPECT_EQ(VolumePercent(0), "0%");
    EXPECT_EQ(VolumePercent(1), "0%");
    EXPECT_EQ(VolumePercent(2), "1%");

    // Item 1 is Music and item 2 is Sound. Held arrows step by one each frame and stop at the
    // byte's ends: ten steps from 250 end at 255, and ten from 3 end at 0.
    Open(TMenuScreen::Options, 1); // Music
    Host.Music = 250;
    for (int frame = 0; frame < 10; ++frame) {
        Keys({Key::Right}, {Key::Right}); // held: the options repeat every frame
    }
    EXPECT_EQ(Host.Music, 255);
    Menu.Selected = 2; // Sound
    Host.Samples = 3;
    for (int frame = 0; frame < 10; ++frame) {
        Keys({Key::Left}, {Key::Left});
    }
    EXPECT_EQ(Host.Samples, 0);
}

TEST_F(MenuLogicTest, CameraAndLanguageTakeTheArrowsDirection) {
    Open(TMenuScreen::Options, 0);
    Keys({Key::Right});
    EXPECT_EQ(Host.Camera, 1);
    // The camera mode does not cycle: a second Right keeps it at 1.
    Keys({Key::Right});
    EXPECT_EQ(Host.Camera, 1);
    Keys({Key::Left});
    EXPECT_EQ(Host.Camera, 0);
    Menu.Selected = 3;
    Keys({Key::Right});
    EXPECT_EQ(Host.Lang, 1);
    // The language switch renames the items without reopening the screen.
    EXPECT_EQ(Menu.Text(itStartContinue), "Start/pokračovat") << "at once";
    Keys({Key::Left});
    EXPECT_EQ(Host.Lang, 0);
    EXPECT_EQ(Menu.Text(itStartContinue), "Start/Continue");
}

TEST_F(MenuLogicTest, OptionsReturnToTheMainMenuWithOptionsSelected) {
    for (int key : {Key::Enter, Key::Esc}) {
        Menu.Show(TMenuScreen::None);
        Open(TMenuScreen::Main, 2);
        Keys({Key::Enter});
        ASSERT_EQ(Menu.Screen, TMenuScreen::Options);
        EXPECT_EQ(Menu.Selected, 0);
        Menu.Selected = 4; // Return
        Host.Sounds.clear();
        // Enter on Return and Esc both lead back to Main with Options, item 2, selected.
        Keys({key});
        EXPECT_EQ(Menu.Screen, TMenuScreen::Main);
        EXPECT_EQ(Menu.Selected, 2);
        EXPECT_EQ(Host.Sounds.size(), key == Key::Enter ? 1u : 0u) << "menu_leave on Return only";
    }
}

TEST_F(MenuLogicTest, HeldArrowsRepeatOnlyOnOptionsAndStations) {
    struct Case {
        TMenuScreen Screen;
        bool Repeats;
    };
    for (const Case& c :
         {Case{TMenuScreen::Options, true}, Case{TMenuScreen::PetrolStation, true},
          Case{TMenuScreen::Service, true}, Case{TMenuScreen::Main, false},
          Case{TMenuScreen::Briefing, false}, Case{TMenuScreen::LoadingHerbsAndSugar, false}}) {
        Menu.Show(TMenuScreen::None);
        Menu.Show(c.Screen);
        // Among the screens listed, HoldsArrows is true only on Options and the two stations.
        EXPECT_EQ(Menu.HoldsArrows(), c.Repeats) << int(c.Screen);
    }
    Open(TMenuScreen::LoadingHerbsAndSugar, 0);
    // On a cargo screen, a Right held for three frames counts as one press, so counter 0 rises by
    // 1.
    Keys({Key::Right});
    Keys({Key::Right}, {Key::Right});
    Keys({Key::Right}, {Key::Right});
    EXPECT_EQ(Host.PlayerData.Load.Counters[0], 1) << "one unit per press on the cargo screens";
}

TEST_F(MenuLogicTest, FuelAndDamageChangeByFiveHundredthsWithinZeroAndHundred) {
    Open(TMenuScreen::PetrolStation, 0);
    // The petrol station sells only with Right and the service repairs only with Left, each by
    // 0.05 a frame, clamped to 0 to 100. So 99.98 stops at 100, 0.03 stops at 0, and 20 frames
    // from 10 reach 11.
    Host.Fuel = 99.98f;
    Keys({Key::Left});
    EXPECT_FLOAT_EQ(Host.Fuel, 99.98f) << "the left arrow sells nothing";
    Keys({Key::Right});
    EXPECT_FLOAT_EQ(Host.Fuel, 100.0f);
    Keys({Key::Right}, {Key::Right});
    EXPECT_FLOAT_EQ(Host.Fuel, 100.0f);
    Host.Fuel = 10;
    for (int frame = 0; frame < 20; ++frame) {
        Keys({Key::Right}, {Key::Right});
    }
    EXPECT_NEAR(Host.Fuel, 11.0f, 1e-4f);
    EXPECT_EQ(WholePercent(Host.Fuel), "11%");

    Menu.Show(TMenuScreen::Service);
    Host.Damage = 0.03f;
    Keys({Key::Right});
    EXPECT_FLOAT_EQ(Host.Damage, 0.03f) << "the right arrow breaks nothing";
    Keys({Key::Left});
    EXPECT_FLOAT_EQ(Host.Damage, 0.0f);
    Keys({Key::Left}, {Key::Left});
    EXPECT_FLOAT_EQ(Host.Damage, 0.0f);
    Host.Damage = 50;
    Keys({Key::Left}, {Key::Left});
    EXPECT_NEAR(Host.Damage, 49.95f, 1e-4f);

    // Down moves to item 1, Return, and Enter then closes the menu.
    Keys({Key::Down});
    Keys({Key::Enter});
    EXPECT_EQ(Menu.Screen, TMenuScreen::None);
    EXPECT_EQ(Host.Sounds.back(), "menu_leave");
}

TEST_F(MenuLogicTest, CargoCountersStopAtTheirLargestValueAndAtZero) {
    struct Case {
        TMenuScreen Screen;
        int Item, Counter, Largest;
    };
    // Sugar screen items 0, 1 and 2 drive counters 0, 1 and 3; cork items 0 and 1 drive counters 2
    // and 4. Two increases from Largest - 1 stop at Largest, and two decreases from 1 stop at 0.
    for (const Case& c : {Case{TMenuScreen::LoadingHerbsAndSugar, 0, 0, 100},
                          Case{TMenuScreen::LoadingHerbsAndSugar, 1, 1, 100},
                          Case{TMenuScreen::LoadingHerbsAndSugar, 2, 3, 101},
                          Case{TMenuScreen::LoadingHerbsAndCork, 0, 2, 100},
                          Case{TMenuScreen::LoadingHerbsAndCork, 1, 4, 101}}) {
        SCOPED_TRACE(c.Counter);
        Menu.Show(TMenuScreen::None);
        Open(c.Screen, c.Item);
        std::int32_t& counter = Host.PlayerData.Load.Counters[std::size_t(c.Counter)];
        counter = c.Largest - 1;
        Menu.IncreaseValue();
        Menu.IncreaseValue();
        EXPECT_EQ(counter, c.Largest);
        counter = 1;
        Menu.DecreaseValue();
        Menu.DecreaseValue();
        EXPECT_EQ(counter, 0);
    }
    // The loop ends on the cork screen, and its last item closes the menu.
    Menu.Selected = Menu.LastItem(); // Load
    Menu.Select();
    EXPECT_EQ(Menu.Screen, TMenuScreen::None);
    EXPECT_EQ(Host.Sounds.back(), "menu_leave");
}

TEST_F(MenuLogicTest, BriefingStepsOverCarsTheMissionDoesNotAllow) {
    struct Case {
        int Mission;
        int First;
        std::vector<int> Right, Left; // cars after each press from the first
    };
    // Briefing opens on the lowest car the mission allows, and the arrows step to the next allowed
    // car, wrapping around. Mission 26 allows 2, 3, 4 and 6, so Right from 2 gives 3, 4, 6, 2 and
    // Left gives 6, 4, 3, 2. Mission 28 wraps from 0 to 7 on Left.
    for (const Case& c : {Case{1, 7, {7, 7}, {7, 7}}, Case{2, 6, {7, 6}, {7, 6}},
                          Case{26, 2, {3, 4, 6, 2}, {6, 4, 3, 2}}, Case{28, 0, {1, 2}, {7, 6}}}) {
        SCOPED_TRACE(c.Mission);
        Host.PlayerData.Mission = std::uint8_t(c.Mission);
        Menu.Show(TMenuScreen::None);
        Menu.Show(TMenuScreen::Briefing);
        EXPECT_EQ(Menu.SelectedCar, c.First) << "the lowest car allowed";
        // A mission with one allowed car, where both arrows stay on it, shows menu_adjust_none; a
        // real choice shows menu_adjust.
        EXPECT_EQ(MarkerBitmap(), c.Right.front() == c.First && c.Left.front() == c.First
                                      ? "menu_adjust_none"
                                      : "menu_adjust");
        for (int car : c.Right) {
            Keys({Key::Right});
            EXPECT_EQ(Menu.SelectedCar, car);
        }
        // The Right presses leave the choice elsewhere, on car 2 for mission 28, so the Left
        // presses start from the first car again.
        Menu.SelectedCar = std::uint8_t(c.First);
        for (int car : c.Left) {
            Keys({Key::Left});
            EXPECT_EQ(Menu.SelectedCar, car);
        }
    }
}

TEST_F(MenuLogicTest, BriefingOfMissionZeroBriefsTheFirstMission) {
    Host.PlayerData.Mission = 0; // a profile may hold the empty row of the mission table
    // Show turns mission 0 into 1, so only car 7 is allowed. Continue, item 1, then starts mission
    // 1 and copies car 7 and its CarTable capacity into the player.
    Menu.Show(TMenuScreen::Briefing);
    EXPECT_EQ(Host.PlayerData.Mission, 1);
    EXPECT_EQ(Menu.SelectedCar, 7);
    Keys({Key::Left});
    Keys({Key::Right});
    EXPECT_EQ(Menu.SelectedCar, 7);
    Keys({Key::Down});
    Keys({Key::Enter});
    EXPECT_EQ(Host.StartedMissions, std::vector<int>{1});
    EXPECT_EQ(Host.PlayerData.Car, 7);
    EXPECT_EQ(Host.PlayerData.Load.Capacity, CarTable[7].Capacity);
    EXPECT_EQ(Menu.Screen, TMenuScreen::None);
}

TEST_F(MenuLogicTest, PanelsRiseIntoPlaceInWholeSteps) {
    struct Case {
        TMenuScreen Screen;
        int Frames;
        int BackY, LogoY;
    };
    for (const Case& c :
         {Case{TMenuScreen::Briefing, 27, 0, 320}, Case{TMenuScreen::PetrolStation, 25, 0, 106},
          Case{TMenuScreen::MissionFailed, 25, 0, 106},
          Case{TMenuScreen::LoadingHerbsAndSugar, 38, 0, 206},
          Case{TMenuScreen::LoadingHerbsAndCork, 38, 0, 206},
          Case{TMenuScreen::GameOver, 60, 0, 90}}) {
        SCOPED_TRACE(int(c.Screen));
        Menu.Show(TMenuScreen::None);
        Menu.Show(c.Screen);
        int frames = 0;
        // Slide counts down while the panel rises. The 1000-frame bound makes a panel that never
        // settles fail the count instead of hanging.
        while (Menu.Slide > 0 && frames < 1000) {
            Menu.Draw();
            ++frames;
        }
        EXPECT_EQ(frames, c.Frames);
        EXPECT_EQ(Menu.BackSprite.Y, c.BackY);
        EXPECT_EQ(Menu.LogoSprite.Y, c.LogoY);
        Menu.Draw();
        EXPECT_EQ(Menu.BackSprite.Y, c.BackY) << "and stays there";
    }
}

TEST_F(MenuLogicTest, EveryOpenScreenListsItsPanelLogoAndMarker) {
    struct Case {
        TMenuScreen Screen;
        bool Logo, Picture;
    };
    for (const Case& c :
         {Case{TMenuScreen::Main, true, true}, Case{TMenuScreen::Options, true, false},
          Case{TMenuScreen::PetrolStation, true, false}, Case{TMenuScreen::Briefing, true, true},
          Case{TMenuScreen::LoadingHerbsAndSugar, true, false},
          Case{TMenuScreen::LoadingHerbsAndCork, true, false},
          Case{TMenuScreen::GameOver, true, false}, Case{TMenuScreen::Credits, false, false}}) {
        SCOPED_TRACE(int(c.Screen));
        // Showing None empties the list. Every screen lists the panel and the marker; the logo
        // appears on all but Credits, and the picture only on Main and Briefing.
        Menu.Show(TMenuScreen::None);
        EXPECT_TRUE(Host.SpriteList.empty());
        Menu.Show(c.Screen);
        EXPECT_TRUE(Host.Lists(Menu.BackSprite));
        EXPECT_TRUE(Host.Lists(Menu.MarkerSprite));
        EXPECT_EQ(Host.Lists(Menu.LogoSprite), c.Logo);
        EXPECT_EQ(Host.Lists(Menu.PictureSprite), c.Picture);
    }
}

TEST_F(MenuLogicTest, ShowingTheOpenScreenAgainKeepsItsPanel) {
    Menu.Show(TMenuScreen::MissionFailed); // a rule failure ...
    Menu.Draw();
    // Showing the open screen again neither unlists its sprites nor moves Slide back from where
    // one Draw left it.
    Menu.Show(TMenuScreen::MissionFailed); // ... and a run-over pedestrian in the same frame
    EXPECT_TRUE(Host.Lists(Menu.BackSprite));
    EXPECT_TRUE(Host.Lists(Menu.LogoSprite));
    EXPECT_TRUE(Host.Lists(Menu.MarkerSprite));
    EXPECT_EQ(Menu.Slide, 192) << "the slide goes on where it was";
}

TEST_F(MenuLogicTest, MainMenuCommandsByState) {
    struct Case {
        TGameState State;
        int Mission;
        int Item;
        std::vector<TGameState> Requested;
        TMenuScreen After;
    };
    // Enter on item 0 of the title starts the story for mission 1 and the game otherwise; in game
    // it only closes the menu. Item 1 requests gsStartGame, stays on Main and sets Score back to
    // BankedScore, from 700 to 400. Item 3 requests gsQuit.
    for (const Case& c : {Case{gsIntroScreen, 1, 0, {gsIntroScene}, TMenuScreen::None},
                          Case{gsIntroScreen, 5, 0, {gsStartGame}, TMenuScreen::None},
                          Case{gsInGame, 5, 0, {}, TMenuScreen::None},
                          Case{gsInGame, 5, 1, {gsStartGame}, TMenuScreen::Main},
                          Case{gsInGame, 5, 2, {}, TMenuScreen::Options},
                          Case{gsInGame, 5, 3, {gsQuit}, TMenuScreen::Main}}) {
        SCOPED_TRACE(c.Item);
        Host.State = c.State;
        Host.Requested.clear();
        Host.Sounds.clear();
        Host.PlayerData.Mission = std::uint8_t(c.Mission);
        Host.PlayerData.Score = 700;
        Host.PlayerData.BankedScore = 400;
        Menu.Show(TMenuScreen::None);
        Open(TMenuScreen::Main, c.Item);
        Keys({Key::Enter});
        EXPECT_EQ(Host.Requested, c.Requested);
        EXPECT_EQ(Menu.Screen, c.After);
        EXPECT_EQ(Host.Sounds, std::vector<std::string>{"menu_enter"});
        EXPECT_EQ(Host.PlayerData.Score, c.Item == 1 ? 400 : 700) << "a restart forgets the score";
    }
    Open(TMenuScreen::Main, 0);
    Keys({Key::Esc});
    EXPECT_EQ(Menu.Screen, TMenuScreen::None);
}

TEST_F(MenuLogicTest, ContinueBanksTheScoreAndBriefsTheNextMissionOrStartsTheOutro) {
    struct Case {
        int Mission, Next;
        std::vector<TGameState> Requested;
        TMenuScreen After;
    };
    for (const Case& c :
         {Case{5, 6, {}, TMenuScreen::Briefing}, Case{27, 28, {gsOutroScene}, TMenuScreen::None}}) {
        SCOPED_TRACE(c.Mission);
        Host.Requested.clear();
        Host.PlayerData.Mission = std::uint8_t(c.Mission);
        Host.PlayerData.Score = 900;
        Host.PlayerData.BankedScore = 300;
        Menu.Show(TMenuScreen::None);
        Menu.Show(TMenuScreen::MissionAccomplished);
        Keys({Key::Esc});
        EXPECT_EQ(Menu.Screen, TMenuScreen::MissionAccomplished) << "Esc does nothing here";
        Keys({Key::Enter});
        EXPECT_EQ(Host.PlayerData.Mission, c.Next);
        EXPECT_EQ(Host.PlayerData.BankedScore, 900);
        EXPECT_EQ(Host.Requested, c.Requested);
        EXPECT_EQ(Menu.Screen, c.After);
    }
}

TEST_F(MenuLogicTest, RestartAfterAFailureForgetsTheMissionsScore) {
    Host.PlayerData.Score = 900;
    Host.PlayerData.BankedScore = 300;
    Menu.Show(TMenuScreen::MissionFailed);
    // Enter sets Score back to BankedScore, from 900 to 300, before the restart is requested.
    Keys({Key::Enter});
    EXPECT_EQ(Host.PlayerData.Score, 300);
    EXPECT_EQ(Host.Requested, std::vector<TGameState>{gsStartGame});
    EXPECT_EQ(Menu.Screen, TMenuScreen::None);
}

TEST_F(MenuLogicTest, GameOverLeadsThroughTheCreditsToTheFreeDrive) {
    Host.PlayerData.Mission = 28;
    Menu.Show(TMenuScreen::GameOver);
    // Credits opens through the menu's own Show, so the host records nothing. Enter there keeps
    // mission 28 and shows Briefing through the host, where car 0 is the lowest allowed.
    Keys({Key::Enter});
    EXPECT_EQ(Menu.Screen, TMenuScreen::Credits);
    EXPECT_TRUE(Host.Shown.empty()) << "the menu's own Show: the music plays on";
    Keys({Key::Esc});
    EXPECT_EQ(Menu.Screen, TMenuScreen::Credits);
    Keys({Key::Enter});
    EXPECT_EQ(Host.PlayerData.Mission, 28);
    EXPECT_EQ(Host.Shown, std::vector<TMenuScreen>{TMenuScreen::Briefing});
    EXPECT_EQ(Menu.SelectedCar, 0) << "the free drive allows every car";
}

TEST_F(MenuLogicTest, SelectedItemsMarkerShowsHowItChanges) {
    struct Case {
        TMenuScreen Screen;
        int Item;
        const char* Bitmap;
        int X, Y; // where the marker ends once the panel stands
    };
    // Each expected position is a label position plus an offset. The marker stands 70 left of
    // enter and confirm items, 190 right of adjustable ones, and 2 below the label's Y; the cargo
    // screen's third item sits 105 further right.
    for (const Case& c :
         {Case{TMenuScreen::Main, 0, "menu_enter", 350 - 70, 300 - 2},
          Case{TMenuScreen::Options, 1, "menu_adjust", 90 + 190, 270 - 2},
          Case{TMenuScreen::Options, 4, "menu_confirm", 90 - 70, 150 - 2},
          Case{TMenuScreen::PetrolStation, 0, "menu_adjust_right", 124 + 190, 88},
          Case{TMenuScreen::Service, 0, "menu_adjust_left", 124 + 190, 88},
          Case{TMenuScreen::LoadingHerbsAndSugar, 2, "menu_adjust", 124 + 105 + 190, 128},
          Case{TMenuScreen::Credits, 0, "menu_confirm", 405 - 70, 28}}) {
        SCOPED_TRACE(c.Bitmap);
        Menu.Show(TMenuScreen::None);
        Open(c.Screen, c.Item);
        // Sixty frames of Draw are more than any slide above takes, so the panel stands before the
        // marker is read.
        for (int frame = 0; frame < 60; ++frame) {
            Menu.Draw();
        }
        EXPECT_EQ(MarkerBitmap(), c.Bitmap);
        EXPECT_EQ(Menu.MarkerSprite.X, c.X);
        EXPECT_EQ(Menu.MarkerSprite.Y, c.Y);
    }
}

} // namespace
} // namespace kestrany
