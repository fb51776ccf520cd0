// TFormGame: the launcher window, a thin view over TLauncherModel. It shows the profiles, the
// face and the language, turns the player's clicks and keys into the model's actions, shows
// the model's refusals as message boxes, and starts the game: hidden while the game runs, it
// closes after the game's progress has been saved.
//
// Layout (client area 402 x 392, fixed, centred): the background picture, "Language / Jazyk"
// with its box at the top, "Player / Hráč" with the profile list, the face with "<" and ">",
// Remove and Add on row 312, and the start image at the bottom. The default button lies below
// the client area, unseen; Enter anywhere starts the game, Escape closes the window.
//
// Ownership: the form keeps references to the model and the game run (both outlive it) and the
// settings it writes the language to; wxWidgets owns the controls.
#pragma once

#include "launcher/LauncherModel.h"

#include <wx/dialog.h>
#include <wx/imaglist.h>

#include <memory>
#include <string>

class wxButton;
class wxChoice;
class wxEventLoopBase;
class wxListCtrl;
class wxListEvent;
class wxPanel;
class wxStaticText;

namespace kestrany {

struct TSettings;
class TPictureBox;

class TFormGame : public wxDialog {
public:
    // Loads the launcher's pictures from the data tree; raises std::runtime_error naming the
    // first one that cannot be read.
    TFormGame(TLauncherModel& model, const TGameRun& run, TSettings& settings);
    ~TFormGame() override;

    // Shows the window until it closes; the process's exit status: 0, or 1 when the game or a
    // save failed (the message was shown).
    int Run();

private:
    // ---- building ----------------------------------------------------------------------------
    void CreateControls();
    void LoadPictures();
    void FillProfileList();
    void BindEvents();

    // ---- the window's events (named after what the player does) -----------------------------
    void OnShow();
    void OnListChange();
    void OnFacePrevious();
    void OnFaceNext();
    void OnAdd();
    void OnRemove();
    void OnBeginEdit(wxListEvent& event);
    void OnEdited(wxListEvent& event);
    void OnListKey(wxListEvent& event);
    void OnCharHook(wxKeyEvent& event);
    void OnLanguage();
    void OnStart();
    void OnClose(wxCloseEvent& event);

    // ---- helpers -----------------------------------------------------------------------------
    void RefreshSelected(); // caption, mission, face and the buttons of the selected profile
    void SelectRow(int row);
    void KeepKeyboardFocus();                // away from a control that was just disabled
    void Inform(const std::string& text);    // information box, OK only
    void ShowError(const std::string& text); // error box and stderr
    bool TrySave();                          // false: the failure was shown

    TLauncherModel& Model;
    const TGameRun& Game;
    TSettings& Settings;

    wxPanel* Panel = nullptr; // paints the background; parent of every control
    wxChoice* ComboBoxLanguage = nullptr;
    wxListCtrl* ListViewPlayer = nullptr;
    TPictureBox* ImageFace = nullptr;
    wxButton* ButtonFacePrevious = nullptr;
    wxButton* ButtonFaceNext = nullptr;
    wxButton* ButtonPlayerRemove = nullptr;
    wxButton* ButtonPlayerAdd = nullptr;
    TPictureBox* ImageStart = nullptr;
    wxButton* ButtonStart = nullptr;
    std::unique_ptr<wxImageList> ImageListFaces;
    wxEventLoopBase* Loop = nullptr; // runs while the window is open
    wxBitmap Background;
    wxBitmap StartPicture;

    bool Editing = false;  // a nick is being edited in place: Enter and Escape belong to it
    bool Starting = false; // the game runs or has run: no second start
    bool Failed = false;   // the game or a save failed: no save at close, exit status 1
};

} // namespace kestrany
