// TStorySprite: a story told page by page over full-screen pictures, in step with the music.
// Each page fades in (alpha +1 a frame), stays while its text is shown, and fades out (alpha -1
// a frame) when the music reaches row 38 of one of the page-turn orders or the player skips;
// then the next page begins. TSceneSprite (the intro, four pages) and TOutroSprite (the outro,
// two pages) are the two stories.
//
// The sprite never changes the game state itself: after its last page it clears Active and sets
// Finished, and the game driver acts on that after the sprite pass (next update).
//
// Ownership: the game driver owns the sprite and lists it in the engine's sprite list; the page
// textures are the registry's; the music position comes through the function it is given.
#pragma once

#include "engine/Sprite.h"

#include <cstdint>
#include <functional>
#include <span>
#include <vector>

namespace kestrany {

// Where the music is now: its order and row (-1, -1 before any music).
struct TMusicPosition {
    int Order = -1, Row = -1;
};
using TMusicClock = std::function<TMusicPosition()>;

class TStorySprite : public TSprite {
public:
    enum TFadeState : std::uint8_t { Showing = 0, FadingOut = 1, FadingIn = 2, NextPage = 3 };
    static constexpr int PageTurnRow = 38; // the row of a page-turn order that ends a page

    // One texture per page, in page order; the orders whose row 38 ends a page.
    TStorySprite(std::vector<unsigned> pageTextures, std::vector<int> pageTurnOrders,
                 TMusicClock music);

    void Animate() override;    // fades, and the next page when one has faded out
    void CheckState() override; // a page turn of the music or a skip starts the fade-out

    int PageCount() const { return int(PageTextures.size()); }

    TFadeState FadeState = NextPage;
    int Frames = 0;
    int Page = 0;             // 1..PageCount while a page is on; past it when finished
    bool PageShown = false;   // the page is fully in: the driver draws its text
    bool SkipRequest = false; // set by the driver on Esc, Enter or Space
    bool Finished = false;    // the last page has gone: the driver moves the game on

private:
    std::vector<unsigned> PageTextures;
    std::vector<int> PageTurnOrders;
    TMusicClock Music;
};

// The intro story: pages "intro1".."intro4", turned at row 38 of orders 164, 168, 172 and 175.
class TSceneSprite : public TStorySprite {
public:
    static constexpr int Pages = 4;
    TSceneSprite(std::vector<unsigned> pageTextures, TMusicClock music);
};

// The outro story: pages "outro1" and "outro2", turned at row 38 of orders 241 and 245.
class TOutroSprite : public TStorySprite {
public:
    static constexpr int Pages = 2;
    TOutroSprite(std::vector<unsigned> pageTextures, TMusicClock music);
};

} // namespace kestrany
