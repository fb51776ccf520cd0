#include "launcher/Launcher.h"

#include "engine/Report.h"
#include "engine/Settings.h"
#include "launcher/FormGame.h"
#include "launcher/MessageBox.h"

#include <wx/app.h>
#include <wx/init.h>
#include <wx/msgdlg.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace kestrany {

namespace {

constexpr const char* BoxCaption = "Kestrany";

// The command line belongs to the game; the toolkit is given none to parse.
class TLauncherApp : public wxApp {
public:
    bool OnInit() override { return true; }
};

// The window toolkit for the launcher's lifetime.
class TToolkit {
public:
    TToolkit() {
        // GTK and GLFW must share one X display; GLFW speaks X11 only, so GTK does too.
        setenv("GDK_BACKEND", "x11", 1);
        wxApp::SetInstance(new TLauncherApp);
        if (!wxEntryStart(ArgumentCount, Arguments))
            throw std::runtime_error("The launcher window cannot open: there is no X display "
                                     "(is DISPLAY set?). --play NICK starts the game without it.");
    }
    ~TToolkit() { wxEntryCleanup(); }
    TToolkit(const TToolkit&) = delete;
    TToolkit& operator=(const TToolkit&) = delete;

private:
    static inline char ProgramName[] = "kestrany";
    static inline char* Arguments[] = {ProgramName, nullptr};
    static inline int ArgumentCount = 1;
};

// Loader messages become dialogs while the launcher runs, and only go to stderr again after.
class TReportDialogs {
public:
    TReportDialogs()
        : Previous(SetReportHandler([](const std::string& text, const std::string& caption) {
              wxWindow* launcher = wxTheApp->GetTopWindow();
              const bool shown = launcher && launcher->IsShown();
              ShowMessageBox(text, caption, wxOK | wxICON_WARNING, shown ? launcher : nullptr);
          })) {}
    ~TReportDialogs() { SetReportHandler(std::move(Previous)); }
    TReportDialogs(const TReportDialogs&) = delete;
    TReportDialogs& operator=(const TReportDialogs&) = delete;

private:
    TReportHandler Previous;
};

} // namespace

int RunLauncher(const std::string& profilePath, const TGameRun& run) {
    if (!Config)
        throw std::logic_error("the launcher needs the settings");
    TToolkit toolkit;
    TReportDialogs reports;
    try {
        TLauncherModel model(profilePath);
        TFormGame form(model, run, *Config);
        return form.Run();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrany: %s\n", error.what());
        ShowMessageBox(error.what(), BoxCaption, wxOK | wxICON_ERROR);
        return 1;
    }
}

} // namespace kestrany
