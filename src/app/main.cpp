// Program entry: reads the command line, finds the data and opens the launcher, which runs one
// game for the chosen player. --play NICK starts the game at once for that player instead, with
// the profile from the profile file (created if missing). Uncaught errors end the program with
// their message on stderr and a non-zero exit status.
#include "app/CommandLine.h"
#include "app/InputScript.h"
#include "app/ProcessObjects.h"
#include "engine/DataPath.h"
#include "engine/FrameStats.h"
#include "engine/Random.h"
#include "engine/Report.h"
#include "engine/Screenshot.h"
#include "engine/TextEncoding.h"
#include "game/GameEngine.h"
#include "game/PlayerData.h"
#include "game/autopilot/GameAutopilot.h"
#include "launcher/AtomicFile.h"
#include "launcher/Launcher.h"
#include "launcher/ProfileFile.h"
#include "world/Car.h"

#include <cstdio>
#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kestrany {
namespace {

constexpr int WindowWidth = 640, WindowHeight = 480, ColorDepth = 32;

// Feeds a game the script's keys and quits, writes its screenshots, stops it after --frames
// and measures the loop turns for --stats.
class TRunControl {
public:
    TRunControl(TGameEngine& game, const TCommandLine& line, std::optional<TInputScript> script)
        : Game(game), Script(std::move(script)), FrameLimit(line.Frames) {
        Game.BeforeTurn = [this](std::uint32_t frame) { BeforeTurn(frame); };
        Game.BeforeSwap = [this] { WritePendingShots(); };
    }

    const TFrameStats& Stats() const { return Times; }

    // --autopilot: the car's controller from now on; --goto ends the run once the car stands
    // at its point.
    void DriveWith(std::unique_ptr<TAutopilot> autopilot, bool endOnArrival) {
        Autopilot = autopilot.get();
        EndOnArrival = endOnArrival;
        Game.CarControl = std::move(autopilot);
    }

    // The autopilot's last word for the run's output.
    std::string AutopilotReport() const {
        return Autopilot ? Autopilot->Describe() + " after " + std::to_string(Game.FrameCounter) +
                               " frames"
                         : std::string();
    }

private:
    void BeforeTurn(std::uint32_t frame) {
        const double now = Game.Window().Clock();
        if (LastTurn) {
            Times.Add((now - *LastTurn) * 1000.0);
        }
        LastTurn = now;
        const bool scriptQuits = Script && Script->QuitsAt(frame);
        if (scriptQuits || (FrameLimit && frame >= *FrameLimit) || StandsAtGoal()) {
            Game.SetGameState(gsQuit);
            return;
        }
        if (Script) {
            Game.Keyboard.SetScripted(Script->KeysAt(frame));
            PendingShots = Script->ShotsAt(frame);
        }
    }

    bool StandsAtGoal() const {
        constexpr float Standing = 0.05f;
        return EndOnArrival && Autopilot->State() == TAutopilot::TState::Arrived && Game.Car &&
               Game.Car->GetSpeed() < Standing;
    }

    void WritePendingShots() {
        if (PendingShots.empty()) {
            return;
        }
        const TRgbImage picture =
            Resized(ReadBackBuffer(Game.Window().Viewport()), Game.Width, Game.Height);
        for (const std::string& file : PendingShots) {
            WritePng(file, picture);
        }
        PendingShots.clear();
    }

