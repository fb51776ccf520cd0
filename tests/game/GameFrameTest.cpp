// The in-game frame end to end (hidden window, under Xvfb): the intro story from the title into
// the city (a game of its own), and in a game that drives from the start the loader's bar, the
// HUD's hints, station flags and warnings, its texts' shadow, the city map's ring, the camera's
// fly-over and circling, and the outro into the fly-over. Each test stands alone (ctest runs
// them one by one). The settings and the sound player come from this test program's global
// environment (GameLoadingTest.cpp).
#include "DriverSuite.h"
#include "engine/GLFont.h"
#include "engine/Screenshot.h"
#include "engine/Sprite.h"
#include "engine/TextEncoding.h"
#include "game/GameEngine.h"
#include "game/IntroSprite.h"
#include "game/PlayerData.h"
#include "game/story/FaceSprite.h"
#include "game/story/StorySprite.h"
#include "game/texts/TextTables.h"
#include "world/BezierCurve.h"
#include "world/Car.h"
#include "world/traffic/TrafficEngine.h"

#include <gtest/gtest.h>
#include <ode/ode.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace kestrany {
namespace {

struct TRgb {
    int R, G, B;
};

TRgb At(const TRgbImage& image, int x, int y) { // y from the bottom, as the screen's
    const std::size_t i = (std::size_t(image.Height - 1 - y) * image.Width + x) * 3;
    return {image.Pixels[i], image.Pixels[i + 1], image.Pixels[i + 2]};
}

int CountIn(const TRgbImage& image, int x0, int y0, int x1, int y1,
            const std::function<bool(TRgb)>& test) {
    int n = 0;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            n += test(At(image, x, y));
        }
    }
    return n;
}

void Save(const TRgbImage& image, const std::string& name) {
    const std::string folder = KESTRANY_TEST_OUTPUT;
    std::filesystem::create_directories(folder);
    WritePng(folder + "/" + name, image);
}

class GameFrameTest : public TDriverSuite {
protected:
    static void SetUpTestSuite() {
        StartDriver();
        Game->ChosenCarModel = 6;
        Game->SetGameState(gsStartGame);
    }

    // Runs the main loop for `frames` turns with the keys of each turn from `script`; `shots`
    // lists the turns whose picture is kept.
    static std::map<std::uint32_t, TRgbImage>
    Play(std::uint32_t frames, const std::map<std::uint32_t, std::vector<int>>& script = {},
         const std::vector<std::uint32_t>& shots = {}) {
        const std::uint32_t first = Game->FrameCounter;
        std::map<std::uint32_t, TRgbImage> pictures;
        TGameState playing = Game->State;
        Game->BeforeTurn = [&](std::uint32_t frame) {
            TKeyTable keys{};
            if (const auto it = script.find(frame - first); it != script.end()) {
                for (int code : it->second) {
                    keys[code] = 0x80;
                }
            }
            Game->Keyboard.SetScripted(keys);
            if (frame - first == frames) {
                playing = Game->State;
                Game->State = gsQuit; // leave Run without a transition, to play on later
            }
        };
        Game->BeforeSwap = [&] {
            const std::uint32_t turn = Game->FrameCounter - first;
            if (std::find(shots.begin(), shots.end(), turn) != shots.end()) {
                pictures[turn] = ReadBackBuffer(Game->Window().Viewport());
            }
        };
        Game->Run();
        Game->State = playing;
        Game->BeforeTurn = nullptr;
        Game->BeforeSwap = nullptr;
        return pictures;
    }

    // Keeps playing until `done` or `limit` turns, with `keys` held on every other turn.
    static void PlayUntil(const std::function<bool()>& done, std::vector<int> keys = {},
                          int limit = 3000) {
        for (int turn = 0; turn < limit && !done(); ++turn) {
            Play(1, turn % 2 ? std::map<std::uint32_t, std::vector<int>>{}
                             : std::map<std::uint32_t, std::vector<int>>{{0, keys}});
        }
    }

    static bool Listed(const TSprite* sprite) {
        bool listed = false;
        Game->Sprites.ForEach([&](const TSprite* s) { listed |= s == sprite && s->Active; });
        return listed;
    }

    // One frame drawn by RenderFrame alone (no update), read back before the swap.
    static TRgbImage DrawnFrame() {
        TRgbImage picture;
        Game->BeforeSwap = [&] { picture = ReadBackBuffer(Game->Window().Viewport()); };
        Game->RenderFrame();
        Game->BeforeSwap = nullptr;
        return picture;
    }
};

bool Lit(TRgb c) {
    return c.R + c.G + c.B > 120;
}

