#include "launcher/LauncherModel.h"

#include "launcher/AtomicFile.h"

#include "engine/TextEncoding.h"
#include "game/GameTables.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

namespace kestrany {

TLauncherModel::TLauncherModel(std::string profilePath) : Path(std::move(profilePath)) {
    TProfileReadResult read = ReadProfileFile(Path);
    Table = std::move(read.Table);
    Problem = std::move(read.Problem);
    MaySave = read.MaySave;
    AddSaveLocationProblem();
    RenumberSlots();
}

// Found before anything is played: the table keeps every change in memory and the save is
// tried again after each game and when the window closes.
void TLauncherModel::AddSaveLocationProblem() {
    const std::string problem = MaySave ? ProblemWritingFile(Path) : "";
    if (problem.empty())
        return;
    Problem += (Problem.empty() ? "" : " ") + problem +
               " You can play: your progress is kept while the launcher is open and saved when "
               "the problem is put right.";
}

// A list row is found by its profile's slot, so slot and table index must agree even when a
// file written elsewhere let them drift apart.
void TLauncherModel::RenumberSlots() {
    for (int i = 0; i < Table.Count(); ++i)
        Table.At(i).Slot = i;
}

const TProfileRecord& TLauncherModel::Profile(int index) const {
    return Table.Records().at(index);
}

std::string TLauncherModel::NickText(int index) const {
    return Cp1250ToUtf8(Profile(index).Nick);
}

int TLauncherModel::RestoredSelection() const {
    const auto& records = Table.Records();
    const auto flagged = std::find_if(records.begin(), records.end(),
                                      [](const TProfileRecord& r) { return r.Selected; });
    return flagged == records.end() ? -1 : static_cast<int>(flagged - records.begin());
}

void TLauncherModel::Select(int index) {
    if (index < -1 || index >= Table.Count())
        throw std::out_of_range("no profile " + std::to_string(index));
    SelectedIndex = index;
    if (index < 0)
        return;
    for (int i = 0; i < Table.Count(); ++i)
        Table.At(i).Selected = i == index;
}

// The file is written with the new profile in it and selected, so a crash in the first game
// does not lose the player who was just added.
TAddResult TLauncherModel::Add(const std::string& nickUtf8) {
    if (!CanAdd())
        return TAddResult::TableFull;
    const std::optional<std::string> nick = ValidNick(nickUtf8);
    if (!nick)
        return TAddResult::InvalidNick;
    Table.Add(TProfileRecord::New(Table.Count(), *nick));
    Select(Table.Count() - 1);
    Save();
    return TAddResult::Added;
}

void TLauncherModel::RemoveSelected() {
    if (!CanRemove())
        return;
    TProfileTable rest;
    for (int i = 0; i < Table.Count(); ++i)
        if (i != SelectedIndex)
            rest.Add(Table.Records()[i]);
    Table = std::move(rest);
    RenumberSlots();
    SelectedIndex = -1;
}

bool TLauncherModel::Rename(int index, const std::string& nickUtf8) {
    const std::optional<std::string> nick = ValidNick(nickUtf8);
    if (!nick)
        return false;
    Table.At(index).Nick = *nick;
    return true;
}

int TLauncherModel::Face() const {
    return SelectedIndex < 0 ? -1 : Profile(SelectedIndex).Face;
}

bool TLauncherModel::CanFacePrevious() const {
    return SelectedIndex >= 0 && Face() > 0;
}

bool TLauncherModel::CanFaceNext() const {
    return SelectedIndex >= 0 && Face() < PlayerFaceCount - 1;
}

void TLauncherModel::FacePrevious() {
    if (CanFacePrevious())
        --Table.At(SelectedIndex).Face;
}

void TLauncherModel::FaceNext() {
    if (CanFaceNext())
        ++Table.At(SelectedIndex).Face;
}

void TLauncherModel::Play(const TGameRun& run) {
    if (!CanStart())
        throw std::logic_error("a game needs a selected profile");
    const int player = SelectedIndex;
    const TProgressStore store = [this, player](const TPlayerData& progress) {
        if (MaySave) // a file that could not be read is not replaced mid-game either
            StoreProgress(Path, Table, player, progress);
    };
    run(Profile(player), store).CopyProgressTo(Table.At(player));
    Save();
}

void TLauncherModel::Save() const {
    if (!MaySave)
        throw EFileWriteError("The profile file " + Path +
                              " could not be read when the "
                              "launcher started, so it is not replaced.");
    WriteProfileFile(Path, Table);
}

std::optional<std::string> TLauncherModel::ValidNick(const std::string& nickUtf8) {
    std::string nick = Utf8ToCp1250(nickUtf8);
    const bool storable = Cp1250ToUtf8(nick) == nickUtf8; // nothing turned into '?'
    const bool printable = std::none_of(nick.begin(), nick.end(), [](char c) {
        return static_cast<unsigned char>(c) < 0x20 || c == 0x7F;
    });
    const bool lengthOk = !nick.empty() && nick.size() <= NickMaxValidLength;
    if (!storable || !printable || !lengthOk)
        return std::nullopt;
    return nick;
}

} // namespace kestrany
