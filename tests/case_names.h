// Names for the cases of parameterised tests. GoogleTest takes only letters,
// digits and '_' in a case's name, and ctest lists every name, padded to the
// longest: so a case is named by a short word of its own, never by a dump of
// its bytes, and whatever it is named after comes out printable.
#pragma once

#include <string>
#include <string_view>

namespace testnames {

// Letters and digits stay, '-', ' ', ':' and '.' become '_', and any other
// byte is spelled 'x' and two hex digits ("?" is x3F, ESC x1B).
inline std::string Identifier(std::string_view text) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name;
  for (char ch : text) {
    unsigned char c = static_cast<unsigned char>(ch);
    if ((c >= '0' && c <= '9') || (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) {
      name += ch;
    } else if (c == '-' || c == ' ' || c == ':' || c == '.') {
      name += '_';
    } else {
      name += 'x';
      name += kHex[c >> 4];
      name += kHex[c & 15];
    }
  }
  return name;
}

}  // namespace testnames
