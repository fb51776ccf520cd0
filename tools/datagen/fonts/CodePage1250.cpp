/*
 * Maps each CP1250 byte to its Unicode code point using the system iconv, built once on first use
 * and then shared by IsVisibleCp1250 and the font code.
 */
#include "fonts/CodePage1250.h"

#include <cstdint>
#include <iconv.h>
#include <stdexcept>

namespace datagen {

namespace {

// One byte through iconv; 0 when iconv refuses it (an undefined byte).
char32_t Decode(iconv_t converter, unsigned char byte) {
    char input[1] = {static_cast<char>(byte)};
    uint32_t output = 0;
    char* in = input;
    char* out = reinterpret_cast<char*>(&output);
    size_t inLeft = 1;
    size_t outLeft = sizeof output;
    // Resets the converter's shift state so each byte is converted on its own.
    iconv(converter, nullptr, nullptr, nullptr, nullptr);
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<size_t>(-1))
        return 0;
    return output;
}

std::array<char32_t, 256> BuildTable() {
    iconv_t converter = iconv_open("UTF-32LE", "CP1250");
    if (converter == reinterpret_cast<iconv_t>(-1))
        throw std::runtime_error("the system's iconv does not know CP1250");
    std::array<char32_t, 256> table{};
    // Bytes below 0x20 and 0x7F are never sent to iconv; they stay 0 as control codes.
    for (int byte = 0x20; byte < 0x100; ++byte)
        if (byte != 0x7F)
            table[byte] = Decode(converter, static_cast<unsigned char>(byte));
    iconv_close(converter);
    return table;
}

} // namespace

const std::array<char32_t, 256>& Cp1250CodePoints() {
    // The table is built once, on the first call; if BuildTable throws, the next call tries again.
    static const std::array<char32_t, 256> table = BuildTable();
    return table;
}

bool IsVisibleCp1250(unsigned char byte) {
    const char32_t code = Cp1250CodePoints()[byte];
    // The soft hyphen decodes to a non-zero code point, so it counts as visible.
    return code != 0 && code != U' ' && code != 0x00A0;
}

} // namespace datagen
