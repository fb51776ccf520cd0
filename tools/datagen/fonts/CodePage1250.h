// The code page the game's fonts are indexed by: which character each CP1250 byte stands for.
//
// The mapping comes from the system's iconv tables, so the generator carries no hand-typed
// copy of the code page. Bytes the code page leaves undefined, and the control codes, map to
// nothing (0).
#pragma once

#include <array>

namespace datagen {

// Unicode code point of every byte 0..255; 0 where the byte is a control code or undefined.
const std::array<char32_t, 256>& Cp1250CodePoints();

// True for bytes that draw something (letters, digits, punctuation, symbols); false for
// control codes, undefined bytes and the blanks (space, no-break space, soft hyphen draws).
bool IsVisibleCp1250(unsigned char byte);

} // namespace datagen
