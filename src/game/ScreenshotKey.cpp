/*
 * Saves a screenshot after a request and then shows a short notice. AfterDraw runs once per drawn
 * frame and hands a pending request to Save. Save reads the back buffer, resizes it to the
 * engine's size, saves it with the local time and builds a localized message. Any std::exception
 * becomes a failure notice instead. DrawNotice then draws the message for NoticeFrames frames over
 * a dark strip.
 */
#include "game/ScreenshotKey.h"

#include "engine/Engine.h"
#include "engine/GLFont.h"
#include "engine/Settings.h"
#include "engine/TextEncoding.h"
#include "game/texts/LanguageString.h"

#include <cstdio>
#include <ctime>

namespace kestrany {

namespace {

constexpr TLanguageString SavedText{{"Screenshot saved: ", "Snímek obrazovky uložen: "}};
constexpr TLanguageString FailedText{
    {"Screenshot not saved: ", "Snímek obrazovky se nepodařilo uložit: "}};

constexpr float NoticeX = 8, NoticeY = 8, NoticeSize = 12;

// Index 1 picks the second text of each TLanguageString; without a config, or for any other
// language, index 0.
int Language() {
    return Config && Config->Language == 1 ? 1 : 0;
}

std::tm LocalTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    // localtime_r fills this local struct rather than a shared static one.
    localtime_r(&now, &local);
    return local;
}

} // namespace

void TScreenshotKey::AfterDraw(TEngine& engine, TGLFont& font) {
    if (Requested) {
        // Cleared before saving, so a save that fails is not tried again on every frame.
        Requested = false;
        Save(engine);
    }
    if (NoticeLeft > 0) {
        --NoticeLeft;
        DrawNotice(engine, font);
    }
}

void TScreenshotKey::Save(TEngine& engine) {
    std::string message;
    try {
        const TRgbImage picture =
            Resized(ReadBackBuffer(engine.Window().Viewport()), engine.Width, engine.Height);
        const auto file = SaveScreenshot(picture, Environment, LocalTimeNow());
        message = std::string(SavedText[Language()]) + file.string();
        Failed = false;
        std::fprintf(stdout, "Kestrany: screenshot saved to %s\n", file.c_str());
    } catch (const std::exception& error) {
        message = std::string(FailedText[Language()]) + error.what();
        Failed = true;
        std::fprintf(stderr, "Kestrany: screenshot not saved: %s\n", error.what());
    }
    // A failure still sets the notice, so the player sees why nothing was saved.
    Notice = ToDrawnText(message);
    NoticeLeft = NoticeFrames;
}

// White (orange for a failure) on a dark strip; the font's colour is the driver's again after.
void TScreenshotKey::DrawNotice(TEngine& engine, TGLFont& font) const {
    const float width = TextWidth(Notice, font.Widths) * NoticeSize;
    engine.Begin2D();
    engine.SetColor(0, 0, 0, 160);
    // The strip pads the text by 4 px on the left, right and top and by 3 below; e.g. width 100
    // gives x 4..112 and y 4..23.
    engine.FillRect(NoticeX - 4, NoticeY - 4, NoticeX + width + 4, NoticeY + NoticeSize + 3);
    engine.End2D();
    const std::uint8_t r = font.R, g = font.G, b = font.B, alpha = font.Alpha;
    // Full alpha so the notice reads clearly whatever alpha the driver left set.
    font.Alpha = 255;
    if (Failed) {
        font.SetColor(229, 138, 0);
    } else {
        font.SetColor(255, 255, 255);
    }
    font.DrawText(Notice, NoticeX, NoticeY, NoticeSize);
    font.SetColor(r, g, b);
    font.Alpha = alpha;
}

} // namespace kestrany
