// TGameEngine's start-up loading: the samples and the music, the pictures of each state with
// the sprites made from them, the models, and the screens shown while loading (the
// responsibility notice, the loader picture with its progress bar). Every asset is registered
// in Resources under the short name the rest of the game looks it up by.
#include "engine/DataPath.h"
#include "engine/Model.h"
#include "engine/Resources.h"
#include "engine/Settings.h"
#include "engine/Sprite.h"
#include "game/GameEngine.h"
#include "game/GameTables.h"
#include "game/IntroSprite.h"
#include "game/LogoSprite.h"
#include "game/PlayerData.h"
#include "game/story/FaceSprite.h"
#include "game/story/StorySprite.h"
#include "sound/Sound.h"
#include "world/CityFile.h"

#include <GLFW/glfw3.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <span>
#include <stdexcept>
#include <string>

namespace kestrany {

namespace {

// Pairs a file under the data root with the short name Resources registers it by; LoadSounds reads
// the sample table and LoadMusic reads the single music entry.
struct TNamedFile {
    const char* File; // relative to the data root
    const char* Name; // registered name
};

// Every sample LoadSounds registers. Each car folder gives two entries, its engine and its horn,
// named with the car's short name and an _engine or _horn suffix.
constexpr std::array<TNamedFile, 30> SampleFiles{{
    {"sound/menu_hover.wav", "menu_hover"},
    {"sound/menu_enter.wav", "menu_enter"},
    {"sound/menu_leave.wav", "menu_leave"},
    {"sound/city_map.wav", "city_map"},
    {"sound/checkpoint.wav", "checkpoint"},
    {"sound/sfx_crash1.wav", "crash1"},
    {"sound/sfx_crash2.wav", "crash2"},
    {"sound/splash1.wav", "splash1"},
    {"sound/splash2.wav", "splash2"},
    {"sound/scream1.wav", "scream1"},
    {"sound/scream2.wav", "scream2"},
    {"sound/skid.wav", "skid"},
    {"sound/cargo_load.wav", "cargo_load"},
    {"sound/cargo_unload.wav", "cargo_unload"},
    {"cars/avia/engine.wav", "avia_engine"},
    {"cars/avia/horn.wav", "avia_horn"},
    {"cars/skoda120/engine.wav", "s120_engine"},
    {"cars/skoda120/horn.wav", "s120_horn"},
    {"cars/transit/engine.wav", "transit_engine"},
    {"cars/transit/horn.wav", "transit_horn"},
    {"cars/vwgolf/engine.wav", "golf_engine"},
    {"cars/vwgolf/horn.wav", "golf_horn"},
    {"cars/bmw/engine.wav", "bmw_engine"},
    {"cars/bmw/horn.wav", "bmw_horn"},
    {"cars/liaz/engine.wav", "liaz_engine"},
    {"cars/liaz/horn.wav", "liaz_horn"},
    {"cars/chevy/engine.wav", "chevy_engine"},
    {"cars/chevy/horn.wav", "chevy_horn"},
    {"cars/mustang/engine.wav", "mustang_engine"},
    {"cars/mustang/horn.wav", "mustang_horn"},
}};

// The single music module, registered by LoadMusic under "music".
constexpr TNamedFile MusicFile{"music/music.xm", "music"};

// Pictures in bitmaps/; the file is the name + ".bmp" unless one is given.
struct TBitmap {
    // Both the texture name registered in Resources and, with ".bmp" added, the default file name.
    const char* Name;
    // When nullptr, the file is Name + ".bmp"; when given, it replaces that name under bitmaps/,
    // so "menu_adjust_left" loads menu_left.bmp.
    const char* File = nullptr;
};

// The title screen's pictures, loaded for gsIntroScreen. Only the first three are in
// TitleOnlyBitmaps, so UnloadBitmaps deletes those and leaves the menu pictures loaded.
constexpr std::array<TBitmap, 12> TitleBitmaps{{
    {"intro"},
    {"quillmoor"},
    {"velmirgame"},
    {"menu_quillmoor"},
    {"menu_kestrany"},
    {"menu_bg"},
    {"menu_enter"},
    {"menu_confirm"},
    {"menu_adjust"},
    {"menu_adjust_left", "menu_left.bmp"},
    {"menu_adjust_right", "menu_right.bmp"},
    {"menu_adjust_none", "menu_none.bmp"},
}};

// The intro story's pages in page order; TexturesOf keeps this order when it hands them to
// TSceneSprite.
constexpr std::array<TBitmap, 4> IntroSceneBitmaps{
    {{"intro1"}, {"intro2"}, {"intro3"}, {"intro4"}}};

// The pictures loaded for gsStartGame. Each one moves the loader bar one step, and their count is
// part of WorldLoadEstimate.
constexpr std::array<TBitmap, 18> HudBitmaps{{
    {"symbol_time"},
    {"symbol_fuel"},
    {"symbol_damage"},
    {"symbol_load"},
    {"symbol_fragile"},
    {"symbol_targets"},
    {"sipka_target"},
    {"city_map"},
    {"map_outline"},
    {"map_arrow"},
    {"map_destination"},
    {"lamp"},
    {"brake"},
    {"cone"},
    {"shadow"},
    {"target"},
    {"minus25"},
    {"hint"},
}};

// The outro story's pages, handed to TOutroSprite in this order.
constexpr std::array<TBitmap, 2> OutroBitmaps{{{"outro1"}, {"outro2"}}};

// The pictures only one state uses, deleted again when the state is left.
constexpr std::array<const char*, 3> TitleOnlyBitmaps{"intro", "quillmoor", "velmirgame"};
// The names must match entries of IntroSceneBitmaps, since UnloadBitmaps looks them up by name in
// Resources.
constexpr std::array<const char*, 4> IntroSceneOnlyBitmaps{"intro1", "intro2", "intro3", "intro4"};
// The names must match entries of OutroBitmaps for the same reason.
constexpr std::array<const char*, 2> OutroOnlyBitmaps{"outro1", "outro2"};

// Models: the 3DS file, the texture that replaces the model's own (nullptr: its own), the
// registered name and the scale. One file loaded with several textures gives several meshes.
struct TMeshFile {
    // The 3DS file, relative to the data root.
    const char* Mesh;
    // nullptr means the model keeps its own texture; otherwise this file replaces it.
    const char* Texture;
    // Several entries can share one Mesh file, so this name, not the file, tells the meshes apart.
    const char* Name;
    float Scale = 1.0f;
};

// Each entry loads its file again. golf.3ds, for example, is loaded four times and gives golf,
// golf_black, golf_dark and golf_red. Every entry is one step of the loader bar and is counted in
// WorldLoadEstimate. Only the three cube entries load at scale 0.25.
constexpr auto MeshFiles = std::to_array<TMeshFile>({
    {"cars/vwgolf/golf.3ds", nullptr, "golf"},
    {"cars/vwgolf/golf.3ds", "aicars/vwgolf/golf_black.bmp", "golf_black"},
    {"cars/vwgolf/golf.3ds", "aicars/vwgolf/golf_dark.bmp", "golf_dark"},
    {"cars/vwgolf/golf.3ds", "aicars/vwgolf/golf_red.bmp", "golf_red"},
    {"cars/vwgolf/wheel.3ds", nullptr, "golf_wheel"},
    {"cars/skoda120/s120.3ds", nullptr, "s120"},
    {"cars/skoda120/s120.3ds", "aicars/skoda120/s120_darkblue.bmp", "s120_darkblue"},
    {"cars/skoda120/s120.3ds", "aicars/skoda120/s120_green.bmp", "s120_green"},
    {"cars/skoda120/s120.3ds", "aicars/skoda120/s120_orange.bmp", "s120_orange"},
    {"cars/skoda120/s120.3ds", "aicars/skoda120/s120_yellow.bmp", "s120_yellow"},
    {"cars/skoda120/wheel.3ds", nullptr, "s120_wheel"},
    {"aicars/fabia/fabia.3ds", "aicars/fabia/fabia_blue.bmp", "fabia_blue"},
    {"aicars/fabia/fabia.3ds", "aicars/fabia/fabia_brown.bmp", "fabia_brown"},
    {"aicars/fabia/fabia.3ds", "aicars/fabia/fabia_metal.bmp", "fabia_metal"},
    {"aicars/fabia/fabia.3ds", "aicars/fabia/fabia_orange.bmp", "fabia_orange"},
    {"aicars/fabia/fabia.3ds", "aicars/fabia/fabia_white.bmp", "fabia_white"},
    {"aicars/fabia/wheel.3ds", "aicars/fabia/fabia_white.bmp", "fabia_wheel"},
    {"cars/transit/transit.3ds", nullptr, "transit"},
    {"cars/transit/transit.3ds", "aicars/transit/transit_grey.bmp", "transit_grey"},
    {"cars/transit/transit.3ds", "aicars/transit/transit_khaki.bmp", "transit_khaki"},
    {"cars/transit/wheel.3ds", nullptr, "transit_wheel"},
    {"cars/bmw/bmw.3ds", nullptr, "bmw"},
    {"cars/bmw/bmw.3ds", "aicars/bmw/bmw_black.bmp", "bmw_black"},
    {"cars/bmw/bmw.3ds", "aicars/bmw/bmw_blue.bmp", "bmw_blue"},
    {"cars/bmw/bmw.3ds", "aicars/bmw/bmw_khaki.bmp", "bmw_khaki"},
    {"cars/bmw/wheel.3ds", nullptr, "bmw_wheel"},
    {"cars/avia/avia.3ds", nullptr, "avia"},
    {"cars/avia/avia.3ds", "aicars/avia/avia_yellow.bmp", "avia_yellow"},
    {"cars/avia/wheel.3ds", nullptr, "avia_wheel"},
    {"cars/liaz/liaz.3ds", nullptr, "liaz"},
    {"cars/liaz/wheel.3ds", nullptr, "liaz_wheel"},
    {"cars/chevy/chevy.3ds", nullptr, "chevy"},
    {"cars/chevy/wheel.3ds", nullptr, "chevy_wheel"},
    {"cars/mustang/mustang.3ds", nullptr, "mustang"},
    {"cars/mustang/wheel.3ds", nullptr, "mustang_wheel"},
    {"meshes/arrow.3ds", nullptr, "arrow"},
    {"meshes/human1a.3ds", nullptr, "human11"},
    {"meshes/human1b.3ds", nullptr, "human12"},
    {"meshes/human1c.3ds", nullptr, "human13"},
    {"meshes/human2a.3ds", nullptr, "human21"},
    {"meshes/human2b.3ds", nullptr, "human22"},
    {"meshes/human2c.3ds", nullptr, "human23"},
    {"meshes/human3a.3ds", nullptr, "human31"},
    {"meshes/human3b.3ds", nullptr, "human32"},
    {"meshes/human3c.3ds", nullptr, "human33"},
    {"meshes/human4a.3ds", nullptr, "human41"},
    {"meshes/human4b.3ds", nullptr, "human42"},
    {"meshes/human4c.3ds", nullptr, "human43"},
    {"meshes/cube_benzinka.3ds", nullptr, "cube_benzinka", 0.25f},
    {"meshes/cube_service.3ds", nullptr, "cube_service", 0.25f},
    {"meshes/cube_station.3ds", nullptr, "cube_station", 0.25f},
});

// Where the full-screen pictures lie: 1024 x 512 from just below the bottom edge.
constexpr int ScreenPictureX = 0, ScreenPictureY = -32;
// The full-screen pictures are drawn 1024 x 512.
constexpr int ScreenPictureWidth = 1024, ScreenPictureHeight = 512;

// How long ShowResponsibleScreen keeps the notice up before it returns.
constexpr double ResponsibleScreenSeconds = 3.0;

// The progress bar: colour, and the rectangle of a full bar (origin bottom left).
constexpr std::uint8_t BarRed = 248, BarGreen = 119, BarBlue = 0;
// The right edge is BarRightBase + BarFullWidth * fraction. An empty bar ends at x 224, one unit
// left of BarLeft, and a full one ends at 426. The bar always spans y 182 to 194.
constexpr float BarLeft = 225, BarBottom = 182, BarRightBase = 224, BarFullWidth = 202,
                BarTop = 194;

// {"lamp"} gives DataFile("bitmaps/lamp.bmp"); {"menu_adjust_none", "menu_none.bmp"} gives
// DataFile("bitmaps/menu_none.bmp").
std::string BitmapFile(const TBitmap& bitmap) {
    return DataFile(std::string("bitmaps/") +
                    (bitmap.File ? bitmap.File : std::string(bitmap.Name) + ".bmp"));
}

// Chooses the picture table LoadBitmaps walks. Any state not listed gets an empty span, so no
// pictures are loaded for it.
std::span<const TBitmap> BitmapsOf(TGameState state) {
    switch (state) {
    case gsIntroScreen:
        return TitleBitmaps;
    case gsIntroScene:
        return IntroSceneBitmaps;
    case gsStartGame:
        return HudBitmaps;
    case gsOutroScene:
        return OutroBitmaps;
    default:
        return {};
    }
}

// Chooses the names UnloadBitmaps deletes. gsStartGame is not listed, so the HUD pictures are
// never deleted by it.
std::span<const char* const> BitmapsOnlyOf(TGameState state) {
    switch (state) {
    case gsIntroScreen:
        return TitleOnlyBitmaps;
    case gsIntroScene:
        return IntroSceneOnlyBitmaps;
    case gsOutroScene:
        return OutroOnlyBitmaps;
    default:
        return {};
    }
}

// The faces of every character, in table order, each under its own name.
void LoadFaceBitmaps(TEngine& engine) {
    // Registers each face under its table name, from bitmaps/<face>.bmp. LoadBitmaps calls this
    // only for gsIntroScreen.
    for (const TCharacterInfoRec& character : CharacterTable) {
        const std::string face(character.Face);
        // The temporary TBitmap points into face, which lives until the end of this loop pass, so
        // the path is built while the pointer is valid.
        Resources.AddTexture(face, engine.LoadTexture(BitmapFile({face.c_str()})));
    }
}

// Looks up a character's face by table index. at() throws std::out_of_range for an index outside
// CharacterTable. The face textures come from LoadFaceBitmaps, which runs with the title screen's
// pictures.
unsigned FaceTexture(int face) {
    return Resources.GetTexture(std::string(CharacterTable.at(face).Face));
}

// Looks up one texture per entry, in the same order, by registered name, so the pictures must
// already be loaded.
std::vector<unsigned> TexturesOf(std::span<const TBitmap> bitmaps) {
    std::vector<unsigned> textures;
    for (const TBitmap& bitmap : bitmaps)
        textures.push_back(Resources.GetTexture(bitmap.Name));
    return textures;
}

// Returns the music's order and row now, or a default TMusicPosition when no player runs. It is
// passed as a function, so the story sprites read the position each time they call it.
TMusicPosition MusicNow() {
    return Sound ? TMusicPosition{Sound->GetOrder(), Sound->GetRow()} : TMusicPosition{};
}

// Throws std::logic_error when no sound player exists, so the sound loaders stop before using a
// null player.
TSound& SoundPlayer() {
    if (!Sound)
        throw std::logic_error("The sound player has not been started.");
    return *Sound;
}

} // namespace

// SoundPlayer throws before any sample is loaded if there is no player.
void TGameEngine::LoadSounds() {
    TSound& sound = SoundPlayer();
    for (const TNamedFile& sample : SampleFiles)
        Resources.AddSample(sample.Name, sound.LoadSample(DataFile(sample.File)));
}

void TGameEngine::LoadMusic() {
    Resources.AddModule(MusicFile.Name, SoundPlayer().LoadModule(DataFile(MusicFile.File)));
}

// The pictures of a state, then the sprites made from them.
void TGameEngine::LoadBitmaps(TGameState state) {
    // Only the world load (gsStartGame) moves the loader bar; the title and story pictures load
    // without it.
    const bool loadingWorld = state == gsStartGame;
    for (const TBitmap& bitmap : BitmapsOf(state)) {
        Resources.AddTexture(bitmap.Name, LoadTexture(BitmapFile(bitmap)));
        if (loadingWorld) {
            // Advance, then Show, draws one loader frame per picture, and Show keeps the bar from
            // moving back.
            LoadProgress.Advance();
            ShowProgress(LoadProgress.Show());
        }
    }
    // The sprites below take their textures from Resources, so they can only be built after the
    // pictures above are loaded.
    switch (state) {
    case gsStartGame:
        // The HUD takes the player's face, so Player must exist and the faces must already be
        // loaded.
        Hud.Create(*this, FaceTexture(Player->Face));
        return;
    case gsIntroScene:
        // MusicNow is passed as a function, so the sprite reads the music position whenever it
        // asks.
        SceneSprite = std::make_unique<TSceneSprite>(TexturesOf(IntroSceneBitmaps), MusicNow);
        FaceSprite = std::make_unique<TFaceSprite>(FaceTexture(Player->Face));
        return;
    case gsOutroScene:
        OutroSprite = std::make_unique<TOutroSprite>(TexturesOf(OutroBitmaps), MusicNow);
        FaceSprite = std::make_unique<TFaceSprite>(FaceTexture(Player->Face));
        return;
    // Only the title screen breaks out to the code below; every other case has already returned.
    case gsIntroScreen:
        break;
    default:
        return;
    }
    // The faces load with the title screen, so they are present before any later state calls
    // FaceTexture.
    LoadFaceBitmaps(*this);
    // The lambdas capture this: they read the menu's current screen and switch screens through
    // ShowMenu.
    IntroSprite = std::make_unique<TIntroSprite>(
        Resources.GetTexture("intro"), [this] { return Menu.Screen; },
        [this](TMenuScreen screen) { ShowMenu(screen); });
    CompanyLogo =
        std::make_unique<TLogoSprite>(Resources.GetTexture("quillmoor"), 23, -600, 128, 32);
    TitleLogo =
        std::make_unique<TLogoSprite>(Resources.GetTexture("velmirgame"), 527, -630, 128, 32);
}

// Deletes the GL textures of the state's own pictures. For any state without such a list, nothing
// is deleted.
void TGameEngine::UnloadBitmaps(TGameState state) {
    for (const char* name : BitmapsOnlyOf(state))
        DeleteTexture(Resources.GetTexture(name));
}

// Loads each entry into a fresh TModel, registers it, and moves the loader bar one step. An entry
// without a texture passes no texture path, so the model keeps its own.
void TGameEngine::LoadMeshes() {
    for (const TMeshFile& mesh : MeshFiles) {
        TModel model;
        LoadModel(DataFile(mesh.Mesh), mesh.Texture ? DataFile(mesh.Texture) : std::string(),
                  mesh.Scale, model);
        Resources.AddMesh(mesh.Name, model);
        LoadProgress.Advance();
        ShowProgress(LoadProgress.Show());
    }
}

// With 18 HUD pictures and 51 meshes this gives 69 + CityProgressTotal steps, which
// TLoadProgress::Begin takes as its total.
int WorldLoadEstimate() {
    return int(HudBitmaps.size() + MeshFiles.size()) + CityProgressTotal;
}

// Language 1 picks the Czech picture. With no settings, or any other language, the English picture
// is used.
void TGameEngine::ShowResponsibleScreen() {
    const char* file = Config && Config->Language == 1 ? "bitmaps/responsible_cz.bmp"
                                                       : "bitmaps/responsible_en.bmp";
    const unsigned texture = LoadTexture(DataFile(file));
    Resources.AddTexture("responsible", texture);
    TSprite notice(texture, ScreenPictureX, ScreenPictureY, ScreenPictureWidth, ScreenPictureHeight,
                   255);
    // The sprite lives on the stack, so it is removed from the engine's list before the function
    // returns.
    AddSprite(&notice);
    BeginFrame();
    DrawSprites();
    EndFrame();
    RemoveSprite(&notice);
    // The texture is needed only for the single frame drawn above.
    DeleteTexture(texture);
    // The notice stays on the screen meanwhile; events are still taken so the window answers.
    const double end = Window().Clock() + ResponsibleScreenSeconds;
    // The wait can return early on any event, so the loop waits again for whatever time is left.
    // For example, with the clock at 10.0 the end is 13.0, and the first wait lasts up to 3.0.
    while (Window().Clock() < end)
        glfwWaitEventsTimeout(end - Window().Clock());
}

// Turning the loader off before it was ever shown does nothing.
void TGameEngine::ShowLoader(bool on) {
    if (!on) {
        if (!LoaderSprite)
            return; // the loader was never shown
        RemoveSprite(LoaderSprite.get());
        DeleteTexture(LoaderSprite->Texture);
        return;
    }
    // Loads and registers the loader picture, then draws one frame of the sprites, so the picture
    // shows until the first ShowProgress frame.
    const unsigned texture = LoadTexture(DataFile("bitmaps/loader.bmp"));
    Resources.AddTexture("loader", texture);
    LoaderSprite = std::make_unique<TSprite>(texture, ScreenPictureX, ScreenPictureY,
                                             ScreenPictureWidth, ScreenPictureHeight, 255);
    AddSprite(LoaderSprite.get());
    BeginFrame();
    DrawSprites();
    EndFrame();
}

// 30 of 120 gives 0.25. A total of zero or less shows a full bar.
void TGameEngine::ShowProgress(int done, int total) {
    ShowProgress(total > 0 ? static_cast<float>(done) / static_cast<float>(total) : 1.0f);
}

// A fraction above 1 would overflow the alpha byte: the bar stops full, with full alpha.
void TGameEngine::ShowProgress(float fraction) {
    // A negative fraction likewise shows an empty bar.
    fraction = std::clamp(fraction, 0.0f, 1.0f);
    BeginFrame();
    DrawSprites();
    Begin2D();
    // Alpha grows with the bar. At 0.5, lround(127.5) gives alpha 128 and the right edge is 224 +
    // 101 = 325.
    SetColor(BarRed, BarGreen, BarBlue, static_cast<std::uint8_t>(std::lround(255 * fraction)));
    FillRect(BarLeft, BarBottom, BarRightBase + BarFullWidth * fraction, BarTop);
    End2D();
    EndFrame();
}

} // namespace kestrany
