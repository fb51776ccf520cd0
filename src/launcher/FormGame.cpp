/*
 * Builds the launcher dialog over TLauncherModel and runs it. The constructor loads the pictures,
 * places the controls at fixed positions, fills the list from the model and binds the events; Run
 * then drives its own event loop until OnClose exits it. A change of list selection goes to
 * Model.Select, and RefreshSelected writes the model's view of the selected profile back into the
 * row, the face and the button states. Starting saves, hides the window, plays the game and then
 * closes. OnClose saves again unless something failed, and Failed becomes Run's result.
 */
#include "launcher/FormGame.h"

#include "engine/DataPath.h"
#include "engine/Report.h"
#include "engine/Settings.h"
#include "game/GameTables.h"
#include "launcher/AtomicFile.h"
#include "launcher/MessageBox.h"
#include "launcher/PictureBox.h"

#include <wx/app.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/dcclient.h>
#include <wx/evtloop.h>
#include <wx/icon.h>
#include <wx/listctrl.h>
#include <wx/log.h>
#include <wx/msgdlg.h>
#include <wx/panel.h>
#include <wx/stattext.h>
#include <wx/textdlg.h>

#include <cstdio>
#include <stdexcept>

namespace kestrany {

namespace {

// The window's texts: English and Czech side by side, as the launcher has always shown them.
struct TLauncherTexts {
    const char* Caption = "Kestrany 1.0";
    const char* Arrow = "\u25BA";
    const char* Language = "Language / Jazyk";
    const char* English = "English";
    const char* Czech = "Čeština";
    const char* Player = "Player / Hráč";
    const char* NickColumn = "Nick/Přezdívka";
    const char* MissionColumn = "Mission/Mise";
    const char* Remove = "Remove/Odstranit";
    const char* Add = "Add/Přidat";
    const char* Start = "Start";
    const char* NewPlayerTitle = "New Player/Nový Hráč";
    const char* NickPrompt = "Nick/Přezdívka";
    const char* InvalidNick = "Invalid nick.\nŠpatná přezdívka.";
    const char* ReallyRemove = "Really remove this player?\nOpravdu odstranit tohoto hráče?";
    const char* TableFull = "There is no room for another player: the game keeps 32 players.\n"
                            "Další hráč se nevejde: hra si pamatuje nejvýš 32 hráčů.";
    const char* ChoosePlayer = "Choose a player first.\nNejdřív vyber hráče.";
    // The title of every message box the launcher opens.
    const char* BoxCaption = "Kestrany";
};
// One constant instance, so every handler reads the same texts.
constexpr TLauncherTexts Texts;

// Positions and sizes in the client area, as the background picture was drawn for them.
constexpr int ClientWidth = 402, ClientHeight = 392;
// Together 210 pixels, within the list's width of 233.
constexpr int NickColumnWidth = 130, MissionColumnWidth = 80;
// The face bitmaps, the image list and the face picture box all use this square size.
constexpr int FaceSize = 90;
constexpr int ControlFontPoints = 8;

// A missing picture ends the constructor with an exception naming the file, so the form never
// shows with blanks.
wxBitmap LoadPicture(const std::string& relative) {
    wxLogNull quiet; // the error below names the file; no second, generic dialog
    const std::string path = DataFile(relative);
    wxBitmap picture;
    if (!picture.LoadFile(wxString::FromUTF8(path), wxBITMAP_TYPE_BMP))
        throw std::runtime_error("Cannot load the launcher picture " + path);
    return picture;
}

// The main Enter and the keypad Enter both count as Enter.
bool IsEnterKey(int code) {
    return code == WXK_RETURN || code == WXK_NUMPAD_ENTER;
}

} // namespace

TFormGame::TFormGame(TLauncherModel& model, const TGameRun& run, TSettings& settings)
    : wxDialog(nullptr, wxID_ANY, ToWxString(Texts.Caption), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxSYSTEM_MENU),
      Model(model), Game(run), Settings(settings) {
    // The pictures come first because CreateControls uses StartPicture, and the face list must
    // exist before any row is selected.
    LoadPictures();
    CreateControls();
    FillProfileList();
    BindEvents();
    SetClientSize(ClientWidth, ClientHeight);
    Centre();
}

TFormGame::~TFormGame() = default;

void TFormGame::LoadPictures() {
    Background = LoadPicture("resources/background.bmp");
    StartPicture = LoadPicture("resources/start.bmp");
    // The image list index is the face number: RefreshSelected looks the bitmap up by
    // profile.Face.
    ImageListFaces = std::make_unique<wxImageList>(FaceSize, FaceSize, false, PlayerFaceCount);
    for (int face = 0; face < PlayerFaceCount; ++face) {
        // at throws when CharacterTable has fewer entries than PlayerFaceCount.
        const std::string name(CharacterTable.at(face).Face);
        ImageListFaces->Add(LoadPicture("resources/" + name + ".bmp"));
    }
    wxIcon icon;
    icon.CopyFromBitmap(LoadPicture("resources/icon.bmp"));
    SetIcon(icon);
}

void TFormGame::CreateControls() {
    Panel = new wxPanel(this, wxID_ANY, wxPoint(0, 0), wxSize(ClientWidth, ClientHeight));
    // The paint handler below draws the whole background, so no separate erase is needed.
    Panel->SetBackgroundStyle(wxBG_STYLE_PAINT);
    // the layout was drawn for a small dialog font: "Remove/Odstranit" must fit 105 pixels
    Panel->SetFont(wxFont(wxFontInfo(ControlFontPoints)));
    Panel->Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(Panel);
        dc.DrawBitmap(Background, 0, 0);
    });

    // Labels are bold and white so they show over the background picture.
    const auto label = [this](const char* text, int left, int top) {
        auto* control = new wxStaticText(Panel, wxID_ANY, ToWxString(text), wxPoint(left, top));
        control->SetForegroundColour(*wxWHITE);
        control->SetFont(control->GetFont().Bold());
    };
    label(Texts.Arrow, 16, 141); // LabelLanguageArrow
    label(Texts.Language, 32, 144);
    label(Texts.Arrow, 16, 173); // LabelPlayerArrow
    label(Texts.Player, 32, 176);

    const wxString languages[] = {ToWxString(Texts.English), ToWxString(Texts.Czech)};
    ComboBoxLanguage =
        new wxChoice(Panel, wxID_ANY, wxPoint(304, 140), wxSize(89, -1), 2, languages);
    // Any stored language other than 1 shows as English.
    ComboBoxLanguage->SetSelection(Settings.Language == 1 ? 1 : 0);

    // wxLC_EDIT_LABELS lets F2 or a click edit a nick in place, which the begin and end edit
    // handlers follow.
    ListViewPlayer =
        new wxListCtrl(Panel, wxID_ANY, wxPoint(160, 176), wxSize(233, 129),
                       wxLC_REPORT | wxLC_EDIT_LABELS | wxLC_SINGLE_SEL | wxBORDER_SUNKEN);
    ListViewPlayer->InsertColumn(0, ToWxString(Texts.NickColumn), wxLIST_FORMAT_LEFT,
                                 NickColumnWidth);
    ListViewPlayer->InsertColumn(1, ToWxString(Texts.MissionColumn), wxLIST_FORMAT_LEFT,
                                 MissionColumnWidth);

    ImageFace = new TPictureBox(Panel, wxPoint(32, 216), wxSize(FaceSize, FaceSize));
    // Hidden until a profile is selected, as are the face and Remove buttons disabled below.
    ImageFace->Hide();
    ButtonFacePrevious = new wxButton(Panel, wxID_ANY, "<", wxPoint(31, 312), wxSize(35, 25));
    ButtonFaceNext = new wxButton(Panel, wxID_ANY, ">", wxPoint(89, 312), wxSize(35, 25));
    ButtonPlayerRemove =
        new wxButton(Panel, wxID_ANY, ToWxString(Texts.Remove), wxPoint(160, 312), wxSize(105, 25));
    ButtonPlayerAdd =
        new wxButton(Panel, wxID_ANY, ToWxString(Texts.Add), wxPoint(304, 312), wxSize(89, 25));
    for (wxButton* button : {ButtonFacePrevious, ButtonFaceNext, ButtonPlayerRemove})
        button->Disable();

    ImageStart = new TPictureBox(Panel, wxPoint(1, 359), wxSize(401, 33));
    ImageStart->SetPicture(StartPicture);
    // A click on the start picture does the same as Enter or the Start button.
    ImageStart->SetClickAction([this] { OnStart(); });
    // below the client area, never seen: as the default button it stands for Enter
    ButtonStart =
        new wxButton(Panel, wxID_ANY, ToWxString(Texts.Start), wxPoint(16, 400), wxSize(75, 25));
    ButtonStart->SetDefault();
}

