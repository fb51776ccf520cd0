// The character and car tables against what the rest of the game relies on: every face has a
// picture in the generated data, the texts survive the conversion the fonts need, and the
// tables refuse indices outside them.
#include "game/GameTables.h"
#include "engine/TextEncoding.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

namespace kestrany {
namespace {

TEST(GameTablesTest, EveryFaceIsADistinctGeneratedPicture) {
    std::set<std::string_view> faces;
    for (const TCharacterInfoRec& character : CharacterTable) {
        EXPECT_TRUE(faces.insert(character.Face).second) << character.Face << " twice";
        EXPECT_GE(character.Kind, ckIntellectual);
        EXPECT_LE(character.Kind, ckAlien);
        const std::filesystem::path picture = std::filesystem::path(KESTRANY_TEST_DATA) /
                                              "bitmaps" / (std::string(character.Face) + ".bmp");
        EXPECT_TRUE(std::filesystem::exists(picture)) << picture;
    }
}

TEST(GameTablesTest, MissionGiversFollowThePlayerFaces) {
    EXPECT_EQ(CharacterTable.at(FirstGiverRow + 0).Face, "face_sekretarka");
    EXPECT_EQ(CharacterTable.at(FirstGiverRow + 1).Face, "face_predak");
    EXPECT_EQ(CharacterTable.at(FirstGiverRow + 2).Face, "face_reditel");
    EXPECT_EQ(FirstGiverRow, PlayerFaceCount);
    EXPECT_THROW(CharacterTable.at(CharacterCount), std::out_of_range);
}

// A text the code page cannot hold would be drawn as '?' by the fonts.
TEST(GameTablesTest, CarTextsConvertToTheFontCodePageWithoutLoss) {
    for (const TCarInfoRec& car : CarTable) {
        SCOPED_TRACE(car.Name);
        for (int language = 0; language < 2; ++language) {
            const std::string_view text = car.Description[language];
            EXPECT_FALSE(text.empty());
            EXPECT_EQ(Utf8ToCp1250(text).find('?'), std::string::npos) << text;
            EXPECT_EQ(Cp1250ToUtf8(Utf8ToCp1250(text)), text);
        }
        EXPECT_GE(car.Capacity, 0);
    }
    EXPECT_THROW(CarTable.at(CarCount), std::out_of_range);
    EXPECT_THROW(CarTable[0].Description[2], std::out_of_range);
}

} // namespace
} // namespace kestrany
