#include "game/menu/MenuImprovedEngine.h"

namespace kestrany {

void TMenuImprovedEngine::AddPage(TMenuScreen screen, std::unique_ptr<TMenuPage> page) {
    Pages[screen] = std::move(page);
}

void TMenuImprovedEngine::Show(TMenuScreen screen) {
    Screen = Pages.contains(screen) ? screen : TMenuScreen::None;
    if (const int order = MusicOrderOf(screen); order != NoMusicChange && PlayMusic) {
        PlayMusic(order);
    }
}

TMenuPage* TMenuImprovedEngine::OpenPage() const {
    const auto page = Pages.find(Screen);
    return page == Pages.end() ? nullptr : page->second.get();
}

void TMenuImprovedEngine::HandleKeys(const TKeyHistory& keys) {
    if (TMenuPage* page = OpenPage()) {
        page->HandleKeys(keys);
    }
}

void TMenuImprovedEngine::Draw() {
    if (TMenuPage* page = OpenPage()) {
        page->Draw();
    }
}

} // namespace kestrany
