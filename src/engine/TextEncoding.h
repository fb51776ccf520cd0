// The game's text encoding: single CP1250 bytes, the code page the fonts are indexed by.
//
// Source files and text tables are UTF-8; they are turned into CP1250 once, before drawing.
// Drawn texts are upper case, Czech letters included (č -> Č, ř -> Ř, ů -> Ů), so the upper-casing
// works on CP1250 bytes. The launcher converts nicks back to UTF-8 for its widgets.
#pragma once

#include <string>
#include <string_view>

namespace kestrany {

// UTF-8 to CP1250. Characters the code page lacks, and malformed UTF-8, become '?'.
std::string Utf8ToCp1250(std::string_view utf8);

// CP1250 to UTF-8 (bytes the code page leaves undefined become U+FFFD).
std::string Cp1250ToUtf8(std::string_view cp1250);

// Appends the UTF-8 form of one code point of the Basic Multilingual Plane.
void AppendUtf8(std::string& out, char32_t code);

// Upper case of one CP1250 byte (ASCII and the accented letters); other bytes unchanged.
unsigned char Cp1250Upper(unsigned char c);

// Upper-cases CP1250 text byte by byte.
std::string UpperCp1250(std::string_view cp1250);

// The form a UTF-8 text is drawn in: converted to CP1250 and upper-cased.
std::string ToDrawnText(std::string_view utf8);

} // namespace kestrany