void TFormGame::FillProfileList() {
    // List row i shows model profile i; later code relies on this order.
    for (int i = 0; i < Model.Count(); ++i) {
        ListViewPlayer->InsertItem(i, wxString::FromUTF8(Model.NickText(i)));
        ListViewPlayer->SetItem(i, 1, wxString::Format("%d", Model.Profile(i).Mission));
    }
}

void TFormGame::BindEvents() {
    // Selecting and deselecting both lead to OnListChange, which reads the current selection from
    // the list instead of trusting the event.
    ListViewPlayer->Bind(wxEVT_LIST_ITEM_SELECTED, [this](wxListEvent&) { OnListChange(); });
    ListViewPlayer->Bind(wxEVT_LIST_ITEM_DESELECTED, [this](wxListEvent&) { OnListChange(); });
    ListViewPlayer->Bind(wxEVT_LIST_BEGIN_LABEL_EDIT, &TFormGame::OnBeginEdit, this);
    ListViewPlayer->Bind(wxEVT_LIST_END_LABEL_EDIT, &TFormGame::OnEdited, this);
    ListViewPlayer->Bind(wxEVT_LIST_KEY_DOWN, &TFormGame::OnListKey, this);
    ButtonFacePrevious->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFacePrevious(); });
    ButtonFaceNext->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnFaceNext(); });
    ButtonPlayerRemove->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnRemove(); });
    ButtonPlayerAdd->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnAdd(); });
    ButtonStart->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { OnStart(); });
    ComboBoxLanguage->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { OnLanguage(); });
    Bind(wxEVT_CHAR_HOOK, &TFormGame::OnCharHook, this);
    Bind(wxEVT_CLOSE_WINDOW, &TFormGame::OnClose, this);
}

