// TGameEngine: the game driver. On top of the engine base it keeps the game state and its
// transitions, runs the main loop, turns keys into the commands of each state, loads the assets
// of each state, and wires the modules that do the rest: the city scene (world), the driving
// camera, the menu, the HUD, the mission rules and the player's car with its controller.
//
// One loop turn: HandleInput (keys into commands), Update (the game-logic step: the mission's
// step, the camera, the city round it, traffic, vehicles and a physics step of a fixed
// SimulationStep), RenderFrame (drawing only). The world advances the same amount every frame,
// so a scripted run ends in the same place however slow the frames are.
//
// Ownership: the driver owns the city scene (lent to the engine's passes), the player's car and
// its controller, the player data, the menu, the HUD, both fonts and the screen sprites below
// (the engine's lists only point at them). Members are defined beside the modules they drive:
// GameEngine.cpp (states, loop, input, lighting), GameLoading.cpp (sounds, music, bitmaps,
// meshes, the one-frame screens), GameWorld.cpp (city, stations, the player's car),
// GameFrame.cpp (the game-logic step, the HUD's part in it and the in-game drawing),
// GameStory.cpp (the intro and outro stories).
#pragma once

#include "engine/Engine.h"
#include "game/DrivingCamera.h"
#include "game/GameLoadProgress.h"
#include "game/GameMenuHost.h"
#include "game/GameState.h"
#include "game/PadControls.h"
#include "game/RoadsideRecovery.h"
#include "game/ScreenshotKey.h"
#include "game/hud/Hud.h"
#include "game/hud/HudWarnings.h"
#include "game/menu/MenuImprovedEngine.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrany {

class TBezierCurve;
class TCar;
class TCarController;
class TCarHost;
class TCellMap;
class TCityScene;
class TGameCarHost;
class TGameMissionHost;
class TGameTrafficHost;
class TGLFont;
class TIntroSprite;
class TFaceSprite;
class TLogoSprite;
class TOutroSprite;
class TPlayerData;
class TSceneSprite;
class TStorySprite;
struct TLanguageString;
class TSprite3D;
class TTargetEngine;
class TTrafficEngine;
struct TProfileRecord;

// The language of every text the game draws: the settings' (0 English, 1 Czech), English
// when there are no settings.
int TextLanguage();

// Steps of a whole world load before the city file tells its records: the HUD pictures, the
// models and the records a city file of this town has.
int WorldLoadEstimate();

