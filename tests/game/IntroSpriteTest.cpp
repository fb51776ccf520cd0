// The title screen's sprites, stepped as the engine's screen pass steps them: Animate, then
// CheckState, once per frame.
#include "game/IntroSprite.h"
#include "game/LogoSprite.h"

#include <gtest/gtest.h>

#include <vector>

namespace kestrany {
namespace {

// Advances a sprite by `frames` frames, in the order the screen pass uses; zero frames leaves it
// untouched.
void StepFrames(TSprite& sprite, int frames) {
    for (int i = 0; i < frames; ++i) {
        sprite.Animate();
        sprite.CheckState();
    }
}

// The panorama with a menu the test controls: `Screen` is what the menu shows, `Opened` what
// the sprite asked for.
struct TitleFixture {
    TMenuScreen Screen = TMenuScreen::None;
    std::vector<TMenuScreen> Opened;
    // Both callbacks capture this, so a TitleFixture must stay where it was built. Screen and
    // Opened are declared first, so they exist before Intro is constructed with them.
    TIntroSprite Intro{7, [this] { return Screen; },
                       [this](TMenuScreen s) { Opened.push_back(s); }};
};

TEST(IntroSpriteTest, StartsAsTheWidePictureBelowTheTopEdge) {
    TitleFixture title;
    EXPECT_EQ(title.Intro.Texture, 7u);
    EXPECT_EQ(title.Intro.X, 0);
    EXPECT_EQ(title.Intro.Y, -32);
    EXPECT_EQ(title.Intro.Width, 2048);
    EXPECT_EQ(title.Intro.Height, 512);
    EXPECT_EQ(title.Intro.Alpha, 255);
}

TEST(IntroSpriteTest, PansLeftAfterFrame150AndStopsAtMinus640) {
    TitleFixture title;
    struct Case {
        int Frame; // frames stepped so far
        int X;
    };
    int stepped = 0;
    for (const Case& c : {Case{150, 0}, Case{151, -3}, Case{152, -6}, Case{300, -450},
                          Case{363, -639}, Case{364, -640}, Case{365, -640}, Case{2000, -640}}) {
        // Only the difference to the previous case is stepped, so one sprite runs through all the
        // cases in order. X stays 0 for 150 frames, then drops 3 a frame. Frame 300 gives -(150 *
        // 3) = -450, frame 363 gives -639, and frame 364 stops at -640 instead of -642.
        StepFrames(title.Intro, c.Frame - stepped);
        stepped = c.Frame;
        EXPECT_EQ(title.Intro.X, c.X) << "after frame " << c.Frame;
    }
}

TEST(IntroSpriteTest, OpensTheMainMenuOnceAtFrame500UnlessMainMenuOrOptionsShow) {
    struct Case {
        TMenuScreen Screen;
        std::vector<TMenuScreen> Opened;
    };
    using enum TMenuScreen;
    for (const Case& c :
         {Case{None, {Main}}, Case{Main, {}}, Case{Options, {}}, Case{Credits, {Main}}}) {
        SCOPED_TRACE(int(c.Screen));
        TitleFixture title;
        title.Screen = c.Screen;
        StepFrames(title.Intro, 499);
        EXPECT_TRUE(title.Opened.empty());
        // These 600 frames pass frame 500. The sprite asks for Main at most once, and not at all
        // while Main or Options show.
        StepFrames(title.Intro, 600);
        EXPECT_EQ(title.Opened, c.Opened);
    }
}

TEST(LogoSpriteTest, RisesOnePixelAFrameAndStopsAtTheBottomEdge) {
    struct Case {
        int X, Y, FramesToArrive;
    };
    for (const Case& c : {Case{23, -600, 600}, Case{527, -630, 630}}) {
        SCOPED_TRACE(c.Y);
        TLogoSprite logo(9, c.X, c.Y, 128, 32);
        EXPECT_EQ(logo.Alpha, 255);
        StepFrames(logo, 1);
        EXPECT_EQ(logo.Y, c.Y + 1);
        // Y climbs one pixel a frame: from -600, step 599 gives -1 and step 600 reaches 0, where
        // it stays.
        StepFrames(logo, c.FramesToArrive - 2);
        EXPECT_EQ(logo.Y, -1);
        StepFrames(logo, 1);
        EXPECT_EQ(logo.Y, 0);
        StepFrames(logo, 100);
        EXPECT_EQ(logo.Y, 0);
        EXPECT_EQ(logo.X, c.X);
        // Animate and CheckState each add one, so 600 + 100 steps give 1400.
        EXPECT_EQ(logo.Frames, 2 * (c.FramesToArrive + 100)); // both operations count
    }
}

} // namespace
} // namespace kestrany