// Not ShowModal: hiding a modal dialog ends its loop, and the window hides while the game runs.
int TFormGame::Run() {
    wxGUIEventLoop loop;
    Loop = &loop;
    Show();
    // OnShow is queued so that it runs inside the loop, after the window has appeared.
    CallAfter(&TFormGame::OnShow);
    loop.Run();
    Loop = nullptr;
    return Failed ? 1 : 0;
}

// ---- events ---------------------------------------------------------------------------------

void TFormGame::OnShow() {
    ListViewPlayer->SetFocus();
    if (!Model.ReadProblem().empty()) // over the window, before anything is asked
        Report(Model.ReadProblem(), Texts.BoxCaption);
    // With no profiles the player is asked for a nick at once.
    if (Model.Count() == 0) {
        OnAdd();
        return;
    }
    if (const int row = Model.RestoredSelection(); row >= 0)
        SelectRow(row);
}

void TFormGame::OnListChange() {
    // -1 when no row is selected; Model.Select(-1) then clears the model's selection.
    const long row = ListViewPlayer->GetNextItem(-1, wxLIST_NEXT_ALL, wxLIST_STATE_SELECTED);
    Model.Select(static_cast<int>(row));
    if (row >= 0) {
        RefreshSelected();
        ButtonPlayerRemove->Enable();
        return;
    }
    // With nothing selected there is no face to change and nothing to remove.
    ButtonFaceNext->Disable();
    ButtonFacePrevious->Disable();
    ButtonPlayerRemove->Disable();
    ImageFace->Hide();
    KeepKeyboardFocus();
}

