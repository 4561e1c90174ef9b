// Reading UTF-8 strictly, as the key script and the messages about it need.
#pragma once

#include <cstddef>
#include <string_view>

namespace cli {

struct Utf8Char {
  size_t length = 0;  // bytes; 0 when the text does not start with a character
  char32_t code = 0;
};

// The character at the start of `text`. Length 0 for anything that is not
// well-formed UTF-8: a stray continuation byte, a lead byte without its
// continuations (or cut short by the end of the text), an overlong form, a
// surrogate, or a code beyond U+10FFFF.
Utf8Char DecodeUtf8(std::string_view text);

}  // namespace cli
