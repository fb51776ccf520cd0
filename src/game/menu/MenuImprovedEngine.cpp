/*
 * Runs the in-game menu from one page object per screen, indexed by screen number, and a table of
 * how each screen's sprites start. Opening a screen takes the old sprites off the host's list,
 * places the panel, logo, marker and portrait from that table and calls the page's Open. Each Draw
 * raises the panel one slide step, then lets the page draw through DrawItem and DrawValueItem,
 * which also move the one marker sprite to the selected item. HandleKeys turns this frame's keys
 * into cursor moves and page commands, stopping once the screen or game state changes.
 */
#include "game/menu/MenuImprovedEngine.h"

#include "engine/DataPath.h"
#include "engine/GLFont.h"
#include "engine/Keyboard.h"
#include "engine/TextEncoding.h"
#include "game/menu/MenuPage.h"
#include "game/menu/MenuTables.h"

#include <algorithm>
#include <optional>

namespace kestrany {

namespace {

// Where Place puts a sprite and how big it makes it; Y grows upward, as the panels below start at
// negative Y and rise.
struct TRect {
    int X, Y, Width, Height;
};

// Which portrait a screen shows: none, the player's face, or the face of the briefed mission's
// giver.
enum class TPicture : std::uint8_t { None, PlayerFace, GiverFace };

// How each screen opens: its panel's start below the screen and how fast it rises (0: it does
// not move), the back panel, the logo, the portrait, the item selected first, and how the
// screen takes the arrows. Positions are where the sprites start, already lowered by the slide.
struct TScreenLayout {
    TMenuScreen Screen;
    // Pixels still to rise; copied into the engine's Slide and counted down by AdvanceSlide.
    int Slide;
    // Pixels per frame; 0 leaves the sprites where they start.
    int SlideStep;
    TRect Back;
    const char* Logo; // nullptr: no logo
    TRect LogoRect;
    TPicture Picture;
    TRect PictureRect;
    // Copied into Selected when the screen opens.
    int FirstSelected;
    bool HeldArrows; // Left and Right repeat on every frame they are held
};

// For rows with no logo or portrait; SetUpSprites never places it.
constexpr TRect NoRect{0, 0, 0, 0};
constexpr TRect FullPanel{0, 107, 640, 286};
constexpr TRect BigLogo{120, 320, 512, 128};
// Starts 200 below its rest at y 0; with Slide 200 and step 8 it arrives after 25 frames.
constexpr TRect LowPanel{0, -200, 640, 160};
// Ends at y 106 once the 200-pixel slide is done.
constexpr TRect LowLogo{120, 106 - 200, 384, 96};
// Ends at y 0 after the 300-pixel slide, with its logo at y 206.
constexpr TRect CargoPanel{0, -300, 640, 260};
constexpr TRect CargoLogo{120, 206 - 300, 384, 96};

// clang-format off
constexpr std::array<TScreenLayout, 11> ScreenLayouts{{
    // screen                           slide step back                   logo              logo rect                    picture               picture rect               first held
    {TMenuScreen::Main,                   0,  0, FullPanel,              "menu_kestrany",  BigLogo,                     TPicture::PlayerFace, {60, 200, 128, 128},       0, false},
    {TMenuScreen::Options,                0,  0, FullPanel,              "menu_kestrany",  BigLogo,                     TPicture::None,       NoRect,                    0, true},
    {TMenuScreen::PetrolStation,        200,  8, LowPanel,               "menu_kestrany",  LowLogo,                     TPicture::None,       NoRect,                    0, true},
    {TMenuScreen::Service,              200,  8, LowPanel,               "menu_kestrany",  LowLogo,                     TPicture::None,       NoRect,                    0, true},
    {TMenuScreen::MissionAccomplished,  200,  8, LowPanel,               "menu_kestrany",  LowLogo,                     TPicture::None,       NoRect,                    0, false},
    {TMenuScreen::MissionFailed,        200,  8, LowPanel,               "menu_kestrany",  LowLogo,                     TPicture::None,       NoRect,                    0, false},
    {TMenuScreen::Briefing,             432, 16, {0, -432, 640, 393},    "menu_kestrany",  {120, 320 - 432, 512, 128},  TPicture::GiverFace,  {60, 200 - 432, 128, 128}, 0, false},
    {TMenuScreen::LoadingHerbsAndSugar, 300,  8, CargoPanel,             "menu_kestrany",  CargoLogo,                   TPicture::None,       NoRect,                    3, false},
    {TMenuScreen::LoadingHerbsAndCork,  300,  8, CargoPanel,             "menu_kestrany",  CargoLogo,                   TPicture::None,       NoRect,                    2, false},
    {TMenuScreen::GameOver,             480,  8, {330, -480, 310, 480},  "menu_quillmoor", {360, 90 - 480, 256, 128},   TPicture::None,       NoRect,                    0, false},
    {TMenuScreen::Credits,                0,  0, {330, 0, 310, 480},     nullptr,          NoRect,                      TPicture::None,       NoRect,                    0, false},
}};
// clang-format on

const TScreenLayout* LayoutOf(TMenuScreen screen) {
    // A linear search over the 11 rows; a screen without a row gives nullptr, which AdvanceSlide
    // and HoldsArrows read as no slide and no held arrows.
    for (const TScreenLayout& layout : ScreenLayouts) {
        if (layout.Screen == screen) {
            return &layout;
        }
    }
    return nullptr;
}

// MoveMarker indexes this by the value of TItemKind, so both must list the kinds in the same
// order.
constexpr std::array<const char*, 6> MarkerBitmaps{"menu_enter",        "menu_confirm",
                                                   "menu_adjust",       "menu_adjust_left",
                                                   "menu_adjust_right", "menu_adjust_none"};

constexpr int MarkerBeforeItem = 70;  // the marker's left edge, left of the label
constexpr int MarkerBelowItem = 2;    // ... and its drop below the label's baseline
constexpr int ValueMarkerAfter = 190; // a value item's marker, right of its label
constexpr int ValueAfter = 260;       // ... and its value

void Place(TSprite& sprite, const TRect& rect) {
    sprite.SetPosition(rect.X, rect.Y);
    sprite.Width = rect.Width;
    sprite.Height = rect.Height;
}

// Each font is a picture and a data file under fonts/, started opaque and white; the draw calls
// set their own colour before every text.
std::unique_ptr<TGLFont> OpenFont(const std::string& name) {
    auto font = std::make_unique<TGLFont>(DataFile("fonts/" + name + ".bmp"),
                                          DataFile("fonts/" + name + ".dat"), 640, 480);
    font->Alpha = 255;
    font->SetColor(255, 255, 255);
    return font;
}

} // namespace

// Defaulted here, where GLFont.h makes TGLFont complete, which the std::unique_ptr members need to
// be moved and destroyed.
TMenuFonts::TMenuFonts() = default;
TMenuFonts::TMenuFonts(TMenuFonts&&) noexcept = default;
TMenuFonts::~TMenuFonts() = default;

// The draw methods skip any text whose font pointer is empty, as in a default-made TMenuFonts.
TMenuFonts TMenuFonts::Open() {
    TMenuFonts fonts;
    fonts.Item = OpenFont("menu_item");
    fonts.Text = OpenFont("menu_text");
    return fonts;
}

// PlayMusic may be empty, and Show then sends no music order; a screen without a Make call below
// keeps a null page and cannot be opened.
TMenuImprovedEngine::TMenuImprovedEngine(TMenuHost& host, TPlayMusic playMusic, TMenuFonts fonts)
    : Host(host), PlayMusic(std::move(playMusic)), Fonts(std::move(fonts)) {
    Pages[int(TMenuScreen::Main)] = MakeMainMenuPage();
    Pages[int(TMenuScreen::Options)] = MakeOptionsPage();
    Pages[int(TMenuScreen::PetrolStation)] = MakePetrolStationPage();
    Pages[int(TMenuScreen::Service)] = MakeServicePage();
    Pages[int(TMenuScreen::MissionAccomplished)] = MakeMissionAccomplishedPage();
    Pages[int(TMenuScreen::MissionFailed)] = MakeMissionFailedPage();
    Pages[int(TMenuScreen::Briefing)] = MakeBriefingPage();
    Pages[int(TMenuScreen::LoadingHerbsAndSugar)] = MakeHerbsAndSugarPage();
    Pages[int(TMenuScreen::LoadingHerbsAndCork)] = MakeAustrianHerbsAndCorkPage();
    Pages[int(TMenuScreen::GameOver)] = MakeGameOverPage();
    Pages[int(TMenuScreen::Credits)] = MakeCreditsPage();
}

TMenuImprovedEngine::~TMenuImprovedEngine() {
    // Takes the member sprites off the host's list, so the host, which outlives the menu, keeps no
    // reference to them.
    RemoveSprites();
}

// ---- opening a screen -------------------------------------------------------------------------

void TMenuImprovedEngine::Show(TMenuScreen screen) {
    // The screen opens before any music order, and showing the screen already open still sends its
    // order.
    OpenScreen(screen);
    if (const int order = MusicOrderOf(screen); order != NoMusicChange && PlayMusic) {
        PlayMusic(order);
    }
}

void TMenuImprovedEngine::OpenScreen(TMenuScreen screen) {
    // Runs on every call, even when the screen stays the same or the menu closes.
    Host.SilenceEngine();
    // Showing the open screen again (two failures in one frame) must leave its panel standing.
    if (screen == Screen) {
        return;
    }
    // The previous screen's sprites go first, then Selected and Slide are cleared for the new one.
    RemoveSprites();
    Selected = 0;
    // A screen for which PageOf finds no page is stored as None.
    Screen = PageOf(screen) ? screen : TMenuScreen::None;
    Slide = 0;
    if (!IsOpen()) {
        return;
    }
    // SetUpSprites sets Slide and Selected from the layout before the page's Open runs, so Open
    // can still change them.
    SetUpSprites(Screen);
    Page()->Open(*this);
}

void TMenuImprovedEngine::RemoveSprites() {
    Host.RemoveSprite(BackSprite);
    Host.RemoveSprite(LogoSprite);
    Host.RemoveSprite(MarkerSprite);
    Host.RemoveSprite(PictureSprite);
}

void TMenuImprovedEngine::SetUpSprites(TMenuScreen screen) {
    // Every screen with a page needs a row in ScreenLayouts, since the lookup is used without a
    // check.
    const TScreenLayout& layout = *LayoutOf(screen);
    Slide = layout.Slide;
    Selected = layout.FirstSelected;
    BackSprite.Texture = Host.Texture("menu_bg");
    Place(BackSprite, layout.Back);
    Host.AddSprite(BackSprite);
    if (layout.Logo) {
        LogoSprite.Texture = Host.Texture(layout.Logo);
        Place(LogoSprite, layout.LogoRect);
        Host.AddSprite(LogoSprite);
    }
    MarkerSprite.SetPosition(-64, -32); // off the screen until an item places it
    Host.AddSprite(MarkerSprite);
    if (layout.Picture != TPicture::None) {
        const TPlayerData& player = Host.Player();
        // The player's own face on the main menu, the giver's on the briefing; the view is copied
        // into a std::string for the null-terminated name Texture takes.
        const std::string_view face = layout.Picture == TPicture::PlayerFace
                                          ? PlayerFaceBitmap(player)
                                          : GiverFaceBitmap(BriefedMission(player));
        PictureSprite.Texture = Host.Texture(std::string(face).c_str());
        Place(PictureSprite, layout.PictureRect);
        Host.AddSprite(PictureSprite);
    }
}

// ---- keys -------------------------------------------------------------------------------------

// One row after another, like the driver's own keys; once a row has moved to another screen or
// state, the rest belong to that screen and wait for the next frame.
void TMenuImprovedEngine::HandleKeys(const TKeyHistory& keys) {
    // Whether Left and Right repeat is fixed for the whole frame by the screen open at its start.
    const bool held = HoldsArrows();
    // Captures the screen and game state at the start, so every row after a change is skipped.
    const auto stillHere = [this, screen = Screen, state = Host.GameState()] {
        return Screen == screen && Host.GameState() == state;
    };
    // All key states are read before any command runs. Example: Enter on Options in the main menu
    // opens screen 2, so an Esc pressed in the same frame is dropped instead of closing the new
    // screen at once.
    const std::array<std::pair<bool, void (TMenuImprovedEngine::*)()>, 6> rows{{
        {keys.Pressed(Key::Up), &TMenuImprovedEngine::PreviousItem},
        {keys.Pressed(Key::Down), &TMenuImprovedEngine::NextItem},
        {held ? keys.Held(Key::Left) : keys.Pressed(Key::Left),
         &TMenuImprovedEngine::DecreaseValue},
        {held ? keys.Held(Key::Right) : keys.Pressed(Key::Right),
         &TMenuImprovedEngine::IncreaseValue},
        {keys.Pressed(Key::Enter), &TMenuImprovedEngine::Select},
        {keys.Pressed(Key::Esc), &TMenuImprovedEngine::Back},
    }};
    for (const auto& [active, command] : rows) {
        if (!stillHere()) {
            return;
        }
        if (active) {
            (this->*command)();
        }
    }
}

void TMenuImprovedEngine::NextItem() {
    if (!IsOpen()) {
        return;
    }
    // Wraps past the last item to 0; with one item it stays at 0 but still plays the hover sound.
    Selected = Selected >= LastItem() ? 0 : Selected + 1;
    Host.PlaySound("menu_hover");
}

void TMenuImprovedEngine::PreviousItem() {
    if (!IsOpen()) {
        return;
    }
    // Wraps from the first item to LastItem, which comes from the open page.
    Selected = Selected <= 0 ? LastItem() : Selected - 1;
    Host.PlaySound("menu_hover");
}

// This and the next three only forward to the open page, and do nothing with the menu closed.
void TMenuImprovedEngine::DecreaseValue() {
    if (TMenuPage* page = Page()) {
        page->DecreaseValue(*this);
    }
}

void TMenuImprovedEngine::IncreaseValue() {
    if (TMenuPage* page = Page()) {
        page->IncreaseValue(*this);
    }
}

void TMenuImprovedEngine::Select() {
    if (TMenuPage* page = Page()) {
        page->Select(*this);
    }
}

void TMenuImprovedEngine::Back() {
    if (TMenuPage* page = Page()) {
        page->Back(*this);
    }
}

// ---- per frame --------------------------------------------------------------------------------

void TMenuImprovedEngine::Draw() {
    if (!IsOpen()) {
        return;
    }
    // The slide moves first, so the page draws with Slide already lowered for this frame.
    AdvanceSlide();
    Page()->Draw(*this);
}

// The last step stops where the panel belongs, even when the distance is not a whole number of
// steps (the cargo screens rise 300 pixels in steps of 8).
void TMenuImprovedEngine::AdvanceSlide() {
    // Example: a cargo screen takes 37 steps of 8 and a last step of 4, reaching 0 after 38
    // frames.
    const TScreenLayout* layout = LayoutOf(Screen);
    if (!layout || layout->SlideStep == 0 || Slide <= 0) {
        return;
    }
    const int step = std::min(layout->SlideStep, Slide);
    // The marker is not raised here; the item drawing gives it its place.
    BackSprite.Y += step;
    LogoSprite.Y += step;
    PictureSprite.Y += step;
    Slide -= step;
}

// ---- queries ----------------------------------------------------------------------------------

TMenuPage* TMenuImprovedEngine::PageOf(TMenuScreen screen) const {
    // Any screen past the end of Pages, or one without a page, gives nullptr.
    const std::size_t index = std::size_t(screen);
    return index < Pages.size() ? Pages[index].get() : nullptr;
}

TMenuPage* TMenuImprovedEngine::Page() const {
    return PageOf(Screen);
}

// True only for Options, the petrol station and the service screen.
bool TMenuImprovedEngine::HoldsArrows() const {
    const TScreenLayout* layout = LayoutOf(Screen);
    return layout && layout->HeldArrows;
}

int TMenuImprovedEngine::LastItem() const {
    const TMenuPage* page = Page();
    // 0 with no page open.
    return page ? page->LastItem() : 0;
}

// ---- drawing ----------------------------------------------------------------------------------

void TMenuImprovedEngine::MoveMarker(TItemKind kind, int x, int y) {
    // at throws std::out_of_range for a kind past the six marker pictures.
    MarkerSprite.Texture = Host.Texture(MarkerBitmaps.at(std::size_t(kind)));
    MarkerSprite.SetPosition(x, y);
}

void TMenuImprovedEngine::DrawItem(int index, int x, int y, TItemKind kind,
                                   std::string_view label) {
    // Only the selected item moves the marker, 70 left of and 2 below its label: Start/Continue at
    // (350, 300) puts it at (280, 298).
    const bool selected = index == Selected;
    if (selected) {
        MoveMarker(kind, x - MarkerBeforeItem, y - MarkerBelowItem);
    }
    DrawText(label, float(x), float(y), ItemSize, selected ? MenuOrange : MenuWhite);
}

void TMenuImprovedEngine::DrawValueItem(int index, int x, int y, int offset, TItemKind kind,
                                        std::string_view value, std::string_view label) {
    const bool selected = index == Selected;
    if (selected) {
        // The marker goes 190 right of x + offset, and the value 260 right of it, in the label's
        // colour.
        MoveMarker(kind, x + offset + ValueMarkerAfter, y - MarkerBelowItem);
    }
    const TMenuColor color = selected ? MenuOrange : MenuWhite;
    DrawText(label, float(x), float(y), ItemSize, color);
    DrawText(value, float(x + offset + ValueAfter), float(y), ItemSize, color);
}

void TMenuImprovedEngine::DrawText(std::string_view text, float x, float y, float size,
                                   TMenuColor color) const {
    // Without the item font nothing is drawn; the colour set here stays on the font for the next
    // caller.
    if (Fonts.Item) {
        Fonts.Item->SetColor(color.R, color.G, color.B);
        Fonts.Item->DrawText(ToDrawnText(text), x, y, size);
    }
}

void TMenuImprovedEngine::DrawSmallText(std::string_view text, float x, float y, float size,
                                        TMenuColor color) const {
    // As DrawText, with the text font.
    if (Fonts.Text) {
        Fonts.Text->SetColor(color.R, color.G, color.B);
        Fonts.Text->DrawText(ToDrawnText(text), x, y, size);
    }
}

void TMenuImprovedEngine::DrawWrapped(std::string_view text, float x, float y, float size,
                                      float maxWidth, TMenuColor color) const {
    if (Fonts.Item) {
        Fonts.Item->SetColor(color.R, color.G, color.B);
        Fonts.Item->DrawWrappedText(ToDrawnText(text), x, y, size, maxWidth);
    }
}

void TMenuImprovedEngine::DrawSmallWrapped(std::string_view text, float x, float y, float size,
                                           float maxWidth) const {
    if (Fonts.Text) {
        // Always white, whatever colour the last call left on the font.
        Fonts.Text->SetColor(255, 255, 255);
        Fonts.Text->DrawWrappedText(ToDrawnText(text), x, y, size, maxWidth);
    }
}

// Any other value in the settings reads as English.
int TMenuImprovedEngine::Language() const {
    return Host.Language() == 1 ? 1 : 0;
}

std::string_view TMenuImprovedEngine::Text(const TLanguageString& text) const {
    // Language() gives only 0 or 1, so only those two entries of a TLanguageString are read.
    return text[Language()];
}

std::string_view TMenuImprovedEngine::Text(TInterfaceText text) const {
    // Looks the interface text up in the table first, then picks the language.
    return Text(InterfaceText(text));
}

} // namespace kestrany
