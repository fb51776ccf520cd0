// TGameEngine: the game driver. On top of the engine base it keeps the game state and its
// transitions, runs the main loop, turns keys into the commands of each state, loads the assets
// of each state, and holds the player's car, the mission logic and the hand-over to the menu.
//
// Ownership: the driver owns the menu, the target and traffic engines, the player's car, the
// player data, both fonts and the screen sprites below (the engine's lists only point at them).
// Members are defined beside the modules they drive: GameEngine.cpp (states, loop, input,
// lighting), GameLoading.cpp (sounds, music, bitmaps, meshes, the one-frame screens),
// GameWorld.cpp (city, stations, the player's car); the in-game frame and mission logic later.
#pragma once

#include "engine/Engine.h"
#include "game/GameState.h"
#include "game/menu/MenuHost.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace kestrany {

class TMenuImprovedEngine;
class TTargetEngine;
class TTrafficEngine;
class TCar;
class TPlayerData;
class TGLFont;
class TIntroSprite;
class TSceneSprite;
class TOutroSprite;
class TFaceSprite;
class TLogoSprite;
class TLocationSprite;
class TSymbolSprite;
class THintSprite;
class TBezierCurve;
class TCarHost;
class TGameCarHost;
class TGameMenuHost;
class TSprite3D;
struct TProfileRecord;
struct TLanguageString;

// The cell map: 512 x 512 words, word [c][r] at index c * 512 + r; world (x, y) reads
// [trunc(x)][trunc(511 - y)].
inline constexpr int CellMapSize = 512;

struct TCameraTrailEntry {
    float X = 0, Y = 0, Heading = 0; // look-at point and heading (radians)
};

class TGameEngine : public TEngine {
public:
    // The profile record is copied into the player data. Ends in gsIntroScreen, so the title
    // screen is loaded and shown inside the constructor.
    TGameEngine(int width, int height, int colorDepth, bool fullScreen,
                const TProfileRecord& profile, const TWindowOptions& options = {});
    ~TGameEngine();

    // ---- flow --------------------------------------------------------------------------
    void Run();                          // HandleInput, Update, RenderFrame until gsQuit
    void SetGameState(TGameState state); // transition table; throws on a forbidden one
    void ShowMenu(TMenuScreen screen);   // Closed closes; sets music orders
    void StartMission(int number);       // mission set-up: the mission's hour, car and start
    void CreateCar(int model, float x, float y, float heading); // replaces the player's car
    void SetHour(int hour); // street lamps and darkness by the clock
    bool IsMenuOpen() const;
    bool WorldRuns() const; // menu closed, or open on a screen the world runs on under

    // ---- in-game frame -----------------------------------------------------------------
    void ShowHud(bool on);
    void ShowCityMap(bool on);
    void ShowHint(const TLanguageString& text);
    void SetCameraMode(int mode); // 0 top, 1 chase, 2 fly-over
    void UpdateMission();         // the game-logic step while driving
    void RenderFrame();           // one whole frame of the current state
    void UpdateCamera();          // the camera step of the in-game frame (GameFrame.cpp)
    void RenderInGame();          // the world while driving, camera to sprites (GameFrame.cpp)

    // ---- start-up loading (GameLoading.cpp, GameWorld.cpp) -------------------------------
    void LoadSounds();
    void LoadMusic();
    void LoadBitmaps(TGameState state);   // the pictures of a state; nothing for the others
    void UnloadBitmaps(TGameState state); // deletes the textures only that state uses
    void LoadMeshes();
    void LoadCity();
    void PlaceServiceStations();
    void ShowLoader(bool on);
    void ShowProgress(int done, int total);
    void ShowResponsibleScreen();

    void HandleInput(); // once per loop turn
    void Update();      // mission logic when driving with the menu closed

    // ---- fields --------------------------------------------------------------------------
    TGameState State = gsNone;
    std::uint8_t Mission = 0; // 0..28, row of the mission table

