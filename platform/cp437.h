// Code page 437, the PC's character set, and its mapping to and from Unicode;
// UTF-8 read strictly on the way.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pc {

struct Utf8Char {
  size_t length = 0;  // bytes; 0 when the text does not start with a character
  char32_t code = 0;
};

// The character at the start of `text`. Length 0 for anything that is not
// well-formed UTF-8: a stray continuation byte, a lead byte without its
// continuations (or cut short by the end of the text), an overlong form, a
// surrogate, or a code beyond U+10FFFF.
Utf8Char DecodeUtf8(std::string_view text);

// Decodes UTF-8 and maps every character to code page 437, dropping those
// without a byte there (and malformed bytes).
std::string Utf8ToCp437(std::string_view utf8);
// The characters the bytes show on the PC's screen, as UTF-8 (byte 0, which
// shows nothing, is left out).
std::string Cp437ToUtf8(std::string_view cp437);

}  // namespace pc
