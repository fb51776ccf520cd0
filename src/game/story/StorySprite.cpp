/*
 * Tells a story page by page. Animate runs the fade state machine each frame; CheckState starts a
 * page's fade-out when the music reaches a page-turn row or a skip is requested. The sprite starts
 * in NextPage with alpha 0, so its first Animate loads page 1 and begins fading it in. After the
 * last page it clears Active and sets Finished.
 */
#include "game/story/StorySprite.h"

#include <algorithm>
#include <utility>

namespace kestrany {

namespace {
// The story pictures lie like every full-screen picture: 1024 x 512 from just below the screen.
constexpr int PictureX = 0, PictureY = -32, PictureWidth = 1024, PictureHeight = 512;
} // namespace

TStorySprite::TStorySprite(std::vector<unsigned> pageTextures, std::vector<int> pageTurnOrders,
                           TMusicClock music)
    : TSprite(0, PictureX, PictureY, PictureWidth, PictureHeight, 0),
      PageTextures(std::move(pageTextures)), PageTurnOrders(std::move(pageTurnOrders)),
      Music(std::move(music)) {}

void TStorySprite::Animate() {
    ++Frames;
    switch (FadeState) {
    case FadingOut:
        // A skip is used up by this fade-out, so it cannot end the next page too.
        SkipRequest = false;
        if (Alpha > 0) {
            --Alpha;
        }
        if (Alpha == 0) { // also a fade-out that finds the page already dark
            FadeState = NextPage;
        }
        break;
    case FadingIn:
        // From alpha 0 this takes 255 frames.
        if (++Alpha == 255) {
            FadeState = Showing;
        }
        break;
    case NextPage:
        ++Page;
        if (Page <= PageCount()) {
            Texture = PageTextures[std::size_t(Page - 1)];
            FadeState = FadingIn;
        } else {
            Active = false;
            Finished = true;
        }
        break;
    case Showing:
        break;
    }
    PageShown = FadeState == Showing && Page <= PageCount();
}

void TStorySprite::CheckState() {
    if (FadeState == FadingOut || Finished) {
        return;
    }
    // Without a music clock the position stays at -1, -1, so only a skip turns the page.
    const TMusicPosition now = Music ? Music() : TMusicPosition{};
    const bool pageTurn = now.Row == PageTurnRow &&
                          std::ranges::find(PageTurnOrders, now.Order) != PageTurnOrders.end();
    if (pageTurn || SkipRequest) {
        FadeState = FadingOut;
    }
}

TSceneSprite::TSceneSprite(std::vector<unsigned> pageTextures, TMusicClock music)
    : TStorySprite(std::move(pageTextures), {164, 168, 172, 175}, std::move(music)) {}

TOutroSprite::TOutroSprite(std::vector<unsigned> pageTextures, TMusicClock music)
    : TStorySprite(std::move(pageTextures), {241, 245}, std::move(music)) {}

} // namespace kestrany
