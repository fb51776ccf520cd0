// TGameEngine's stories (declared in GameEngine.h): entering the intro and the outro with their
// pictures, face and music, the page text drawn under each page, the skip keys' target, and
// what happens when a story has shown its last page.
#include "engine/GLFont.h"
#include "engine/TextEncoding.h"
#include "game/GameEngine.h"
#include "game/GameMusic.h"
#include "game/GameTables.h"
#include "game/IntroSprite.h"
#include "game/LogoSprite.h"
#include "game/PlayerData.h"
#include "game/story/FaceSprite.h"
#include "game/story/StorySprite.h"
#include "game/targets/TargetEngine.h"
#include "game/texts/TextTables.h"
#include "sound/Sound.h"

namespace kestrany {

namespace {

constexpr int GameOverHour = 19; // the fly-over behind the game-over screen is at dusk

// Where a story page's text stands: beside the face, at the foot of the picture.
constexpr float StoryTextX = 90, StoryTextY = 58, StoryTextSize = 16, StoryLineWidth = 30;

} // namespace

void TGameEngine::EnterIntroScene() {
    UnloadBitmaps(gsIntroScreen);
    LoadBitmaps(gsIntroScene);
    IntroSprite->Active = false;
    CompanyLogo->Active = false;
    TitleLogo->Active = false;
    AddSprite(SceneSprite.get());
    AddSprite(FaceSprite.get());
    PlayMusicFrom(IntroSceneMusicOrder);
}

// The targets are cleared here once the target engine keeps them.
void TGameEngine::EnterOutroScene() {
    LoadBitmaps(gsOutroScene);
    Targets->Clear(); // the game is won: no marker stays over the story or the town after it
    ShowHud(false);
    AddSprite(OutroSprite.get());
    AddSprite(FaceSprite.get());
    if (Sound) {
        Sound->StopChannel(TSound::EngineChannel);
    }
    PlayMusicFrom(OutroMusicOrder);
}

// A story that has shown its last page moves the game on, after the sprite pass that ended it:
// the intro into the world, the outro into the fly-over behind the game-over screen.
void TGameEngine::FinishStories() {
    if (State == gsIntroScene && SceneSprite && SceneSprite->Finished) {
        SceneSprite->Finished = false;
        SetGameState(gsStartGame);
    } else if (State == gsOutroScene && OutroSprite && OutroSprite->Finished) {
        OutroSprite->Finished = false;
        SetHour(GameOverHour);
        SetCameraMode(TDrivingCamera::FlyOver);
        SetGameState(gsInGame);
        ShowMenu(TMenuScreen::GameOver);
    }
}

TStorySprite* TGameEngine::ShownStory() const {
    if (State == gsIntroScene) {
        return SceneSprite.get();
    }
    if (State == gsOutroScene) {
        return OutroSprite.get();
    }
    return nullptr;
}

// The page's text in the player's story (by the kind of character the face is), upper case,
// wrapped beside the face.
void TGameEngine::DrawStoryText() {
    const TStorySprite* story = ShownStory();
    if (!story || !story->PageShown) {
        return;
    }
    const int kind = CharacterTable.at(std::size_t(Player->Face)).Kind;
    const TLanguageString& text = State == gsIntroScene ? IntroStoryPage(story->Page, kind)
                                                        : OutroStoryPage(story->Page, kind);
    TextFont->DrawWrappedText(ToDrawnText(text[TextLanguage()]), StoryTextX, StoryTextY,
                              StoryTextSize, StoryLineWidth);
}

} // namespace kestrany
