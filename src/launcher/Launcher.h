// The launcher as the program entry calls it: starts the window toolkit on the X display the
// game's window uses too (GDK_BACKEND=x11, so a Wayland desktop runs both through XWayland),
// shows TFormGame over the profile file until it closes, and ends the toolkit.
//
// Ownership: the launcher owns its model and window for the call; the settings (`Config`) must
// exist for the whole call, as the window writes the chosen language into them.
#pragma once

#include "launcher/LauncherModel.h"

#include <string>

namespace kestrany {

// The process's exit status: 0 after a game whose progress was saved or a plain close, 1 when
// the window could not open, the game failed or a save failed (the message was shown in a
// dialog and written to stderr).
int RunLauncher(const std::string& profilePath, const TGameRun& run);

} // namespace kestrany