// A new player (mission 1) goes from the title through the story.
class GameStoryTest : public GameFrameTest {
protected:
    static void SetUpTestSuite() { StartDriver(); }
};

TEST_F(GameStoryTest, TheIntroStoryShowsItsPagesWithFaceAndTextAndLeadsIntoTheCity) {
    ASSERT_EQ(Game->State, gsIntroScreen);
    Play(2, {{0, {Key::Esc}}}); // the main menu; its first item starts the game
    ASSERT_EQ(Game->Menu.Screen, TMenuScreen::Main);
    Play(2, {{0, {Key::Enter}}});
    ASSERT_EQ(Game->State, gsIntroScene) << "mission 1: the story comes first";
    ASSERT_TRUE(Game->SceneSprite && Game->FaceSprite);
    EXPECT_TRUE(Listed(Game->SceneSprite.get()));
    EXPECT_TRUE(Listed(Game->FaceSprite.get()));
    EXPECT_FALSE(Listed(Game->IntroSprite.get()));

    PlayUntil([] { return Game->SceneSprite->PageShown; });
    ASSERT_TRUE(Game->SceneSprite->PageShown);
    EXPECT_EQ(Game->SceneSprite->Page, 1);
    const TRgbImage page = DrawnFrame();
    Save(page, "intro-page1.png");
    // The face has risen into the lower left; the text stands beside it, over the shaded foot.
    EXPECT_EQ(Game->FaceSprite->Y, TFaceSprite::RestY);
    EXPECT_GT(CountIn(page, 14, 2, 100, 70, Lit), 2000) << "the face";
    Game->TextFont->Alpha = 0;
    const TRgbImage withoutText = DrawnFrame();
    Game->TextFont->Alpha = 255;
    int textPixels = 0;
    for (int y = 20; y < 74; ++y) {
        for (int x = 90; x < 600; ++x) {
            const TRgb a = At(page, x, y), b = At(withoutText, x, y);
            textPixels += std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 90;
        }
    }
    EXPECT_GT(textPixels, 500) << "the page's text";

    // Space skips each page; after the last one the world loads and the briefing opens.
    PlayUntil([] { return Game->State == gsInGame; }, {Key::Space}, 400);
    ASSERT_EQ(Game->State, gsInGame);
    EXPECT_EQ(Game->Menu.Screen, TMenuScreen::Briefing);
    EXPECT_FALSE(Game->SceneSprite->Active);
}

TEST_F(GameFrameTest, TheLoadingBarFillsOnceOverTheWholeLoadAndNeverMovesBack) {
    const std::vector<float>& shown = Game->LoadProgress.Shown;
    ASSERT_GT(shown.size(), 50u) << "a bar frame for the pictures, the models and the city";
    EXPECT_LT(shown.front(), 0.05f);
    for (std::size_t i = 1; i < shown.size(); ++i) {
        ASSERT_GE(shown[i], shown[i - 1]) << "frame " << i;
    }
    EXPECT_EQ(shown.back(), 1.0f);
    // No long stall: every stretch of the load moves the bar in steps of at most a tenth.
    for (std::size_t i = 1; i < shown.size(); ++i) {
        EXPECT_LE(shown[i] - shown[i - 1], 0.1f) << "frame " << i;
    }
}

TEST_F(GameFrameTest, WarningsShowOnceAndAHintArrivingWhileOneShowsIsDropped) {
    TCar& car = *Game->Car;
    car.Fuel = 10.5f;
    Game->UpdateMission();
    EXPECT_FALSE(Game->Hud.HintShowing());
    car.Fuel = 9.8f;
    Game->UpdateMission();
    ASSERT_TRUE(Game->Hud.HintShowing());
    EXPECT_EQ(Game->Hud.Hint->Text[0], MessageText(msFuelLow)[0]);
    EXPECT_TRUE(Listed(Game->Hud.Hint.get()));

    car.Damage = 95; // crosses while the fuel hint shows: lost
    Game->UpdateMission();
    EXPECT_EQ(Game->Hud.Hint->Text[0], MessageText(msFuelLow)[0]);
    Play(60); // slid in
    const TRgbImage hint = DrawnFrame();
    Save(hint, "hud-hint.png");
    EXPECT_GT(
        CountIn(hint, 60, 20, 400, 40, [](TRgb c) { return c.R > 230 && c.G > 230 && c.B > 230; }),
        100)
        << "the hint's text in white beside its icon";

    // The hint leaves after 449 frames; nothing crosses again, so nothing follows it.
    Play(460);
    EXPECT_FALSE(Game->Hud.HintShowing());
    Game->UpdateMission();
    EXPECT_FALSE(Game->Hud.HintShowing()) << "damage and fuel stay beyond their limits";
    Game->ShowHint(MessageText(msCityMapHint));
    EXPECT_TRUE(Game->Hud.HintShowing()) << "a hint after the last one has gone shows";
    car.Damage = 0;
    car.Fuel = 100;
}

