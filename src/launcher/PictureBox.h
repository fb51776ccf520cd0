// TPictureBox: a launcher picture that paints itself (the face and the start image) and, when
// given a click action, shows a hand cursor and runs the action on a left click. GTK's own image
// widget has no window of its own, so it can neither take clicks nor change the cursor.
//
// Ownership: wxWidgets owns the box through its parent window; the box keeps a copy of its
// bitmap (wxBitmap copies share the pixels).
#pragma once

#include <wx/bitmap.h>
#include <wx/window.h>

#include <functional>

namespace kestrany {

class TPictureBox : public wxWindow {
public:
    TPictureBox(wxWindow* parent, const wxPoint& position, const wxSize& size);

    void SetPicture(const wxBitmap& picture);          // an invalid bitmap shows nothing
    void SetClickAction(std::function<void()> action); // also switches to the hand cursor

private:
    void OnPaint(wxPaintEvent& event);
    void OnLeftUp(wxMouseEvent& event);

    wxBitmap Picture;
    std::function<void()> Clicked;
};

} // namespace kestrany
