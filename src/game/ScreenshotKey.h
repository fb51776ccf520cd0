// TScreenshotKey: F12 in any screen saves the picture of that frame as a PNG in the user's
// pictures folder (or the game's data folder, ScreenshotFolder.h) and says where for a few
// seconds at the bottom of the screen; when it cannot be saved it says so and why, on the
// screen and on stderr, and the game goes on.
//
// Ownership: the game driver owns one. It draws with a font the driver lends each frame.
#pragma once

#include "engine/ScreenshotFolder.h"

#include <string>

namespace kestrany {

class TEngine;
class TGLFont;

class TScreenshotKey {
public:
    static constexpr int NoticeFrames = 300; // how long the notice stays

    explicit TScreenshotKey(TEnvironment environment = ProcessEnvironment())
        : Environment(std::move(environment)) {}

    void Request() { Requested = true; } // the frame being drawn is the one saved

    // After the frame is drawn and before it is shown: saves it when asked, then draws the
    // notice (so a picture never shows its own notice).
    void AfterDraw(TEngine& engine, TGLFont& font);

    std::string Notice;  // upper-case CP1250, as drawn; empty: none
    int NoticeLeft = 0;  // frames the notice still shows
    bool Failed = false; // the last request could not be saved

private:
    void Save(TEngine& engine);
    void DrawNotice(TEngine& engine, TGLFont& font) const;

    TEnvironment Environment;
    bool Requested = false;
};

} // namespace kestrany
