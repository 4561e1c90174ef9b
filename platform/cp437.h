// Code page 437, the PC's character set, and its mapping from Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// The code page 437 byte for a Unicode character, or -1 when it has none.
// Control characters below 32 map to themselves.
int UnicodeToCp437(char32_t ch);
// Decodes UTF-8 and maps every character to code page 437, dropping those
// without a byte there (and malformed sequences).
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace pc
