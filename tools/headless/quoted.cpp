/*
 * Escapes text for one-line messages by walking it a character at a time: PutEscaped does the
 * work, Quoted adds quotes and a length limit, and Escaped uses neither.
 */
#include "tools/headless/quoted.h"

#include <cstdint>

#include "platform/cp437.h"

namespace cli {
namespace {

void PutHex(std::string& out, uint8_t byte) {
  constexpr char kDigits[] = "0123456789abcdef";
  out += "\\x";
  out += kDigits[byte >> 4];
  out += kDigits[byte & 0x0F];
}

// Besides the codes below 0x20 and DEL, this takes in 0x80 to 0x9F, which some terminals obey as
// control codes.
bool IsControl(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

// Appends `text` escaped, at most `maxShown` characters of it; false when
// it had more.
bool PutEscaped(std::string& out, std::string_view text, size_t maxShown, bool inQuotes) {
  size_t shown = 0;
  while (!text.empty()) {
    // Tested only while text is left, so exactly maxShown characters still count as whole and one
    // more gives false.
    if (shown++ == maxShown) return false;
    pc::Utf8Char c = pc::DecodeUtf8(text);
    if (c.length == 0) {
      PutHex(out, static_cast<uint8_t>(text[0]));
      // Only the one bad byte is consumed, so decoding starts afresh at the next.
      text.remove_prefix(1);
      continue;
    }
    std::string_view bytes = text.substr(0, c.length);
    text.remove_prefix(c.length);
    switch (c.code) {
      case 0: out += "\\0"; continue;
      case '\t': out += "\\t"; continue;
      case '\n': out += "\\n"; continue;
      case '\r': out += "\\r"; continue;
      case '"':
      case '\\':
        if (inQuotes) out += '\\';
        out += bytes;
        continue;
      default:
        break;
    }
    if (IsControl(c.code)) {
      // The bytes are escaped, not the code: U+0085 gives \xc2\x85.
      for (char byte : bytes) PutHex(out, static_cast<uint8_t>(byte));
    } else {
      out += bytes;
    }
  }
  return true;
}

}  // namespace

std::string Quoted(std::string_view text, size_t maxShown) {
  std::string out = "\"";
  if (!PutEscaped(out, text, maxShown, true)) out += "...";
  out += '"';
  return out;
}

std::string Escaped(std::string_view text) {
  std::string out;
  PutEscaped(out, text, std::string_view::npos, false);
  return out;
}

}  // namespace cli
