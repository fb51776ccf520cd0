// The launcher's message boxes and its one conversion of texts into wx strings. Texts are UTF-8;
// messages from elsewhere (a file name, a system error) may not be, and are then shown byte for
// byte rather than as an empty box.
#pragma once

#include <wx/string.h>

#include <string>

class wxWindow;

namespace kestrany {

wxString ToWxString(const std::string& text);

// A modal box over `parent` (none: centred on the screen); returns the button pressed (wxOK ...).
int ShowMessageBox(const std::string& text, const std::string& caption, long style,
                   wxWindow* parent = nullptr);

} // namespace kestrany
