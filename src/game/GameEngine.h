// TGameEngine: the game driver. On top of the engine base it keeps the game state and its
// transitions, runs the main loop, turns keys into the commands of each state, loads the assets
// of each state, and holds the player's car, the mission logic and the hand-over to the menu.
//
// Ownership: the driver owns the city scene (lent to the engine's passes), the player's car,
// the player data, both fonts and the screen sprites below (the engine's lists only point at
// them). Members are defined beside the modules they drive: GameEngine.cpp (states, loop, input,
// lighting), GameLoading.cpp (sounds, music, bitmaps, meshes, the one-frame screens),
// GameWorld.cpp (city, stations, the player's car), GameFrame.cpp (camera, in-game frame).
#pragma once

#include "engine/Engine.h"
#include "game/GameState.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrany {

class TCar;
class TCarHost;
class TCityScene;
class TGameCarHost;
class TGLFont;
class TIntroSprite;
class TLogoSprite;
class TPlayerData;
class TSprite3D;
struct TProfileRecord;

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
    void ShowMenu(int screen);           // 0 closes; sets music orders; HUD off while open
    void CreateCar(int model, float x, float y, float heading); // replaces the player's car
    void SetHour(int hour); // street lamps and darkness by the clock

    // ---- in-game frame -----------------------------------------------------------------
    void SetCameraMode(int mode); // 0 top, 1 chase, 2 fly-over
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

    // The world: physics, city grids and vehicles; the engine's passes draw it. Declared before
    // anything that owns cars, so it outlives them.
    std::unique_ptr<TCityScene> City;

    // What every car of the game drives in (GameWorld.cpp); declared before anything that owns
    // cars, so it outlives them.
    TCarHost& CarEnvironment();
    std::unique_ptr<TGameCarHost> CarHost;
    std::vector<std::unique_ptr<TSprite3D>> StreetLamps;  // the city's lamp lights (billboards)
    std::vector<std::unique_ptr<TMesh>> StationSymbols;   // turning symbols over the stations
    std::vector<std::unique_ptr<TSprite3D>> StationDiscs; // their pulsing discs on the ground
    std::optional<int> ChosenCarModel;                    // --car: the car a direct drive starts in
    void StartDriving(); // until the briefing exists: the mission's car at its start, at once

    std::unique_ptr<TCar> Car; // none until the first mission
    std::unique_ptr<TPlayerData> Player;
    std::unique_ptr<TGLFont> ItemFont; // HUD and menu texts
    std::unique_ptr<TGLFont> TextFont; // story texts

    int Darkness = 0; // alpha 0..255 of the night overlay

    std::unique_ptr<TSprite> LoaderSprite;
    std::unique_ptr<TIntroSprite> IntroSprite;
    std::unique_ptr<TLogoSprite> CompanyLogo;
    std::unique_ptr<TLogoSprite> TitleLogo;
    std::unique_ptr<TSprite> PlayerFace;

    bool AtPetrolStation = false; // the car stands in a petrol-station area
    bool AtService = false;       // ... in a service area

    std::vector<std::uint32_t> CellMap =
        std::vector<std::uint32_t>(CellMapSize * CellMapSize); // from the city file

    std::uint8_t PreviousCameraMode = 0;
    std::uint8_t CameraMode = 0; // 0 top view, 1 chase view, 2 fly-over
    int Hour = 0;                // last hour given to SetHour
    int Delivered = 0;           // cargo units delivered in this mission
    float FlyOverX = 0, FlyOverY = 0;
    float FlyOverParameter = 0;
    std::array<TCameraTrailEntry, 32> CameraTrail{}; // newest first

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

    void HandleMenuKeys();
    void HandleStateKeys();
    void HandleInGameKeys();
    void HandleCarKeys();
    void SwapCarOnDigitKey();
    bool IsMenuOpen() const;
};

} // namespace kestrany