    TGameEngine& Game;
    std::optional<TInputScript> Script;
    std::optional<std::uint32_t> FrameLimit;
    std::vector<std::string> PendingShots;
    std::optional<double> LastTurn;
    TFrameStats Times;
    TAutopilot* Autopilot = nullptr; // owned by the game as its car controller
    bool EndOnArrival = false;
};

// Found at start, not after the game: the player learns before playing that the progress
// cannot be kept, and has the game's length to put it right before the save is tried again.
void WarnWhenProgressCannotBeSaved(const std::string& profilePath,
                                   const TProfileReadResult& profiles) {
    if (!profiles.MaySave) {
        return; // the read problem already said why
    }
    const std::string problem = ProblemWritingFile(profilePath);
    if (!problem.empty()) {
        Report(problem + " You can play: your progress is kept while the game runs and saved "
                         "when it ends, if this is put right by then.",
               "Kestrany");
    }
}

std::string ProgressText(const TPlayerData& player) {
    return "mission " + std::to_string(player.Mission) + ", score " + std::to_string(player.Score);
}

// The second try: the progress was held in memory for the whole game. False when it could
// not be saved; the player is then told what the progress was.
bool SaveAtEnd(const std::string& profilePath, TProfileReadResult& profiles, int player,
               const TPlayerData& progress) {
    if (!profiles.MaySave) {
        Report("Your progress (" + ProgressText(progress) + ") was not saved: the profile " +
                   "file could not be read at start, and saving would replace it.",
               "Kestrany");
        return false;
    }
    try {
        SaveProgress(profilePath, profiles.Table, player, progress);
        return true;
    } catch (const EFileWriteError& error) {
        Report(std::string(error.what()) + " Your progress (" + ProgressText(progress) +
                   ") could not be saved.",
               "Kestrany");
        return false;
    }
}

// One game for `chosen`, run to its end, storing progress through `store` at every mission
// accomplished; the player's state as the game left it.
TPlayerData PlayGame(const TCommandLine& line, std::optional<TInputScript> script,
                     const TProfileRecord& chosen, const TProgressStore& store) {
    TProfileRecord profile = chosen;
    if (line.Mission) {
        profile.Mission = std::uint8_t(*line.Mission);
    }
    TGameEngine game(WindowWidth, WindowHeight, ColorDepth, !line.Windowed, profile,
                     TWindowOptions{line.Hidden, line.Uncapped});
    TRunControl control(game, line, std::move(script));
    game.ChosenCarModel = line.CarModel;
    game.SaveProgress = store;
    if (line.Autopilot && !game.ChosenCarModel) { // the autopilot drives at once, no briefing
        game.ChosenCarModel = game.Player->Car;
    }
    if (line.Mission || line.CarModel || line.Autopilot) { // straight into the city
        game.SetGameState(gsStartGame);
    }
    if (line.Autopilot) {
        std::optional<TGroundPoint> point;
        if (line.Goto) {
            point = TGroundPoint{line.Goto->first, line.Goto->second};
        }
        control.DriveWith(MakeGameAutopilot(game, MakeRunGoals(game, point)), point.has_value());
    }
    game.Run();
    if (line.Autopilot) {
        std::printf("%s\n", control.AutopilotReport().c_str());
    }
    if (line.Stats) {
        std::printf("%s\n", FormatFrameSummary(control.Stats().Summary()).c_str());
    }
    return *game.Player;
}

int RunGame(const TCommandLine& line, const std::string& programPath) {
    if (line.Help) {
        std::fputs(UsageText(programPath).c_str(), stdout);
        return 0;
    }
    if (line.Version) {
        std::puts("Kestrany " KESTRANY_VERSION);
        return 0;
    }
    SetDataRoot(FindDataRoot(line.DataRoot, programPath));
    if (line.Seed) {
        RandomSeed(*line.Seed);
    } else {
        Randomize();
    }
    std::optional<TInputScript> script;
    if (!line.ScriptFile.empty()) {
        script.emplace(LoadInputScript(line.ScriptFile));
    }
    TProcessObjects process(line.NoSound);
    const std::string profilePath = ProfileFilePath();
    const TGameRun play = [&](const TProfileRecord& profile, const TProgressStore& store) {
        return PlayGame(line, std::move(script), profile, store);
    };
    if (!line.PlayNick) {
        return RunLauncher(profilePath, play);
    }
    TProfileReadResult profiles = ReadProfileFile(profilePath);
    if (!profiles.Problem.empty()) {
        Report(profiles.Problem, "Kestrany");
    }
    WarnWhenProgressCannotBeSaved(profilePath, profiles);
    const int player = TakeProfile(profiles.Table, Utf8ToCp1250(*line.PlayNick));
    const TProgressStore store = [&](const TPlayerData& progress) {
        if (profiles.MaySave) { // a file that could not be read is not replaced mid-game either
            StoreProgress(profilePath, profiles.Table, player, progress);
        }
    };
    const TPlayerData progress = play(profiles.Table.Records()[player], store);
    return SaveAtEnd(profilePath, profiles, player, progress) ? 0 : 1;
}

} // namespace
} // namespace kestrany

int main(int argc, char** argv) {
    const std::string program = argc > 0 ? argv[0] : "kestrany";
    try {
        return kestrany::RunGame(kestrany::ParseCommandLine(argc, argv), program);
    } catch (const kestrany::ECommandLineError& error) {
        std::fprintf(stderr, "kestrany: %s\n\n%s", error.what(),
                     kestrany::UsageText(program).c_str());
        return 2;
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kestrany: %s\n", error.what());
        return 1;
    }
}