    // What every car of the game drives in (GameWorld.cpp); declared before anything that owns
    // cars, so it outlives them.
    TCarHost& CarEnvironment();
    TOwned<TGameCarHost> CarHost = NoOwned<TGameCarHost>();
    std::vector<TOwned<TSprite3D>> StreetLamps;  // the city's lamp lights, in the billboards
    std::vector<TOwned<TMesh>> StationSymbols;   // turning symbols over petrol stations, services
    std::vector<TOwned<TSprite3D>> StationDiscs; // their pulsing discs on the ground
    // --car: the first mission starts at once in this car, without its briefing.
    std::optional<int> ChosenCarModel;

    TOwned<TGameMenuHost> MenuHost = NoOwned<TGameMenuHost>(); // the menu's door to the game
    TOwned<TMenuImprovedEngine> Menu = NoOwned<TMenuImprovedEngine>();
    TOwned<TTargetEngine> Targets = NoOwned<TTargetEngine>();
    TOwned<TTrafficEngine> Traffic = NoOwned<TTrafficEngine>();
    TOwned<TCar> Car = NoOwned<TCar>(); // none until the first mission
    TOwned<TPlayerData> Player = NoOwned<TPlayerData>();
    TOwned<TGLFont> ItemFont = NoOwned<TGLFont>(); // HUD and menu texts
    TOwned<TGLFont> TextFont = NoOwned<TGLFont>(); // story texts

    int Darkness = 0; // alpha 0..255 of the night overlay

    TOwned<TSprite> LoaderSprite = NoOwned<TSprite>();
    TOwned<TIntroSprite> IntroSprite = NoOwned<TIntroSprite>();
    TOwned<TSceneSprite> SceneSprite = NoOwned<TSceneSprite>();
    TOwned<TOutroSprite> OutroSprite = NoOwned<TOutroSprite>();
    TOwned<TFaceSprite> FaceSprite = NoOwned<TFaceSprite>();
    TOwned<TLogoSprite> CompanyLogo = NoOwned<TLogoSprite>();
    TOwned<TLogoSprite> TitleLogo = NoOwned<TLogoSprite>();
    TOwned<TSprite> PlayerFace = NoOwned<TSprite>();
    TOwned<TLocationSprite> LocationSprite = NoOwned<TLocationSprite>();
    std::array<TOwned<TSymbolSprite>, 6> Symbols{
        NoOwned<TSymbolSprite>(), NoOwned<TSymbolSprite>(), NoOwned<TSymbolSprite>(),
        NoOwned<TSymbolSprite>(), NoOwned<TSymbolSprite>(), NoOwned<TSymbolSprite>()};
    TOwned<THintSprite> HintSprite = NoOwned<THintSprite>();

    bool AtPetrolStation = false; // the car stands in a petrol-station area
    bool AtService = false;       // ... in a service area

    std::vector<std::uint32_t> CellMap =
        std::vector<std::uint32_t>(CellMapSize * CellMapSize); // from the city file

    std::uint8_t PreviousCameraMode = 0;
    std::uint8_t CameraMode = 0; // 0 top view, 1 chase view, 2 fly-over
    int Hour = 0;                // last hour given to SetHour
    int Delivered = 0;           // cargo units delivered in this mission
    float FlyOverX = 0, FlyOverY = 0;
    TBezierCurve* FlyOverCurve = nullptr; // the traffic engine's curve 23 (not owned)
    float FlyOverParameter = 0;
    std::array<TCameraTrailEntry, 32> CameraTrail{}; // newest first

    std::uint32_t FrameCounter = 0; // frames drawn by RenderFrame
    TKeyHistory Keys;               // this turn's and last turn's keys

    // Called at the start of every loop turn with the number of frames drawn so far (input
    // scripts, --frames).
    std::function<void(std::uint32_t frame)> BeforeTurn;

private:
    TOwned<TGLFont> LoadFont(const std::string& name) const; // "fonts/x": x.bmp and x.dat

    void ApplyTransition(TGameState from, TGameState to);
    void EnterIntroScreen();
    void EnterIntroScene();
    void EnterStartGame(TGameState from);
    void LoadPlayWorld(TGameState from); // pictures, meshes, city and stations behind the loader
    void EnterInGame(TGameState from);
    void EnterInMap();
    void EnterOutroScene();

    void HandleStateKeys();
    void HandleInGameKeys();
    void HandleCarKeys();
    void SwapCarOnDigitKey();
    void SelectMissionOnFunctionKey();
    bool StateOrMenuChanged(TGameState before) const;
};

} // namespace kestrany