void TFormGame::OnFacePrevious() {
    Model.FacePrevious();
    RefreshSelected();
}

void TFormGame::OnFaceNext() {
    Model.FaceNext();
    RefreshSelected();
}

void TFormGame::OnAdd() {
    if (!Model.CanAdd()) {
        Inform(Texts.TableFull);
        return;
    }
    wxTextEntryDialog box(this, ToWxString(Texts.NickPrompt), ToWxString(Texts.NewPlayerTitle));
    // a cancelled box is an empty nick, refused like any other invalid one
    const wxString nick = box.ShowModal() == wxID_OK ? box.GetValue() : wxString();
    TAddResult result = TAddResult::InvalidNick;
    std::string saveProblem;
    try {
        result = Model.Add(nick.utf8_string());
    } catch (const EFileWriteError& error) {
        // An EFileWriteError means the profile was added but not saved.
        result = TAddResult::Added; // held, and written by the next save
        saveProblem = error.what();
    }
    if (result == TAddResult::InvalidNick) {
        Inform(Texts.InvalidNick);
        return;
    }
    // The new profile is appended as the last row. The row starts empty because SelectRow leads to
    // RefreshSelected, which fills in the caption and mission from the model.
    const int row = Model.Count() - 1;
    ListViewPlayer->InsertItem(row, wxEmptyString);
    ListViewPlayer->SetItem(row, 1, wxEmptyString);
    SelectRow(row);
    if (!saveProblem.empty())
        ShowError(saveProblem);
}

void TFormGame::OnRemove() {
    wxMessageDialog ask(this, ToWxString(Texts.ReallyRemove), ToWxString(Texts.BoxCaption),
                        wxOK | wxCANCEL | wxICON_QUESTION);
    ask.SetOKCancelLabels(wxID_YES, wxID_CANCEL);
    // CanRemove is checked again after the dialog, since the question may be answered later than
    // it was asked.
    if (ask.ShowModal() != wxID_OK || !Model.CanRemove())
        return;
    // The row is read before RemoveSelected, so the list deletes the same row the model removed.
    const int row = Model.Selected();
    Model.RemoveSelected();
    ListViewPlayer->DeleteItem(row);
    // Brings the model, the buttons and the face in line with whatever the list now selects.
    OnListChange();
}

void TFormGame::OnBeginEdit(wxListEvent&) {
    Editing = true;
}

void TFormGame::OnEdited(wxListEvent& event) {
    Editing = false;
    if (event.IsEditCancelled())
        return;
    const int row = static_cast<int>(event.GetIndex());
    if (!Model.Rename(row, event.GetLabel().utf8_string())) {
        // The message box is queued until the in-place editor has closed.
        event.Veto(); // the old nick stays as the caption
        CallAfter([this] { Inform(Texts.InvalidNick); });
        return;
    }
    // The caption is refreshed later with the model's text for the nick, replacing what was typed.
    CallAfter([this] {
        if (Model.Selected() >= 0)
            RefreshSelected();
    });
}

void TFormGame::OnListKey(wxListEvent& event) {
    // Delete asks before removing, and F2 edits the selected nick; every other key goes on to the
    // list.
    if (event.GetKeyCode() == WXK_DELETE && Model.CanRemove()) {
        OnRemove();
        return;
    }
    if (event.GetKeyCode() == WXK_F2 && Model.Selected() >= 0) {
        ListViewPlayer->EditLabel(Model.Selected());
        return;
    }
    event.Skip();
}

// The form sees keys before its controls: Enter starts and Escape closes from anywhere, except
// while a nick is edited in place, where they finish or cancel the edit.
void TFormGame::OnCharHook(wxKeyEvent& event) {
    if (Editing) {
        event.Skip();
        return;
    }
    if (IsEnterKey(event.GetKeyCode())) {
        OnStart();
        return;
    }
    if (event.GetKeyCode() == WXK_ESCAPE) {
        Close();
        return;
    }
    event.Skip();
}

