/*
 * Converts text between UTF-8 and one-byte CP1250 and upper-cases CP1250 bytes. Decoding indexes
 * HighHalf, and encoding scans it for the byte. ToDrawnText chains the conversion and the
 * upper-casing, which uses a 32-place shift or the IrregularCapitals pairs.
 */
#include "engine/TextEncoding.h"

#include <array>
#include <cstdint>
#include <utility>

namespace kestrany {

namespace {

constexpr char32_t Undefined = 0xFFFD;

// Unicode of the CP1250 bytes 0x80..0xFF (below 0x80 the code page is ASCII).
constexpr std::array<char32_t, 128> HighHalf = {
    0x20AC, 0xFFFD, 0x201A, 0xFFFD, 0x201E, 0x2026, 0x2020, 0x2021, //
    0xFFFD, 0x2030, 0x0160, 0x2039, 0x015A, 0x0164, 0x017D, 0x0179, //
    0xFFFD, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014, //
    0xFFFD, 0x2122, 0x0161, 0x203A, 0x015B, 0x0165, 0x017E, 0x017A, //
    0x00A0, 0x02C7, 0x02D8, 0x0141, 0x00A4, 0x0104, 0x00A6, 0x00A7, //
    0x00A8, 0x00A9, 0x015E, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x017B, //
    0x00B0, 0x00B1, 0x02DB, 0x0142, 0x00B4, 0x00B5, 0x00B6, 0x00B7, //
    0x00B8, 0x0105, 0x015F, 0x00BB, 0x013D, 0x02DD, 0x013E, 0x017C, //
    0x0154, 0x00C1, 0x00C2, 0x0102, 0x00C4, 0x0139, 0x0106, 0x00C7, //
    0x010C, 0x00C9, 0x0118, 0x00CB, 0x011A, 0x00CD, 0x00CE, 0x010E, //
    0x0110, 0x0143, 0x0147, 0x00D3, 0x00D4, 0x0150, 0x00D6, 0x00D7, //
    0x0158, 0x016E, 0x00DA, 0x0170, 0x00DC, 0x00DD, 0x0162, 0x00DF, //
    0x0155, 0x00E1, 0x00E2, 0x0103, 0x00E4, 0x013A, 0x0107, 0x00E7, //
    0x010D, 0x00E9, 0x0119, 0x00EB, 0x011B, 0x00ED, 0x00EE, 0x010F, //
    0x0111, 0x0144, 0x0148, 0x00F3, 0x00F4, 0x0151, 0x00F6, 0x00F7, //
    0x0159, 0x016F, 0x00FA, 0x0171, 0x00FC, 0x00FD, 0x0163, 0x02D9, //
};

// Lower-case letters whose capital is not 32 places below them: (lower, upper) bytes.
constexpr std::array<std::pair<unsigned char, unsigned char>, 10> IrregularCapitals = {{
    {0x9A, 0x8A}, // š Š
    {0x9C, 0x8C}, // ś Ś
    {0x9D, 0x8D}, // ť Ť
    {0x9E, 0x8E}, // ž Ž
    {0x9F, 0x8F}, // ź Ź
    {0xB3, 0xA3}, // ł Ł
    {0xB9, 0xA5}, // ą Ą
    {0xBA, 0xAA}, // ş Ş
    {0xBE, 0xBC}, // ľ Ľ
    {0xBF, 0xAF}, // ż Ż
}};

// 0xE0..0xFE are the small letters of 0xC0..0xDE, except the division sign 0xF7.
constexpr bool IsRegularSmallLetter(unsigned char c) {
    // Subtracting 32 maps ASCII 0x61 to 0x41 and maps 0xE0..0xFE to 0xC0..0xDE. 0xF7 and 0xFF stay
    // unchanged.
    return (c >= 'a' && c <= 'z') || (c >= 0xE0 && c <= 0xFE && c != 0xF7);
}

constexpr char32_t ToUnicode(unsigned char c) {
    return c < 0x80 ? c : HighHalf[c - 0x80];
}

unsigned char FromUnicode(char32_t code) {
    if (code < 0x80) {
        return static_cast<unsigned char>(code);
    }
    for (std::size_t i = 0; i < HighHalf.size(); ++i) {
        // The Undefined check stops U+FFFD from matching an unused slot, so it and every unmapped
        // code point encode as '?'.
        if (HighHalf[i] == code && code != Undefined) {
            return static_cast<unsigned char>(0x80 + i);
        }
    }
    return '?';
}

// Decodes one UTF-8 sequence at `pos` and advances past it; malformed input yields Undefined
// and skips one byte.
char32_t DecodeUtf8(std::string_view text, std::size_t& pos) {
    const auto lead = static_cast<unsigned char>(text[pos++]);
    if (lead < 0x80) {
        return lead;
    }
    // The lead byte gives the number of continuation bytes: 0xC0..0xDF one, 0xE0..0xEF two,
    // 0xF0..0xF7 three. 0x80..0xBF and 0xF8..0xFF are malformed.
    const int extra = lead >= 0xF8   ? -1
                      : lead >= 0xF0 ? 3
                      : lead >= 0xE0 ? 2
                      : lead >= 0xC0 ? 1
                                     : -1;
    // A sequence cut off by the end of the text fails with only the lead consumed, so the next
    // call starts at the following byte.
    if (extra < 0 || pos + extra > text.size()) {
        return Undefined;
    }
    // The mask keeps the lead's payload bits: 0x1F for two-byte, 0x0F for three-byte and 0x07 for
    // four-byte sequences.
    char32_t code = lead & (0x3F >> extra);
    for (int i = 0; i < extra; ++i) {
        const auto next = static_cast<unsigned char>(text[pos + i]);
        // pos is still just past the lead, so the bad byte is read again as the start of a new
        // sequence.
        if ((next & 0xC0) != 0x80) {
            return Undefined;
        }
        code = (code << 6) | (next & 0x3F);
    }
    pos += extra;
    return code;
}

} // namespace

// Requires a code below 0x10000. U+010D gives 0xC4 0x8D, because 0x10D >> 6 is 4 and 0x10D & 0x3F
// is 0x0D.
void AppendUtf8(std::string& out, char32_t code) {
    if (code < 0x80) {
        out += static_cast<char>(code);
    } else if (code < 0x800) {
        out += static_cast<char>(0xC0 | (code >> 6));
        out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (code >> 12));
        out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (code & 0x3F));
    }
}

