// The story pages fade in, stay until the music's page turn or a skip, fade out and give way to
// the next; after the last page the sprite only reports that it has finished, and the driver
// moves the game on. The face beside the text rises into place.
#include "game/story/StorySprite.h"
#include "game/story/FaceSprite.h"

#include <gtest/gtest.h>

namespace kestrany {
namespace {

// One frame as the engine's screen pass runs it.
void Frame(TSprite& sprite) {
    sprite.Animate();
    sprite.CheckState();
}

struct TMusicStub {
    TMusicPosition Now;
    TMusicClock Clock() {
        return [this] { return Now; };
    }
};

TEST(StorySpriteTest, APageFadesInStaysUntilItsPageTurnAndFadesOut) {
    TMusicStub music;
    TSceneSprite scene({11, 12, 13, 14}, music.Clock());
    Frame(scene); // the first page begins
    EXPECT_EQ(scene.Page, 1);
    EXPECT_EQ(scene.Texture, 11u);
    EXPECT_EQ(scene.FadeState, TStorySprite::FadingIn);
    for (int i = 0; i < 254; ++i) {
        Frame(scene);
        EXPECT_FALSE(scene.PageShown) << "no text while the page fades in";
    }
    Frame(scene);
    EXPECT_EQ(scene.Alpha, 255);
    EXPECT_TRUE(scene.PageShown);

    music.Now = {164, 37}; // not yet the page turn
    Frame(scene);
    EXPECT_TRUE(scene.PageShown);
    music.Now = {163, 38}; // row 38 of an order that turns no page
    Frame(scene);
    EXPECT_TRUE(scene.PageShown);
    music.Now = {164, 38};
    Frame(scene);
    EXPECT_EQ(scene.FadeState, TStorySprite::FadingOut);
    music.Now = {164, 39};
    for (int i = 0; i < 255; ++i) {
        Frame(scene);
    }
    EXPECT_EQ(scene.Alpha, 0);
    EXPECT_EQ(scene.FadeState, TStorySprite::NextPage);
    Frame(scene);
    EXPECT_EQ(scene.Page, 2);
    EXPECT_EQ(scene.Texture, 12u);
}

TEST(StorySpriteTest, SkippingDuringAFadeInFadesOutFromWhereItIsAndNeverShowsTheText) {
    TMusicStub music;
    TSceneSprite scene({11, 12, 13, 14}, music.Clock());
    for (int i = 0; i < 101; ++i) {
        Frame(scene);
    }
    ASSERT_EQ(scene.Alpha, 100);
    scene.SkipRequest = true;
    Frame(scene);
    EXPECT_EQ(scene.FadeState, TStorySprite::FadingOut);
    bool shown = false;
    while (scene.Page == 1) {
        Frame(scene);
        shown |= scene.PageShown;
    }
    EXPECT_FALSE(shown);
    EXPECT_FALSE(scene.SkipRequest) << "the skip is used up by the fade-out";
    EXPECT_EQ(scene.Page, 2);
}

TEST(StorySpriteTest, ASkipAtAlphaZeroMovesOnToTheFollowingPage) {
    TMusicStub music;
    TSceneSprite scene({11, 12, 13, 14}, music.Clock());
    scene.SkipRequest = true; // the very frame the first page begins
    Frame(scene);
    EXPECT_EQ(scene.FadeState, TStorySprite::FadingOut);
    Frame(scene); // a fade-out that finds alpha 0 ends at once
    EXPECT_EQ(scene.FadeState, TStorySprite::NextPage);
    Frame(scene);
    EXPECT_EQ(scene.Page, 2);
    EXPECT_EQ(scene.Texture, 12u);
}

TEST(StorySpriteTest, AfterTheLastPageTheStoryOnlyReportsThatItHasFinished) {
    TMusicStub music;
    TOutroSprite outro({21, 22}, music.Clock());
    int frames = 0;
    while (!outro.Finished && frames < 10000) {
        outro.SkipRequest = true;
        Frame(outro);
        ++frames;
    }
    EXPECT_TRUE(outro.Finished);
    EXPECT_FALSE(outro.Active) << "it leaves the sprite list";
    EXPECT_EQ(outro.Page, 3);
    EXPECT_FALSE(outro.PageShown);
}

TEST(StorySpriteTest, TheOutroTurnsItsPagesAtOrders241And245) {
    TMusicStub music;
    TOutroSprite outro({21, 22}, music.Clock());
    for (int order : {241, 245}) {
        while (!outro.PageShown) {
            Frame(outro);
        }
        music.Now = {order, 38};
        Frame(outro);
        EXPECT_EQ(outro.FadeState, TStorySprite::FadingOut) << order;
        music.Now = {order, 40};
        while (outro.FadeState != TStorySprite::NextPage) {
            Frame(outro);
        }
    }
    Frame(outro);
    EXPECT_TRUE(outro.Finished);
}

TEST(StorySpriteTest, TheFaceRisesTwoPixelsAFrameAndStops) {
    TFaceSprite face(5);
    EXPECT_EQ(face.Y, -128);
    for (int i = 0; i < 54; ++i) {
        Frame(face);
    }
    EXPECT_EQ(face.Y, -20);
    Frame(face);
    EXPECT_EQ(face.Y, -18);
    Frame(face);
    EXPECT_EQ(face.Y, -18);
}

} // namespace
} // namespace kestrany
