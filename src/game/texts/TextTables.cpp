/*
 * Accessors over the constant text tables, each turning its index into a size_t and reading
 * through std::array::at, so a wrong index throws std::out_of_range instead of reading past the
 * table. A negative index wraps to a huge size_t and throws the same way.
 */
#include "game/texts/TextTables.h"

#include <cstddef>

namespace kestrany {

const TMissionRec& MissionOf(int mission) {
    return MissionTable.at(static_cast<std::size_t>(mission));
}

std::string_view MissionTitle(int mission, int language) {
    return MissionOf(mission).Title[language];
}

std::string_view MissionBriefing(int mission, int language) {
    return MissionOf(mission).Briefing[language];
}

const TLanguageString& InterfaceText(TInterfaceText text) {
    return InterfaceTexts.at(static_cast<std::size_t>(text)).Text;
}

const TLanguageString& MessageText(TMessage message) {
    return MessageTexts.at(static_cast<std::size_t>(message)).Text;
}

const TLanguageString& FlyerExclamation(int index) {
    return FlyerExclamations.at(static_cast<std::size_t>(index));
}

const TLanguageString& BonusFact(int index) {
    return BonusFacts.at(static_cast<std::size_t>(index));
}

// Pages are counted from 1: page 1 reads Intro[0], and page 0 wraps to a huge index and throws.
const TLanguageString& IntroStoryPage(int page, int kind) {
    return StoryTable.at(static_cast<std::size_t>(kind))
        .Intro.at(static_cast<std::size_t>(page - 1));
}

const TLanguageString& OutroStoryPage(int page, int kind) {
    return StoryTable.at(static_cast<std::size_t>(kind))
        .Outro.at(static_cast<std::size_t>(page - 1));
}

} // namespace kestrany
