#include "apps/headless/quoted.h"

#include <cstdint>

#include "platform/cp437.h"

namespace cli {
namespace {

constexpr char kHexDigits[] = "0123456789abcdef";

void PutHex(std::string& out, uint8_t byte) {
  out += "\\x";
  out += kHexDigits[byte >> 4];
  out += kHexDigits[byte & 0x0F];
}

void PutCode(std::string& out, char32_t code) {
  std::string digits;
  do {
    digits.insert(digits.begin(), kHexDigits[code & 0x0F]);
    code >>= 4;
  } while (code != 0);
  out += "\\u{" + digits + "}";
}

struct CodeRange {
  char32_t first;
  char32_t last;
};

// Characters beyond ASCII that show nothing or move others: C1 controls,
// Unicode's default-ignorable characters (the zero-width ones, every
// bidirectional control, fillers and variation selectors among them), the
// separators that break a line, the annotation marks that hide the text
// between them, and noncharacters.
constexpr CodeRange kUnshown[] = {
    {0x0080, 0x009F},    // C1 controls
    {0x00AD, 0x00AD},    // soft hyphen
    {0x034F, 0x034F},    // combining grapheme joiner
    {0x061C, 0x061C},    // Arabic letter mark
    {0x115F, 0x1160},    // Hangul fillers
    {0x17B4, 0x17B5},    // Khmer inherent vowels
    {0x180B, 0x180F},    // Mongolian variation selectors, vowel separator
    {0x200B, 0x200F},    // zero-width space and joiners, left-to-right and right-to-left marks
    {0x2028, 0x202E},    // line and paragraph separators, bidirectional embeddings and overrides
    {0x2060, 0x206F},    // word joiner, invisible operators, bidirectional isolates
    {0x3164, 0x3164},    // Hangul filler
    {0xFDD0, 0xFDEF},    // noncharacters
    {0xFE00, 0xFE0F},    // variation selectors
    {0xFEFF, 0xFEFF},    // byte-order mark (zero-width no-break space)
    {0xFFA0, 0xFFA0},    // halfwidth Hangul filler
    {0xFFF0, 0xFFFB},    // unassigned specials, interlinear annotation
    {0x1BCA0, 0x1BCA3},  // shorthand format controls
    {0x1D173, 0x1D17A},  // musical format controls
    {0xE0000, 0xE0FFF},  // tags, variation selectors supplement
};

bool IsUnshown(char32_t code) {
  if ((code & 0xFFFE) == 0xFFFE) return true;  // the two noncharacters at the end of each plane
  for (const CodeRange& range : kUnshown) {
    if (code >= range.first && code <= range.last) return true;
  }
  return false;
}

// Appends `text` escaped, at most `maxShown` characters of it; false when
// it had more.
bool PutEscaped(std::string& out, std::string_view text, size_t maxShown, bool inQuotes) {
  size_t shown = 0;
  while (!text.empty()) {
    if (shown++ == maxShown) return false;
    pc::Utf8Char c = pc::DecodeUtf8(text);
    if (c.length == 0) {
      PutHex(out, static_cast<uint8_t>(text[0]));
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
    if (c.code < 0x20 || c.code == 0x7F) {
      PutHex(out, static_cast<uint8_t>(c.code));
    } else if (IsUnshown(c.code)) {
      PutCode(out, c.code);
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
