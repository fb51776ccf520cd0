// The text tables against what the screens and the rules need: every row in its place and in
// both languages, every character drawable with the game's fonts, every briefing and story page
// inside its box when wrapped the way the game wraps it, and the briefings telling the player the
// numbers the mission rules enforce.
#include "game/texts/TextTables.h"

#include "TextBoxes.h"

#include "engine/GLFont.h"
#include "engine/TextEncoding.h"
#include "game/MissionSetup.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <string>
#include <vector>

namespace kestrany {
namespace {

using texttest::BoxProblems;
using texttest::BriefingBox;
using texttest::FontWidths;
using texttest::StoryBox;

// One text of some table, named for the failure messages.
struct TNamedText {
    std::string Name;
    TLanguageString Text;
};

std::vector<TNamedText> EveryText() {
    std::vector<TNamedText> texts;
    for (const TMissionRec& mission : MissionTable) {
        const std::string name = "mission " + std::to_string(mission.Number);
        texts.push_back({name + " title", mission.Title});
        texts.push_back({name + " briefing", mission.Briefing});
    }
    for (const TInterfaceTextRec& row : InterfaceTexts)
        texts.push_back({"interface text " + std::to_string(row.Id), row.Text});
    for (const TMessageRec& row : MessageTexts)
        texts.push_back({"message " + std::to_string(row.Id), row.Text});
    for (int i = 0; i < FlyerExclamationCount; ++i)
        texts.push_back({"flyer exclamation " + std::to_string(i), FlyerExclamation(i)});
    for (int i = 0; i < BonusFactCount; ++i)
        texts.push_back({"bonus fact " + std::to_string(i), BonusFact(i)});
    for (const TStoryRec& story : StoryTable) {
        const std::string kind = " of kind " + std::to_string(story.Kind);
        for (int page = 1; page <= IntroPageCount; ++page)
            texts.push_back(
                {"intro page " + std::to_string(page) + kind, IntroStoryPage(page, story.Kind)});
        for (int page = 1; page <= OutroPageCount; ++page)
            texts.push_back(
                {"outro page " + std::to_string(page) + kind, OutroStoryPage(page, story.Kind)});
    }
    return texts;
}

// The two rows the game leaves empty on purpose: the pair before "English" and the briefing of
// the placeholder mission 0.
bool EmptyByDesign(const std::string& name) {
    return name == "interface text 0" || name == "mission 0 briefing";
}

TEST(TextTablesTest, RowsStandWhereTheirReadersLookForThem) {
    for (std::size_t i = 0; i < MissionTable.size(); ++i)
        EXPECT_EQ(MissionTable[i].Number, static_cast<int>(i));
    for (std::size_t i = 0; i < InterfaceTexts.size(); ++i)
        EXPECT_EQ(InterfaceTexts[i].Id, static_cast<int>(i));
    for (std::size_t i = 0; i < MessageTexts.size(); ++i)
        EXPECT_EQ(MessageTexts[i].Id, static_cast<int>(i));
    for (std::size_t i = 0; i < StoryTable.size(); ++i)
        EXPECT_EQ(StoryTable[i].Kind, static_cast<int>(i));
}

TEST(TextTablesTest, EveryTextExistsInBothLanguages) {
    for (const TNamedText& text : EveryText()) {
        SCOPED_TRACE(text.Name);
        const bool empty = EmptyByDesign(text.Name);
        for (int language = 0; language < LanguageCount; ++language)
            EXPECT_EQ(text.Text[language].empty(), empty) << "language " << language;
    }
}

// A double blank gives an empty line when wrapped, a blank at either end a ragged first or last
// line; the two texts that end with a blank do so by design.
TEST(TextTablesTest, TextsHaveNoStrayBlanks) {
    const std::vector<std::string_view> endWithBlank = {"Use left/right arrow to change values ",
                                                        "Použij šipky vlevo/vpravo ke změně "
                                                        "hodnoty ",
                                                        "Kestrany special "};
    for (const TNamedText& text : EveryText()) {
        SCOPED_TRACE(text.Name);
        for (std::string_view t : text.Text.Texts) {
            if (t.empty())
                continue;
            EXPECT_EQ(t.find("  "), std::string_view::npos) << t;
            EXPECT_NE(t.front(), ' ') << t;
            const bool blankByDesign =
                std::find(endWithBlank.begin(), endWithBlank.end(), t) != endWithBlank.end();
            EXPECT_EQ(t.back() == ' ', blankByDesign) << t;
        }
    }
}

// Every character must exist in the code page the fonts are indexed by, and have a glyph with a
// width in both fonts (the menus draw with one, the briefings and stories with the other).
TEST(TextTablesTest, EveryCharacterIsDrawnByBothFonts) {
    const TGlyphWidths itemFont = FontWidths("menu_item");
    const TGlyphWidths textFont = FontWidths("menu_text");
    for (const TNamedText& text : EveryText()) {
        SCOPED_TRACE(text.Name);
        for (std::string_view t : text.Text.Texts) {
            EXPECT_EQ(Cp1250ToUtf8(Utf8ToCp1250(t)), t) << "a character outside CP1250";
            for (unsigned char c : ToDrawnText(t)) {
                EXPECT_GT(itemFont[c], 0) << "item font lacks byte " << int(c) << " in " << t;
                EXPECT_GT(textFont[c], 0) << "text font lacks byte " << int(c) << " in " << t;
            }
        }
    }
}

TEST(TextTablesTest, EveryBriefingFitsTheBriefingScreen) {
    const TGlyphWidths widths = FontWidths("menu_text");
    for (const TMissionRec& mission : MissionTable) {
        for (int language = 0; language < LanguageCount; ++language) {
            SCOPED_TRACE("mission " + std::to_string(mission.Number) + " language " +
                         std::to_string(language));
            EXPECT_EQ(BoxProblems(mission.Briefing[language], BriefingBox, widths), "");
        }
    }
}

TEST(TextTablesTest, EveryStoryPageStaysOnThePicture) {
    const TGlyphWidths widths = FontWidths("menu_text");
    for (const TStoryRec& story : StoryTable) {
        for (int language = 0; language < LanguageCount; ++language) {
            for (int page = 1; page <= IntroPageCount; ++page) {
                SCOPED_TRACE("intro page " + std::to_string(page) + " kind " +
                             std::to_string(story.Kind) + " language " + std::to_string(language));
                EXPECT_EQ(BoxProblems(IntroStoryPage(page, story.Kind)[language], StoryBox, widths),
                          "");
            }
            for (int page = 1; page <= OutroPageCount; ++page) {
                SCOPED_TRACE("outro page " + std::to_string(page) + " kind " +
                             std::to_string(story.Kind) + " language " + std::to_string(language));
                EXPECT_EQ(BoxProblems(OutroStoryPage(page, story.Kind)[language], StoryBox, widths),
                          "");
            }
        }
    }
}

// The briefings and story pages open with the words the game has always opened them with.
TEST(TextTablesTest, BriefingsAndStoriesOpenWithTheirFirstWords) {
    const std::array<std::string_view, MissionCount> briefings = {
        "",
        "Welcome to Kestrany. We are urgently",
        "OK, so U R our new",
        "Bloody excellent, U´re hired! Right now",
        "You will drive to the South",
        "The factory on The Beaver’s Island",
        "The ferry to Panama leaves in",
        "Great job, you proving your qualities.",
        "Dis new car is da best",
        "There is a barman competition in",
        "The barmen are going impressivelly fast,",
        "A premiere of Godfather is taking",
        "We need to fill up the",
        "The director is interested in you.",
        "The first task is gonna be",
        "Mr. Director's daughter needs a lift",
        "I'm very much impressed, you will",
        "Pick me up at the factory",
        "The factory in New Kestrany has",
        "Our new advertising campaing is starting",
        "We need to deliver new equipment",
        "We'll drive to North Station, where",
        "Our competing factory have been throwing",
        "Mr. Director was having a party",
        "Take the remaining poisoned food to",
        "The winners of Velmir Game Quiz",
        "You really are a good driver,",
        "Aauch, you've really got me. I'm",
        "This is the special mission for",
    };
    for (int mission = 0; mission < MissionCount; ++mission)
        EXPECT_TRUE(MissionBriefing(mission, 0).starts_with(briefings.at(mission))) << mission;

    // [kind][page]: intro pages 1..4, then outro pages 1..2.
    const std::array<std::array<std::string_view, 6>, CharacterKindCount> stories = {{
        {"The day started off as usual. As", "Papers were full of usual nonsenses. But",
         "On my way to Kestrany I've done", "I pulled car keys out of my",
         "Yes, my dear friends. I made it.", "And this is the end of my"},
        {"The day started very unusually. After yesterday's",
         "A horoscope confirmed to me that the", "The journey was absolutely horrific! Hard seat,",
         "This is so adventurous! The old man", "Well, I don't want to talk big,",
         "It's fabulous, this directoring is, I must"},
        {"I got bored after the morning stories", "Folks are still not at home. In",
         "The trip in a train was quite", "I was so looking forward to the",
         "Nobody really wants to play with me",
         "Dear Grandma, greetings from Kestrany. It's quite"},
        {"The planet Earth is a beautiful place.", "There is a chance for me to",
         "I've spent my time on the way", "A native offered to lend me a",
         "I believe that the Galactic Council will", "Just in case - I am adding"},
    }};
    for (int kind = 0; kind < CharacterKindCount; ++kind) {
        for (int page = 1; page <= IntroPageCount; ++page)
            EXPECT_TRUE(IntroStoryPage(page, kind)[0].starts_with(stories[kind][page - 1]))
                << "intro page " << page << " of kind " << kind;
        for (int page = 1; page <= OutroPageCount; ++page)
            EXPECT_TRUE(
                OutroStoryPage(page, kind)[0].starts_with(stories[kind][IntroPageCount + page - 1]))
                << "outro page " << page << " of kind " << kind;
    }
}

// Hints are one line of the item font at size 16 beside the hint icon (from x 60); mission
// titles one line at size 32 from x 170 on the briefing screen. Neither is wrapped.
TEST(TextTablesTest, HintsAndTitlesFitOnTheirLine) {
    const TGlyphWidths itemFont = FontWidths("menu_item");
    const auto rightEdge = [&](std::string_view utf8, float x, float size) {
        return x + TextWidth(ToDrawnText(utf8), itemFont) * size;
    };
    std::vector<TLanguageString> hints;
    for (const TMessageRec& row : MessageTexts)
        hints.push_back(row.Text);
    hints.insert(hints.end(), FlyerExclamations.begin(), FlyerExclamations.end());
    hints.insert(hints.end(), BonusFacts.begin(), BonusFacts.end());
    for (const TLanguageString& hint : hints)
        for (std::string_view text : hint.Texts)
            EXPECT_LE(rightEdge(text, 60, 16), 640) << text;
    for (const TMissionRec& mission : MissionTable)
        for (std::string_view title : mission.Title.Texts)
            EXPECT_LE(rightEdge(title, 170, 32), 640) << title;
}

// The whole numbers written in a text, in order ("40 seconds" and "13 kontrol" give 40 and 13).
std::vector<int> NumbersIn(std::string_view text) {
    std::vector<int> numbers;
    for (std::size_t i = 0; i < text.size();) {
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) {
            ++i;
            continue;
        }
        int number = 0;
        for (; i < text.size() && std::isdigit(static_cast<unsigned char>(text[i])); ++i)
            number = number * 10 + (text[i] - '0');
        numbers.push_back(number);
    }
    return numbers;
}

// Which of `wanted` (counted with repeats) the text does not state.
std::vector<int> Missing(std::vector<int> wanted, std::string_view text) {
    std::vector<int> stated = NumbersIn(text);
    std::vector<int> missing;
    for (int number : wanted) {
        const auto found = std::find(stated.begin(), stated.end(), number);
        if (found == stated.end())
            missing.push_back(number);
        else
            stated.erase(found);
    }
    return missing;
}

// What the rule of each mission counts, weighs or times, as its briefing must tell the player.
TEST(TextTablesTest, BriefingsStateTheNumbersTheRulesUse) {
    struct Case {
        int Mission;
        std::vector<int> Numbers;
    };
    const std::vector<Case> cases = {
        {2, {13, 40, 20}},     // checkpoints, starting clock, seconds per checkpoint
        {4, {4, 6, 20}},       // Ecuador pallets, Armenia bags, sugar bags
        {5, {2}},              // minutes
        {6, {4}},              // minutes
        {8, {35}},             // pallets of empty bottles at least
        {9, {25, 5}},          // boxes on board, five and a half minutes
        {10, {20, 6}},         // boxes at least, minutes
        {11, {15, 30, 5}},     // boxes per cinema, boxes on board, minutes
        {12, {10, 16, 5, 10}}, // Ecuador, Austria, sugar, cork at least
        {15, {5}},             // minutes
        {17, {12, 30, 20}},    // checkpoints, clock at the pick-up, seconds per checkpoint
        {19, {38, 50}},        // starting clock, seconds per restaurant
        {20, {85}},            // crates
        {22, {10, 60, 50}},    // heaps, starting clock, seconds per heap
        {23, {60, 120}},       // starting clock, seconds added at the pick-up
        {24, {40, 5}},         // barrels, minutes
        {25, {4, 17}},         // passengers, places
    };
    for (const Case& c : cases) {
        for (int language = 0; language < LanguageCount; ++language) {
            EXPECT_EQ(Missing(c.Numbers, MissionBriefing(c.Mission, language)), std::vector<int>{})
                << "mission " << c.Mission << " language " << language << ": "
                << MissionBriefing(c.Mission, language);
        }
    }
}

// A mission that starts with a clock says how long it is: in seconds up to a minute, else in
// whole minutes. Mission 17's clock only limits the way to the pick-up, where it is set anew.
TEST(TextTablesTest, BriefingsStateTheMissionClock) {
    for (const TMissionSetup& setup : MissionSetupTable) {
        if (setup.Clock <= 0 || setup.Mission == 17)
            continue;
        const int stated = setup.Clock <= 60 ? setup.Clock : setup.Clock / 60;
        for (int language = 0; language < LanguageCount; ++language) {
            EXPECT_EQ(Missing({stated}, MissionBriefing(setup.Mission, language)),
                      std::vector<int>{})
                << "mission " << setup.Mission << " language " << language;
        }
    }
}

TEST(TextTablesTest, MissionsAllowTheCarsAndGiversOfTheGame) {
    for (int mission = 1; mission < MissionCount; ++mission) {
        const TMissionRec& row = MissionOf(mission);
        EXPECT_NE(row.Cars, 0u) << "mission " << mission << " allows no car";
        EXPECT_EQ(row.Cars >> CarCount, 0u) << "mission " << mission << " allows a ninth car";
        EXPECT_GE(row.Giver, mgSecretary);
        EXPECT_LE(row.Giver, mgDirector);
    }
    EXPECT_EQ(MissionOf(0).Cars, 0u);
    for (int car = 0; car < CarCount; ++car) {
        EXPECT_TRUE(MissionOf(28).AllowsCar(car)) << car;
        EXPECT_EQ(MissionOf(27).AllowsCar(car), car == 0) << car;
        EXPECT_EQ(MissionOf(1).AllowsCar(car), car == 7) << car;
    }
    EXPECT_FALSE(MissionOf(28).AllowsCar(-1));
    EXPECT_FALSE(MissionOf(28).AllowsCar(CarCount));
    EXPECT_EQ(MissionTitle(28, 0), "Kestrany special ");
    EXPECT_EQ(MissionTitle(28, 1), "Kestrany speciál");
    EXPECT_EQ(CharacterTable.at(FirstGiverRow + MissionOf(2).Giver).Face, "face_predak");
}

TEST(TextTablesTest, TheTwoBrokenCargoMessagesDifferInCzech) {
    const TLanguageString& cocktails = MessageText(msCocktailsBroken);
    const TLanguageString& equipment = MessageText(msEquipmentBroken);
    EXPECT_EQ(cocktails[0], "Cargo is broken!");
    EXPECT_EQ(equipment[0], cocktails[0]);
    EXPECT_NE(equipment[1], cocktails[1]);
    // Every other message is told apart by its English text alone.
    for (const TMessageRec& a : MessageTexts) {
        for (const TMessageRec& b : MessageTexts) {
            if (a.Id < b.Id && a.Text[0] == b.Text[0]) {
                EXPECT_TRUE(a.Id == msCocktailsBroken && b.Id == msEquipmentBroken) << a.Text[0];
            }
        }
    }
}

// Where the interface list repeats a text for another screen, both places read the same.
TEST(TextTablesTest, RepeatedInterfaceTextsReadTheSameInCzech) {
    for (const TInterfaceTextRec& a : InterfaceTexts) {
        for (const TInterfaceTextRec& b : InterfaceTexts) {
            if (a.Text[0] == b.Text[0]) {
                EXPECT_EQ(a.Text[1], b.Text[1]) << a.Text[0];
            }
        }
    }
    EXPECT_EQ(InterfaceText(itStationReturn)[0], "Return");
    EXPECT_EQ(InterfaceText(itBetterLuck)[1], BetterLuckNextTime[1]);
}

TEST(TextTablesTest, CreditsNameFivePeopleWithTheirRoles) {
    const std::vector<TInterfaceText> roles = {itRoleDesign, itRoleEngine, itRoleProgramming,
                                               itRoleArt, itRoleTranslations};
    for (int i = 0; i < CreditCount; ++i) {
        const TCreditRec& credit = CreditsTable.at(i);
        EXPECT_EQ(credit.Name, itCreditName1 + i);
        EXPECT_EQ(credit.Role, roles.at(i));
        const TLanguageString& name = InterfaceText(credit.Name);
        EXPECT_EQ(name[0], name[1]) << "a name is the same in both languages";
        EXPECT_NE(name[0].find(' '), std::string_view::npos) << "first name and surname";
    }
}

TEST(TextTablesTest, AccessorsRefuseRowsOutsideTheirTables) {
    EXPECT_THROW(MissionOf(-1), std::out_of_range);
    EXPECT_THROW(MissionOf(MissionCount), std::out_of_range);
    EXPECT_THROW(MissionBriefing(1, 2), std::out_of_range);
    EXPECT_THROW(MissionTitle(29, 0), std::out_of_range);
    EXPECT_THROW(InterfaceText(InterfaceTextCount), std::out_of_range);
    EXPECT_THROW(MessageText(MessageCount), std::out_of_range);
    EXPECT_THROW(FlyerExclamation(FlyerExclamationCount), std::out_of_range);
    EXPECT_THROW(BonusFact(-1), std::out_of_range);
    EXPECT_THROW(IntroStoryPage(0, ckAlien), std::out_of_range);
    EXPECT_THROW(IntroStoryPage(IntroPageCount + 1, ckAlien), std::out_of_range);
    EXPECT_THROW(OutroStoryPage(OutroPageCount + 1, ckIntellectual), std::out_of_range);
    EXPECT_THROW(OutroStoryPage(1, CharacterKindCount), std::out_of_range);
    EXPECT_EQ(IntroStoryPage(1, ckAlien)[0].substr(0, 37), "The planet Earth is a beautiful place");
    EXPECT_EQ(OutroStoryPage(2, ckLittleGirl)[0].substr(0, 37),
              "Dear Grandma, greetings from Kestrany");
}

} // namespace
} // namespace kestrany
