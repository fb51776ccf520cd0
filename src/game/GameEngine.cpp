#include "game/GameEngine.h"
#include "game/GameMusic.h"
#include "game/IntroSprite.h"
#include "game/LogoSprite.h"
#include "world/BezierCurve.h"

#include "engine/DataPath.h"
#include "engine/GLFont.h"
#include "engine/Mesh.h"
#include "engine/Sprite.h"
#include "engine/Sprite3D.h"
#include "game/GameCarHost.h"
#include "game/GameMissionHost.h"
#include "game/GameTrafficHost.h"
#include "game/KeyCarController.h"
#include "game/PlayerData.h"
#include "game/missions/MissionRules.h"
#include "game/targets/TargetEngine.h"
#include "world/Car.h"
#include "world/CarModels.h"
#include "world/CityScene.h"
#include "world/traffic/TrafficEngine.h"

#include "engine/Settings.h"
#include "engine/TextEncoding.h"
#include "game/GameTables.h"
#include "game/story/FaceSprite.h"
#include "game/story/StorySprite.h"
#include "game/texts/TextTables.h"
#include "sound/Sound.h"

#include <array>
#include <optional>
#include <stdexcept>

namespace kestrany {

namespace {

// Lighting by the hour: street lamps (alpha, size), the night overlay's alpha and its colour.
// Every hour of the clock has its row, so an hour looks the same whatever came before: night a
// deep blue-black with the lamps bright, dawn and dusk between, no overlay by day. Hours above
// 24 leave the lighting as it is.
struct THourLighting {
    int FirstHour, LastHour;
    std::uint8_t LampAlpha;
    float LampSize;
    int Darkness;
    std::array<std::uint8_t, 3> Colour;
};
constexpr std::array<std::uint8_t, 3> NightBlue{4, 8, 34}, DawnBlue{34, 30, 74},
    DuskViolet{40, 24, 64};
// clang-format off
constexpr std::array<THourLighting, 6> HourLighting{{
    {0,  4,  150, 5.0f, 178, NightBlue},
    {5,  7,  60,  4.0f, 84,  DawnBlue},
    {8,  17, 0,   0.0f, 0,   NightBlue},
    {18, 19, 48,  4.0f, 64,  DuskViolet},
    {20, 21, 96,  4.5f, 120, DuskViolet},
    {22, 24, 150, 5.0f, 178, NightBlue},
}};
// clang-format on

std::optional<THourLighting> LightingAt(int hour) {
    for (const THourLighting& row : HourLighting) {
        if (row.FirstHour <= hour && hour <= row.LastHour) {
            return row;
        }
    }
    return std::nullopt;
}

// Missions reachable with Right Ctrl + F1..F10: the first of ten, by the modifier held.
constexpr int MissionSelectBase(bool upHeld, bool rightShiftHeld) {
    return upHeld ? 21 : rightShiftHeld ? 11 : 1;
}

// Key C swaps the top and the chase view; the fly-over is left alone.
constexpr std::array<int, 3> CameraModeAfterC{TDrivingCamera::ChaseView, TDrivingCamera::TopView,
                                              TDrivingCamera::FlyOver};

} // namespace

int TextLanguage() {
    return Config ? Config->Language : 0;
}

TGameEngine::TGameEngine(int width, int height, int colorDepth, bool fullScreen,
                         const TProfileRecord& profile, const TWindowOptions& options)
    : TEngine(width, height, fullScreen, colorDepth, options),
      Menu(MenuHost, PlayMusicFrom, TMenuFonts::Open()) {
    City = std::make_unique<TCityScene>(*Camera);
    Scene = City.get();
    CarControl = std::make_unique<TKeyCarController>(Keys, Pad.Driving);
    Player = std::make_unique<TPlayerData>(profile);
    MissionHost = std::make_unique<TGameMissionHost>(*this);
    Targets = std::make_unique<TTargetEngine>(*MissionHost);
    Mission = Player->Mission;
    ItemFont = LoadFont("fonts/menu_item");
    TextFont = LoadFont("fonts/menu_text");
    SetGameState(gsIntroScreen);
}

std::unique_ptr<TGLFont> TGameEngine::LoadFont(const std::string& name) const {
    auto font =
        std::make_unique<TGLFont>(DataFile(name + ".bmp"), DataFile(name + ".dat"), Width, Height);
    font->Alpha = 255;
    font->SetColor(255, 255, 255);
    return font;
}

// The targets go first (they take their markers off the engine's lists), the car before the
// car host and the scene it drives in; the engine's lists are emptied by
// the engine after the driver's members are gone.
TGameEngine::~TGameEngine() {
    Targets.reset();
    Car.reset();
    Scene = nullptr;
}

// ---- states ---------------------------------------------------------------------------------

void TGameEngine::SetGameState(TGameState state) {
    if (state == State) {
        return;
    }
    const TGameState from = State;
    State = state; // changed first: a forbidden transition still leaves the new state behind
    if (!IsAllowedTransition(from, state)) {
        throw std::runtime_error(InvalidPreviousStateMessage(state));
    }
    ApplyTransition(from, state);
}

void TGameEngine::ApplyTransition(TGameState from, TGameState to) {
    switch (to) {
    case gsIntroScreen:
        EnterIntroScreen();
        break;
    case gsIntroScene:
        EnterIntroScene();
        break;
    case gsStartGame:
        EnterStartGame(from);
        break;
    case gsInGame:
        EnterInGame(from);
        break;
    case gsInMap:
        EnterInMap();
        break;
    case gsOutroScene:
        EnterOutroScene();
        break;
    case gsQuit:
    case gsNone:
        break;
    }
}

void TGameEngine::EnterIntroScreen() {
    ShowResponsibleScreen();
    LoadSounds();
    LoadMusic();
    LoadBitmaps(gsIntroScreen);
    AddSprite(IntroSprite.get());
    AddSprite(CompanyLogo.get());
    AddSprite(TitleLogo.get());
    PlayMusicFrom(TitleMusicOrder);
}

void TGameEngine::EnterStartGame(TGameState from) {
    if (from != gsInGame) { // a restart from gsInGame loads nothing
        LoadPlayWorld(from);
    }
    SetGameState(gsInGame);
}

void TGameEngine::EnterInGame(TGameState from) {
    switch (from) {
    case gsStartGame:
        if (ChosenCarModel) { // --car: past the briefing, once
            Player->SelectCar(*ChosenCarModel);
            ChosenCarModel.reset();
            StartMission(Player->Mission);
        } else {
            ShowMenu(TMenuScreen::Briefing);
        }
        break;
    case gsInMap:
        Targets->ShowOnMap(false);
        ShowCityMap(false);
        ShowHud(true);
        break;
    case gsOutroScene:
        UnloadBitmaps(gsOutroScene);
        OutroSprite->Active = false;
        FaceSprite->Active = false;
        break;
    default:
        break;
    }
}

void TGameEngine::EnterInMap() {
    Targets->ShowOnMap(true);
    ShowCityMap(true);
    ShowHud(false);
}

// ---- loop -----------------------------------------------------------------------------------

void TGameEngine::Run() {
    while (State != gsQuit) {
        if (BeforeTurn) {
            BeforeTurn(FrameCounter);
            if (State == gsQuit) {
                break;
            }
        }
        if (Window().CloseRequested()) {
            // Closing the window is the desktop's way to quit; it never loses the profile,
            // because the hand-back happens after Run as for the menu's quit.
            SetGameState(gsQuit);
            break;
        }
        if (Window().TakeFocusLoss() && State == gsInGame && !IsMenuOpen()) {
            ShowMenu(TMenuScreen::Main); // the player went elsewhere: the world waits
        }
        HandleInput();
        Update();
        RenderFrame();
    }
}

void TGameEngine::RenderFrame() {
    BeginFrame();
    switch (State) {
    case gsIntroScreen:
        DrawSprites();
        Menu.Draw();
        break;
    case gsInMap:
        DrawSprites();
        break;
    case gsIntroScene:
    case gsOutroScene:
        DrawSprites();
        DrawStoryText();
        break;
    case gsInGame:
        RenderInGame();
        break;
    case gsNone:
    case gsStartGame:
    case gsQuit:
        break;
    }
    Screenshots.AfterDraw(*this, *ItemFont);
    EndFrame();
    ++FrameCounter;
}

// ---- input ----------------------------------------------------------------------------------

bool TGameEngine::IsMenuOpen() const {
    return Menu.IsOpen();
}

void TGameEngine::HandleInput() {
    ReadKeyboard();
    Keys.Current = KeyState;
    Pad.Read(State == gsInGame && !IsMenuOpen(), Keys.Current);
    if (Keys.Pressed(Key::F12)) {
        Screenshots.Request();
    }
    if (IsMenuOpen()) {
        Menu.HandleKeys(Keys);
    } else {
        HandleStateKeys();
    }
    Keys.EndTurn();
}

void TGameEngine::HandleStateKeys() {
    switch (State) {
    case gsIntroScreen:
        if (Keys.Pressed(Key::Esc)) {
            ShowMenu(TMenuScreen::Main);
        }
        break;
    case gsIntroScene:
    case gsOutroScene:
        if (Keys.Pressed(Key::Esc) || Keys.Pressed(Key::Enter) || Keys.Pressed(Key::Space)) {
            ShownStory()->SkipRequest = true;
        }
        break;
    case gsInGame:
        HandleInGameKeys();
        break;
    case gsInMap:
        if (Keys.Pressed(Key::Tab)) {
            SetGameState(gsInGame);
        }
        break;
    default:
        break;
    }
}

// The rows of the driving keys, in the order they apply within one turn; several may act in
// one turn. A row that opens a screen or leaves the driving (the map, the outro) ends the turn's
// rows: the keys belong to that screen now (Esc with Tab would otherwise open the menu over the
// map, whose Restart could then not leave it).
void TGameEngine::HandleInGameKeys() {
    const TGameState before = State;
    SelectMissionOnFunctionKey();
    if (StateOrMenuChanged(before)) {
        return;
    }
    OpenStationMenuOnEnter();
    if (StateOrMenuChanged(before)) {
        return;
    }
    if (Keys.Pressed(Key::Esc)) {
        ShowMenu(TMenuScreen::Main);
        return;
    }
    if (ToggleMapOnTab()) {
        return;
    }
    SwapCarOnDigitKey();
    if (Keys.Held(Key::RightCtrl) && Keys.Pressed(Key::O)) {
        SetGameState(gsOutroScene);
        return;
    }
    HandleCarKeys();
    if (Keys.Pressed(Key::R) && Car) {
        Recovery.PutBack(*Car, *Player, CellMap, City->Buildings, City->Vehicles);
    }
    EndMissionOnResultKey();
    if (StateOrMenuChanged(before)) {
        return;
    }
    if (Keys.Pressed(Key::C) && DrivingCamera.Mode < CameraModeAfterC.size()) {
        SetCameraMode(CameraModeAfterC[DrivingCamera.Mode]);
    }
}

bool TGameEngine::StateOrMenuChanged(TGameState before) const {
    return State != before || IsMenuOpen();
}

// Right Ctrl + F1..F10 (with Up or Right Shift for the higher tens): that mission's briefing.
void TGameEngine::SelectMissionOnFunctionKey() {
    if (!Keys.Held(Key::RightCtrl)) {
        return;
    }
    for (int i = 0; i < 10; ++i) {
        if (Keys.Pressed(Key::F1 + i)) {
            const int mission =
                MissionSelectBase(Keys.Held(Key::Up), Keys.Held(Key::RightShift)) + i;
            if (mission <= LastMission) {
                Mission = std::uint8_t(mission);
                Player->Mission = Mission;
                ShowMenu(TMenuScreen::Briefing);
            }
        }
    }
}

// Enter where the car stands at a petrol station or a service: both checks run, in this order.
void TGameEngine::OpenStationMenuOnEnter() {
    if (!Keys.Pressed(Key::Enter)) {
        return;
    }
    if (AtPetrolStation) {
        ShowMenu(TMenuScreen::PetrolStation);
    }
    if (AtService) {
        ShowMenu(TMenuScreen::Service);
    }
}

// Tab opens the city map (true: the driving rows end); with Left Shift it switches the minimap.
bool TGameEngine::ToggleMapOnTab() {
    if (!Keys.Pressed(Key::Tab)) {
        return false;
    }
    if (Keys.Held(Key::LeftShift)) {
        ShowMap = !ShowMap;
        return false;
    }
    SetGameState(gsInMap);
    return true;
}

// Right Ctrl + 1..8: the same place and heading in another car model.
void TGameEngine::SwapCarOnDigitKey() {
    if (!Keys.Held(Key::RightCtrl) || !Car) {
        return;
    }
    for (int model = 0; model < CarModelCount; ++model) {
        if (Keys.Pressed(Key::Digit1 + model)) {
            CreateCar(model, Car->X, Car->Y, Car->Heading);
        }
    }
}

// The car's commands of this turn, from its controller (the keys, or whatever drives it).
void TGameEngine::HandleCarKeys() {
    if (Car) {
        CarControl->Control(*Car);
    }
}

// Right Ctrl + Enter: the mission counts as accomplished (not the last one); Right Ctrl +
// Backspace: as failed.
void TGameEngine::EndMissionOnResultKey() {
    if (!Keys.Held(Key::RightCtrl)) {
        return;
    }
    if (Keys.Pressed(Key::Enter) && Mission != LastMission) {
        ShowMenu(TMenuScreen::MissionAccomplished);
    }
    if (Keys.Pressed(Key::Backspace)) {
        ShowMenu(TMenuScreen::MissionFailed);
    }
}

// ---- menu and lighting ------------------------------------------------------------------------

// The HUD shows while no menu screen does (the title screen has none).
void TGameEngine::ShowMenu(TMenuScreen screen) {
    Menu.Show(screen);
    if (State != gsIntroScreen) {
        ShowHud(!Menu.IsOpen());
    }
}

void TGameEngine::SetHour(int hour) {
    if (hour == Hour) {
        return;
    }
    Hour = hour;
    if (const auto lighting = LightingAt(hour)) {
        SetLampSprites(lighting->LampAlpha, lighting->LampSize);
        Darkness = lighting->Darkness;
        NightColour = lighting->Colour;
    }
}

} // namespace kestrany
