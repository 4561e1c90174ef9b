#include <gtest/gtest.h>

#include <string>

#include "apps/headless/quoted.h"

namespace cli {
namespace {

struct Shown {
  std::string text;
  std::string quoted;
};

// The case's bytes in ASCII, so that no test name shows what it tests.
void PrintTo(const Shown& c, std::ostream* out) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (unsigned char byte : c.text) {
    if (byte > 0x20 && byte < 0x7F) {
      *out << byte;
    } else {
      *out << '%' << kDigits[byte >> 4] << kDigits[byte & 0x0F];
    }
  }
}

class InAMessage : public ::testing::TestWithParam<Shown> {};

// Whatever a terminal would not show as itself comes out as an escape, so
// that no part of a message can hide, reorder the line or act on the terminal.
TEST_P(InAMessage, ShowsEveryCharacterAsItselfOrEscaped) {
  EXPECT_EQ(Quoted(GetParam().text), GetParam().quoted);
}

INSTANTIATE_TEST_SUITE_P(
    Characters, InAMessage,
    ::testing::Values(
        // Shown as they are: text, umlauts, other scripts, quotes escaped.
        Shown{"enter", "\"enter\""}, Shown{"gr\xC3\xBC\xC3\x9F", "\"gr\xC3\xBC\xC3\x9F\""},
        Shown{"\xE2\x82\xAC \xD7\x90 \xC2\xA0", "\"\xE2\x82\xAC \xD7\x90 \xC2\xA0\""},  // € א no-break space
        Shown{"a\"b\\c", "\"a\\\"b\\\\c\""},
        // ASCII controls, and bytes that are no UTF-8.
        Shown{std::string("\0\t\n\r", 4), "\"\\0\\t\\n\\r\""}, Shown{"\x1b[2J", "\"\\x1b[2J\""},
        Shown{"\x7f", "\"\\x7f\""}, Shown{"\xFF\xC3", "\"\\xff\\xc3\""},
        Shown{"\xED\xA0\x80", "\"\\xed\\xa0\\x80\""},  // a surrogate
        // C1 controls.
        Shown{"\xC2\x85\xC2\x9B", "\"\\u{85}\\u{9b}\""},
        // Zero-width and bidirectional marks, overrides and isolates.
        Shown{"a\xE2\x80\x8B" "b", "\"a\\u{200b}b\""}, Shown{"\xE2\x80\x8F", "\"\\u{200f}\""},
        Shown{"\xE2\x80\xAE" "cba", "\"\\u{202e}cba\""}, Shown{"\xE2\x80\xAA", "\"\\u{202a}\""},
        Shown{"\xE2\x81\xA6\xE2\x81\xA9", "\"\\u{2066}\\u{2069}\""},
        Shown{"\xD8\x9C", "\"\\u{61c}\""}, Shown{"\xE2\x81\xA0", "\"\\u{2060}\""},
        // Line and paragraph separators.
        Shown{"\xE2\x80\xA8\xE2\x80\xA9", "\"\\u{2028}\\u{2029}\""},
        // The byte-order mark, a soft hyphen, fillers, selectors, tags.
        Shown{"\xEF\xBB\xBF" "enter", "\"\\u{feff}enter\""}, Shown{"\xC2\xAD", "\"\\u{ad}\""},
        Shown{"\xE3\x85\xA4", "\"\\u{3164}\""}, Shown{"\xEF\xB8\x8F", "\"\\u{fe0f}\""},
        Shown{"\xF3\xA0\x81\x81", "\"\\u{e0041}\""}, Shown{"\xEF\xBF\xB9", "\"\\u{fff9}\""},
        // Noncharacters.
        Shown{"\xF4\x8F\xBF\xBF", "\"\\u{10ffff}\""}, Shown{"\xEF\xBF\xBE", "\"\\u{fffe}\""},
        Shown{"\xEF\xB7\x90", "\"\\u{fdd0}\""}, Shown{"\xF0\x9F\xBF\xBF", "\"\\u{1ffff}\""}));

TEST(Quoted, CountsAnEscapedCharacterAsOne) {
  EXPECT_EQ(Quoted("\xE2\x80\xAE" "abc", 2), "\"\\u{202e}a...\"");
  EXPECT_EQ(Quoted("abc", 3), "\"abc\"");
}

TEST(Escaped, ShowsAFileNameWithoutQuotesAndWithTheSameEscapes) {
  EXPECT_EQ(Escaped("dir/\"a\\b\"\xE2\x80\xAEgnp.exe\xEF\xBB\xBF"),
            "dir/\"a\\b\"\\u{202e}gnp.exe\\u{feff}");
}

}  // namespace
}  // namespace cli
