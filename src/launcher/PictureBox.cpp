/*
 * Paints a stored bitmap at the box's top-left over the parent's background colour, and runs a
 * stored action when the left button is released inside the box.
 */
#include "launcher/PictureBox.h"

#include <wx/cursor.h>
#include <wx/dcbuffer.h>

#include <utility>

namespace kestrany {

TPictureBox::TPictureBox(wxWindow* parent, const wxPoint& position, const wxSize& size)
    : wxWindow(parent, wxID_ANY, position, size, wxBORDER_NONE) {
    // wxAutoBufferedPaintDC expects wxBG_STYLE_PAINT; OnPaint clears the background itself.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    Bind(wxEVT_PAINT, &TPictureBox::OnPaint, this);
    Bind(wxEVT_LEFT_UP, &TPictureBox::OnLeftUp, this);
}

void TPictureBox::SetPicture(const wxBitmap& picture) {
    Picture = picture;
    Refresh();
}

void TPictureBox::SetClickAction(std::function<void()> action) {
    Clicked = std::move(action);
    SetCursor(wxCursor(wxCURSOR_HAND));
}

void TPictureBox::OnPaint(wxPaintEvent&) {
    wxAutoBufferedPaintDC dc(this);
    // without a picture the parent's panel colour shows, as an empty frame
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    if (Picture.IsOk())
        dc.DrawBitmap(Picture, 0, 0);
}

void TPictureBox::OnLeftUp(wxMouseEvent& event) {
    // Skip lets other handlers see the release too.
    event.Skip();
    // A press dragged out of the box and released outside does not count as a click.
    const bool inside = wxRect(GetClientSize()).Contains(event.GetPosition());
    if (Clicked && inside)
        Clicked();
}

} // namespace kestrany
