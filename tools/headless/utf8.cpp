/*
 * Decodes one UTF-8 character: the lead byte sets the length, each continuation byte adds six
 * bits, and the finished code is checked last.
 */
#include "tools/headless/utf8.h"

#include <cstdint>

namespace cli {

Utf8Char DecodeUtf8(std::string_view text) {
  if (text.empty()) return {};
  auto lead = static_cast<uint8_t>(text[0]);
  if (lead < 0x80) return {1, lead};
  size_t length = 0;
  char32_t code = 0;
  char32_t smallest = 0;  // below this the same code has a shorter form
  if (lead >= 0xC0 && lead <= 0xDF) {
    length = 2, code = lead & 0x1F, smallest = 0x80;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3, code = lead & 0x0F, smallest = 0x800;
  } else if (lead >= 0xF0 && lead <= 0xF7) {
    length = 4, code = lead & 0x07, smallest = 0x10000;
  } else {
    return {};
  }
  if (text.size() < length) return {};
  for (size_t i = 1; i < length; ++i) {
    auto next = static_cast<uint8_t>(text[i]);
    if ((next & 0xC0) != 0x80) return {};
    // The bytes E2 82 AC take the code from 0x2 to 0x82 to 0x20AC.
    code = code << 6 | (next & 0x3F);
  }
  bool isSurrogate = code >= 0xD800 && code <= 0xDFFF;
  // Leads C0 and C1 that get this far fail the first test, F5 to F7 the last.
  if (code < smallest || isSurrogate || code > 0x10FFFF) return {};
  return {length, code};
}

}  // namespace cli