std::string Utf8ToCp1250(std::string_view utf8) {
    std::string out;
    // Each decode consumes at least one byte and emits one, so the output never exceeds the input.
    out.reserve(utf8.size());
    for (std::size_t pos = 0; pos < utf8.size();) {
        out += static_cast<char>(FromUnicode(DecodeUtf8(utf8, pos)));
    }
    return out;
}

// Each byte above 0x7F grows to two or three UTF-8 bytes.
std::string Cp1250ToUtf8(std::string_view cp1250) {
    std::string out;
    for (char c : cp1250) {
        AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
    }
    return out;
}

unsigned char Cp1250Upper(unsigned char c) {
    if (IsRegularSmallLetter(c)) {
        return static_cast<unsigned char>(c - 32);
    }
    // The pairs are checked only when the shift rule fails. Digits, punctuation and other bytes
    // pass through unchanged.
    for (const auto& [lower, upper] : IrregularCapitals) {
        if (c == lower) {
            return upper;
        }
    }
    return c;
}

std::string UpperCp1250(std::string_view cp1250) {
    std::string out(cp1250);
    for (char& c : out) {
        c = static_cast<char>(Cp1250Upper(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string ToDrawnText(std::string_view utf8) {
    return UpperCp1250(Utf8ToCp1250(utf8));
}

} // namespace kestrany