TEST_F(GameFrameTest, TheStationFlagIsSetOnlyBelowSpeedOne) {
    TCar& car = *Game->Car;
    car.SetPosition(341, 142); // a petrol station
    dBodySetLinearVel(car.Body(0), 0, 0, 0);
    Game->UpdateMission();
    EXPECT_TRUE(Game->AtPetrolStation);
    EXPECT_FALSE(Game->AtService);
    EXPECT_FLOAT_EQ(Game->MapX, car.X) << "the minimap follows the car";

    dBodySetLinearVel(car.Body(0), 1.2, 0, 0); // rolling through
    Game->UpdateMission();
    EXPECT_FALSE(Game->AtPetrolStation);

    car.SetPosition(259, 403); // a service
    dBodySetLinearVel(car.Body(0), 0, 0, 0);
    Game->UpdateMission();
    EXPECT_TRUE(Game->AtService);
    const TRgbImage prompt = DrawnFrame();
    Save(prompt, "station-prompt.png");
    // "Press enter for menu" in white, upper case, at (438, 396).
    EXPECT_GT(CountIn(prompt, 438, 396, 632, 412,
                      [](TRgb c) { return c.R > 230 && c.G > 230 && c.B > 230; }),
              150);
}

TEST_F(GameFrameTest, HudTextsHaveAShadowAndBlinkRedWhenTheyWarn) {
    const auto drawn = [](bool blinking, std::uint32_t frame) {
        TRgbImage picture;
        Game->BeforeSwap = [&] { picture = ReadBackBuffer(Game->Window().Viewport()); };
        Game->BeginFrame();
        Game->Begin2D();
        Game->SetColor(255, 255, 255, 255);
        Game->FillRect(80, 60, 300, 160);
        Game->End2D();
        DrawShadowedText({*Game->ItemFont, 0, frame}, "88%", blinking, false, 100, 100, 32);
        Game->EndFrame();
        Game->BeforeSwap = nullptr;
        return picture;
    };
    const auto orange = [](TRgb c) { return c.R > 200 && c.G > 110 && c.G < 165 && c.B < 50; };
    const auto red = [](TRgb c) { return c.R > 200 && c.G < 70 && c.B < 50; };
    const auto shadow = [](TRgb c) { return c.R < 110 && c.G < 110 && c.B < 110; };
    const TRgbImage steady = drawn(false, 10);
    Save(steady, "hud-shadowed-text.png");
    EXPECT_GT(CountIn(steady, 90, 90, 200, 140, orange), 100);
    EXPECT_GT(CountIn(steady, 90, 90, 200, 140, shadow), 30) << "the shadow shows on white";
    // The shadow lies 2 right and 2 down: the glyphs' bottom-left ink has shadow below it.
    EXPECT_EQ(CountIn(steady, 90, 90, 200, 140, red), 0);
    const TRgbImage blinkOn = drawn(true, 10), blinkOff = drawn(true, 60);
    EXPECT_GT(CountIn(blinkOn, 90, 90, 200, 140, red), 100);
    EXPECT_GT(CountIn(blinkOff, 90, 90, 200, 140, orange), 100);
}

TEST_F(GameFrameTest, TheCityMapShowsAPulsingRingOnTheCarAndQuietensTheEngine) {
    TCar& car = *Game->Car;
    car.SetPosition(215, 315);
    Play(2, {{0, {Key::Tab}}});
    ASSERT_EQ(Game->State, gsInMap);
    EXPECT_TRUE(Listed(Game->Hud.CityMap.get()));
    EXPECT_TRUE(Listed(Game->Hud.Location.get()));
    EXPECT_FALSE(Game->ShowMap) << "no minimap over the map";
    EXPECT_FALSE(Listed(Game->Hud.PlayerFace.get()));

    PlayUntil([] { return Game->Hud.Location->Frames % TLocationSprite::Period == 39; });
    const TRgbImage ring = DrawnFrame(); // its animation moves it to 40 pixels
    Save(ring, "city-map-ring.png");
    Game->RemoveSprite(Game->Hud.Location.get());
    const TRgbImage bare = DrawnFrame();
    Game->AddSprite(Game->Hud.Location.get());
    const int cx = 215 + 90, cy = 315 - 54;
    int changed = 0;
    for (int y = cy - 24; y < cy + 24; ++y) {
        for (int x = cx - 24; x < cx + 24; ++x) {
            const TRgb a = At(ring, x, y), b = At(bare, x, y);
            changed += std::abs(a.R - b.R) + std::abs(a.G - b.G) + std::abs(a.B - b.B) > 40;
        }
    }
    EXPECT_GT(changed, 60) << "the ring round the car's place on the map";

    Play(2, {{0, {Key::Tab}}});
    EXPECT_EQ(Game->State, gsInGame);
    EXPECT_FALSE(Listed(Game->Hud.Location.get()));
    EXPECT_TRUE(Listed(Game->Hud.PlayerFace.get()));
    EXPECT_TRUE(Game->ShowMap);
}