// The cell map: 512 x 512 words, word [c][r] at index c * 512 + r; world (x, y) reads
// [trunc(x)][trunc(511 - y)].
inline constexpr int CellMapSize = 512;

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
    void ShowMenu(TMenuScreen screen);   // None closes; sets the screen's music
    void StartMission(int number);       // the mission's set-up after the car is chosen (missions/)
    void CreateCar(int model, float x, float y, float heading); // replaces the player's car
    void SetHour(int hour);      // street lamps, darkness and its colour by the clock
    void StartWeather(int kind); // rain (3), snow (4) or none
    bool IsMenuOpen() const;

    // ---- one loop turn -------------------------------------------------------------------
    void HandleInput();   // once per loop turn: the keys of this turn into commands
    void Update();        // the game-logic step while driving (GameFrame.cpp)
    void UpdateMission(); // the mission's part of it: its rules (GameFrame.cpp)
    void RenderFrame();   // one whole frame of the current state; draws only

    // ---- in-game frame (GameFrame.cpp) ------------------------------------------------------
    void SetCameraMode(int mode); // 0 top, 1 chase, 2 fly-over (the traffic's loop 23)
    void StepWorld();             // camera, city round it, traffic, vehicles, physics, weather
    void RenderInGame();          // the world while driving, ground to HUD
    void ShowHud(bool on);        // face, symbols and minimap of the mission
    void ShowCityMap(bool on);    // full-screen map with the car's ring; engine sound quiet
    void ShowHint(const TLanguageString& text); // dropped while another hint shows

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
    void ShowProgress(float fraction); // one frame of the loader with the bar 0..1 full
    void ShowResponsibleScreen();

    // ---- fields --------------------------------------------------------------------------
    TGameState State = gsNone;
    std::uint8_t Mission = 0; // 0..28, row of the mission table

    // The world: physics, city grids and vehicles; the engine's passes draw it. Declared before
    // anything that owns cars, so it outlives them.
    std::unique_ptr<TCityScene> City;

    // What every car of the game drives in (GameWorld.cpp); declared before anything that owns
    // cars, so it outlives them.
    TCarHost& CarEnvironment();
    std::unique_ptr<TGameCarHost> CarHost;
    // Traffic cars and pedestrians round the player (GameWorld.cpp); after the car host and the
    // city they drive in, so they go first. The host outlives the engine it serves.
    std::unique_ptr<TGameTrafficHost> TrafficHost;
    std::unique_ptr<TTrafficEngine> Traffic;
    void StartTraffic(); // a fresh traffic engine on the city's cell map
    std::vector<std::unique_ptr<TSprite3D>> StreetLamps;  // the city's lamp lights (billboards)
    std::vector<std::unique_ptr<TMesh>> StationSymbols;   // turning symbols over the stations
    std::vector<std::unique_ptr<TSprite3D>> StationDiscs; // their pulsing discs on the ground
    std::optional<int> ChosenCarModel; // --car: the first mission at once in this car

    std::unique_ptr<TCar> Car;                  // none until the first mission
    TRoadsideRecovery Recovery;                 // R: the car back on its wheels (after CarHost)
    TPadControls Pad;                           // a gamepad's keys and driving amounts
    TScreenshotKey Screenshots;                 // F12
    std::unique_ptr<TCarController> CarControl; // where the car's commands come from: the keys
    std::unique_ptr<TPlayerData> Player;
    // The missions' and targets' door to the game; declared before the targets, which give their
    // markers back through it when they go.
    std::unique_ptr<TGameMissionHost> MissionHost;
    std::unique_ptr<TTargetEngine> Targets; // the current mission's places to reach
    // Stores the player's progress for good (the program entry's profile store); called when a
    // mission is accomplished with the progress Continue will leave. Empty: nothing is stored
    // before the game ends.
    std::function<void(const TPlayerData& progress)> SaveProgress;
    std::unique_ptr<TGLFont> ItemFont; // HUD and menu texts
    std::unique_ptr<TGLFont> TextFont; // story texts

    TGameMenuHost MenuHost{*this}; // what the menu reaches of the game
    TMenuImprovedEngine Menu;      // the in-game menu; keys go to it while it is open
    THud Hud;                      // what the player sees of the state while driving
    TDrivingCamera DrivingCamera;

    int Darkness = 0;                                 // alpha 0..255 of the night overlay
    std::array<std::uint8_t, 3> NightColour{0, 0, 0}; // its colour, by the hour

    std::unique_ptr<TSprite> LoaderSprite;
    std::unique_ptr<TIntroSprite> IntroSprite;
    std::unique_ptr<TLogoSprite> CompanyLogo;
    std::unique_ptr<TLogoSprite> TitleLogo;
    std::unique_ptr<TSceneSprite> SceneSprite; // the intro story
    std::unique_ptr<TOutroSprite> OutroSprite; // the outro story
    std::unique_ptr<TFaceSprite> FaceSprite;   // the player's face beside a story
    THudWarnings Warnings;                     // damage, cargo and fuel, once each
    TLoadProgress LoadProgress;                // the loader's bar over the whole load

    bool AtPetrolStation = false; // the car stands in a petrol-station area
    bool AtService = false;       // ... in a service area

    std::vector<std::uint32_t> CellMap =
        std::vector<std::uint32_t>(CellMapSize * CellMapSize); // from the city file

    int Hour = 0;      // last hour given to SetHour
    int Delivered = 0; // cargo units delivered in this mission

    std::uint32_t FrameCounter = 0; // frames drawn by RenderFrame
    TKeyHistory Keys;               // this turn's and last turn's keys

    // Called at the start of every loop turn with the number of frames drawn so far (input
    // scripts, --frames).
    std::function<void(std::uint32_t frame)> BeforeTurn;

private:
    std::unique_ptr<TGLFont> LoadFont(const std::string& name) const; // "fonts/x": .bmp, .dat

    void ApplyTransition(TGameState from, TGameState to);
    void EnterIntroScreen();
    void EnterIntroScene();
    void EnterStartGame(TGameState from);
    void LoadPlayWorld(TGameState from); // pictures, meshes, city and stations behind the loader
    void EnterInGame(TGameState from);
    void EnterInMap();
    void EnterOutroScene();

    void HandleStateKeys();
    void HandleInGameKeys(); // the rows below, in their order
    void SelectMissionOnFunctionKey();
    void OpenStationMenuOnEnter();
    bool ToggleMapOnTab(); // true: the map opened
    void SwapCarOnDigitKey();
    void HandleCarKeys();
    void EndMissionOnResultKey();
    bool StateOrMenuChanged(TGameState before) const;

    TStorySprite* ShownStory() const; // the intro or outro sprite of the state, if any
    void DrawStoryText();             // the text of the story page now shown
    void FinishStories();             // acts on a story that has shown its last page
    void StepGameLogic();             // UpdateMission's steps before the mission's rules
};

} // namespace kestrany
