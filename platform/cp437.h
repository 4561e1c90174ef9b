// Code page 437, the PC's character set, and its mapping from Unicode.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

// Decodes UTF-8 and maps every character to code page 437, dropping those
// without a byte there (and malformed sequences).
std::string Utf8ToCp437(std::string_view utf8);

}  // namespace pc