TEST_F(GameFrameTest, TheFlyOverFollowsItsLaneLoopAndWrapsToZero) {
    ASSERT_TRUE(Game->Traffic);
    const TBezierCurve& curve = Game->Traffic->LaneLoop(TTrafficEngine::FlyOverCurve);
    ASSERT_GT(curve.Points().size(), 8u) << "a lane loop through the town";
    Game->SetCameraMode(TDrivingCamera::FlyOver);
    EXPECT_EQ(Game->DrivingCamera.Mode, TDrivingCamera::FlyOver);
    EXPECT_EQ(Game->DrivingCamera.FlyOverParameter, curve.TMin());
    EXPECT_EQ(ViewRange, 29);
    EXPECT_FLOAT_EQ(Game->Camera->Distance, 28);

    Game->DrivingCamera.Step(nullptr, *Game->Camera);
    float x = 0, y = 0;
    curve.GetPoint(curve.TMin(), x, y);
    EXPECT_FLOAT_EQ(Game->DrivingCamera.FlyOverX, x);
    EXPECT_NEAR(std::hypot(Game->Camera->TargetX - x, Game->Camera->TargetY - y), 2, 1e-3)
        << "the view leads the curve point by 2";

    Game->DrivingCamera.FlyOverParameter = curve.TMax() - 0.015f;
    Game->DrivingCamera.Step(nullptr, *Game->Camera);
    EXPECT_GT(Game->DrivingCamera.FlyOverParameter, curve.TMax() - 0.01f);
    Game->DrivingCamera.Step(nullptr, *Game->Camera);
    EXPECT_EQ(Game->DrivingCamera.FlyOverParameter, 0.0f) << "to 0, not to the first knot";
    Game->SetCameraMode(TDrivingCamera::TopView);
}

TEST_F(GameFrameTest, CirclingBehindTheEndScreensTurnsTheViewAndAppliesIt) {
    TCamera& camera = *Game->Camera;
    Game->DrivingCamera.Step(Game->Car.get(), camera);
    const float angle = camera.TurnAngle;
    const auto planes = camera.Planes;
    const float targetX = camera.TargetX;
    Game->DrivingCamera.Step(Game->Car.get(), camera, true);
    EXPECT_FLOAT_EQ(camera.TurnAngle, angle + TDrivingCamera::CircleStep);
    EXPECT_EQ(camera.TargetX, targetX) << "it circles where it was";
    bool moved = false;
    for (std::size_t i = 0; i < planes.size(); ++i) {
        moved |= planes[i].a != camera.Planes[i].a || planes[i].b != camera.Planes[i].b;
    }
    EXPECT_TRUE(moved) << "the turned view is applied, so the circling is seen";
}

TEST_F(GameFrameTest, TheOutroEndsInTheFlyOverAtDusk) {
    Play(2, {{0, {Key::RightCtrl, Key::O}}});
    ASSERT_EQ(Game->State, gsOutroScene);
    ASSERT_TRUE(Game->OutroSprite);
    EXPECT_TRUE(Listed(Game->OutroSprite.get()));
    EXPECT_TRUE(Listed(Game->FaceSprite.get()));
    EXPECT_FALSE(Game->ShowMap) << "no HUD over the story";
    PlayUntil([] { return Game->OutroSprite->PageShown; });
    Save(DrawnFrame(), "outro-page1.png");

    PlayUntil([] { return Game->State == gsInGame; }, {Key::Enter}, 1500);
    ASSERT_EQ(Game->State, gsInGame);
    EXPECT_EQ(Game->DrivingCamera.Mode, TDrivingCamera::FlyOver);
    EXPECT_EQ(Game->Hour, 19);
    EXPECT_FALSE(Listed(Game->OutroSprite.get()));
    const float parameter = Game->DrivingCamera.FlyOverParameter;
    Play(10);
    EXPECT_NEAR(Game->DrivingCamera.FlyOverParameter, parameter + 0.1f, 1e-3) << "it flies on";
}

} // namespace
} // namespace kestrany