void TFormGame::OnLanguage() {
    // Only the settings object changes here; nothing is written to disk at this point.
    Settings.Language = ComboBoxLanguage->GetSelection() == 1 ? 1 : 0;
}

void TFormGame::OnStart() {
    // Enter and a click can both arrive; only the first one starts the game.
    if (Starting)
        return;
    if (!Model.CanStart()) {
        Inform(Texts.ChoosePlayer);
        return;
    }
    // choices made here (face, selection) are on disk before the game can crash
    if (!TrySave())
        return;
    Starting = true;
    Hide();
    // false: yielding while another yield runs is not reported as an error.
    wxTheApp->SafeYield(nullptr, false); // let the hiding reach the X server
    // the game's window could cover a message box, so the game's reports go to stderr only
    const TReportHandler launcherReports = SetReportHandler({});
    try {
        Model.Play(Game);
    } catch (const std::exception& error) {
        // Failed makes OnClose skip its save and makes Run return 1.
        Failed = true;
        ShowError(error.what());
    }
    SetReportHandler(launcherReports);
    // Close goes through OnClose, which saves the progress the game made.
    Close();
}

void TFormGame::OnClose(wxCloseEvent&) {
    // A failed save at close also sets the exit status to 1.
    if (!Failed && !TrySave())
        Failed = true;
    Hide();
    // Loop is null outside Run; Exit ends loop.Run, and Run returns.
    if (Loop)
        Loop->Exit();
}

// ---- helpers --------------------------------------------------------------------------------

void TFormGame::RefreshSelected() {
    // The caller must make sure that a profile is selected; the row used is the profile's Slot.
    const TProfileRecord& profile = Model.Profile(Model.Selected());
    const long row = profile.Slot;
    ListViewPlayer->SetItemText(row, wxString::FromUTF8(Model.NickText(Model.Selected())));
    ListViewPlayer->SetItem(row, 1, wxString::Format("%d", profile.Mission));
    ButtonFaceNext->Enable(Model.CanFaceNext());
    ButtonFacePrevious->Enable(Model.CanFacePrevious());
    ImageFace->SetPicture(ImageListFaces->GetBitmap(profile.Face));
    ImageFace->Show();
    KeepKeyboardFocus();
}

// A button disabled while it has the focus (">" at the last face) would swallow every key,
// Enter and Escape included; the list takes the focus over.
void TFormGame::KeepKeyboardFocus() {
    const wxWindow* focus = FindFocus();
    // A window that has no focus, or a disabled one, hands the focus to the list.
    if (!focus || !focus->IsEnabled())
        ListViewPlayer->SetFocus();
}

void TFormGame::SelectRow(int row) {
    ListViewPlayer->SetItemState(row, wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED,
                                 wxLIST_STATE_SELECTED | wxLIST_STATE_FOCUSED);
    ListViewPlayer->EnsureVisible(row);
    // OnListChange is called directly, so the model and the buttons follow the new row at once.
    OnListChange();
}

void TFormGame::Inform(const std::string& text) {
    ShowMessageBox(text, Texts.BoxCaption, wxOK | wxICON_INFORMATION, this);
}

void TFormGame::ShowError(const std::string& text) {
    std::fprintf(stderr, "kestrany: %s\n", text.c_str());
    // Once the window is hidden, as during and after the game, the box opens without a parent so
    // that it can still be seen.
    ShowMessageBox(text, Texts.BoxCaption, wxOK | wxICON_ERROR, IsShown() ? this : nullptr);
}

// Only write errors are caught; any other exception passes on to the caller.
bool TFormGame::TrySave() {
    try {
        Model.Save();
        return true;
    } catch (const EFileWriteError& error) {
        ShowError(error.what());
        return false;
    }
}

} // namespace kestrany
