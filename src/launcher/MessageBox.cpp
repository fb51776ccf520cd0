/*
 * Converts launcher texts to wx strings and shows them in modal wxMessageBox dialogs.
 */
#include "launcher/MessageBox.h"

#include <wx/msgdlg.h>

namespace kestrany {

wxString ToWxString(const std::string& text) {
    const wxString converted = wxString::FromUTF8(text);
    // FromUTF8 gives an empty string for invalid UTF-8, so such text falls back to its raw 8-bit
    // bytes.
    return converted.empty() ? wxString::From8BitData(text.c_str()) : converted;
}

int ShowMessageBox(const std::string& text, const std::string& caption, long style,
                   wxWindow* parent) {
    return wxMessageBox(ToWxString(text), ToWxString(caption), style, parent);
}

} // namespace kestrany
