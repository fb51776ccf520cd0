// TLanguageString: one text of the game in both of its languages, English first, Czech second.
// Every table of texts is built from these; readers pick the element by the settings' language
// byte (0 English, 1 Czech). The texts are UTF-8 here and become the fonts' CP1250 bytes where
// they are drawn.
#pragma once

#include <array>
#include <string_view>

namespace kestrany {

inline constexpr int LanguageCount = 2; // 0 English, 1 Czech

struct TLanguageString {
    std::array<std::string_view, LanguageCount> Texts;

    // The text in `language`; std::out_of_range for anything but 0 or 1.
    std::string_view operator[](int language) const { return Texts.at(language); }
};

} // namespace kestrany
