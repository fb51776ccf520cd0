#include "engine/TextEncoding.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kestrany {
namespace {

struct EncodingCase {
    std::string Utf8;
    std::string Cp1250;
};

TEST(TextEncodingTest, Utf8ToCp1250) {
    const std::vector<EncodingCase> cases = {
        {"", ""},
        {"Kestrany 2", "Kestrany 2"},
        {"\xC4\x8D\xC5\x99\xC5\xAF", "\xE8\xF8\xF9"},             // č ř ů
        {"\xC5\xA1\xC5\xBE\xC3\xBD\xC3\xA1", "\x9A\x9E\xFD\xE1"}, // š ž ý á
        {"\xE2\x82\xAC", "\x80"},                                 // euro sign
        {"\xE2\x80\x9E"
         "a\xE2\x80\x9C",
         "\x84"
         "a\x93"},                 // Czech quotes
        {"\xE4\xB8\xAD", "?"},     // not in the code page
        {"\xF0\x9F\x9A\x97", "?"}, // four-byte sequence
        {"a\xC4", "a?"},           // cut sequence
        {"\xFFz", "?z"},           // invalid lead byte
        {"\xC4z", "?z"},           // missing continuation
    };
    for (const EncodingCase& c : cases) {
        EXPECT_EQ(Utf8ToCp1250(c.Utf8), c.Cp1250) << c.Utf8;
    }
}

TEST(TextEncodingTest, EveryDefinedByteSurvivesTheRoundTrip) {
    for (int byte = 1; byte < 256; ++byte) {
        const std::string one(1, static_cast<char>(byte));
        const std::string utf8 = Cp1250ToUtf8(one);
        if (utf8 == "\xEF\xBF\xBD") { // undefined in the code page
            continue;
        }
        EXPECT_EQ(Utf8ToCp1250(utf8), one) << byte;
    }
}

TEST(TextEncodingTest, UpperCasesCzechAndOtherLetters) {
    const std::vector<EncodingCase> cases = {
        // lower (UTF-8)                                      upper (UTF-8)
        {"\xC4\x8D\xC5\x99\xC5\xAF", "\xC4\x8C\xC5\x98\xC5\xAE"}, // čřů -> ČŘŮ
        {"\xC5\xA1\xC5\xBE\xC5\xA5\xC4\x8F\xC5\x88", "\xC5\xA0\xC5\xBD\xC5\xA4\xC4\x8E\xC5\x87"},
        {"\xC3\xA1\xC3\xA9\xC4\x9B\xC3\xAD\xC3\xB3\xC3\xBA\xC3\xBD",
         "\xC3\x81\xC3\x89\xC4\x9A\xC3\x8D\xC3\x93\xC3\x9A\xC3\x9D"}, // áéěíóúý
        {"\xC5\x82\xC4\x85\xC5\xBC\xC5\xBA\xC4\xBE", "\xC5\x81\xC4\x84\xC5\xBB\xC5\xB9\xC4\xBD"},
        {"mission 12: go!", "MISSION 12: GO!"},
        {"\xC3\xB7\xC3\x9F", "\xC3\xB7\xC3\x9F"}, // division sign and sharp s stay
    };
    for (const EncodingCase& c : cases) {
        EXPECT_EQ(Cp1250ToUtf8(ToDrawnText(c.Utf8)), c.Cp1250) << c.Utf8;
    }
}

// The code page has 66 small letters with a capital in it (26 ASCII, 40 accented; micro sign
// and sharp s have none); every other byte, capitals included, stays as it is.
TEST(TextEncodingTest, UpperCaseChangesExactlyTheSmallLetters) {
    int changed = 0;
    for (int byte = 0; byte < 256; ++byte) {
        const auto c = static_cast<unsigned char>(byte);
        const unsigned char upper = Cp1250Upper(c);
        EXPECT_EQ(Cp1250Upper(upper), upper) << byte; // capitals stay
        changed += upper != c;
    }
    EXPECT_EQ(changed, 66);
}

} // namespace
} // namespace kestrany
