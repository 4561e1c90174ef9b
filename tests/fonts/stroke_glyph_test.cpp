// The stroke fonts' characters: the German letters are real ones, and every
// character of the game's texts leaves ink.
#include <gtest/gtest.h>

#include <string>

#include "tests/fonts/ink.h"

namespace pc::fonts {
namespace {

constexpr int kStrokeFonts[] = {2, 3, 4};

struct Umlaut {
  char umlaut;
  char base;
};
constexpr Umlaut kUmlauts[] = {{'\x84', 'a'}, {'\x94', 'o'}, {'\x81', 'u'},
                               {'\x8E', 'A'}, {'\x99', 'O'}, {'\x9A', 'U'}};

// Separate runs of columns that hold ink in the rows above `belowRow`: two
// dots side by side make two, whatever shape the font gives its dots.
int InkColumnRunsAbove(const Screen& screen, int belowRow) {
  int runs = 0;
  bool inRun = false;
  for (int x = 0; x < kScreenWidth; ++x) {
    bool ink = false;
    for (int y = 0; y < belowRow && !ink; ++y) ink = screen.At(x, y) != 0;
    if (ink && !inRun) ++runs;
    inRun = ink;
  }
  return runs;
}

TEST(StrokeGlyphs, UmlautsAreTheBaseLetterWithTwoDotsAbove) {
  for (int font : kStrokeFonts) {
    for (int size : {4, 5, 10}) {
      for (const Umlaut& u : kUmlauts) {
        SCOPED_TRACE(testing::Message() << "font " << font << " size " << size << " "
                                        << u.base);
        const Screen base = Drawn(font, 0, size, 20, 200, std::string(1, u.base));
        const Screen umlaut = Drawn(font, 0, size, 20, 200, std::string(1, u.umlaut));
        const InkBox baseInk = FindInk(base);
        // The whole base letter is there, and everything else lies above it.
        for (int y = 0; y < kScreenHeight; ++y) {
          for (int x = 0; x < kScreenWidth; ++x) {
            if (base.At(x, y)) {
              ASSERT_TRUE(umlaut.At(x, y)) << x << "," << y;
            } else if (umlaut.At(x, y)) {
              ASSERT_LT(y, baseInk.top) << x << "," << y;
            }
          }
        }
        EXPECT_EQ(InkColumnRunsAbove(umlaut, baseInk.top), 2) << "two dots";
        EXPECT_EQ(TextWidth(font, size, std::string(1, u.umlaut)),
                  TextWidth(font, size, std::string(1, u.base)));
      }
    }
  }
}

TEST(StrokeGlyphs, SharpSIsATallLetterOfItsOwn) {
  for (int font : kStrokeFonts) {
    SCOPED_TRACE(testing::Message() << "font " << font);
    const Screen sharpS = Drawn(font, 0, 10, 20, 100, "\xE1");
    const InkBox ink = FindInk(sharpS);
    const InkBox tall = FindInk(Drawn(font, 0, 10, 20, 100, "l"));
    const InkBox small = FindInk(Drawn(font, 0, 10, 20, 100, "s"));
    ASSERT_FALSE(ink.Empty());
    // It rises well above the small letters, to about the ascenders, and
    // stands on the baseline without a descender.
    const int slack = TextHeight(font, 10) / 8;
    EXPECT_LT(ink.top, small.top - slack);
    EXPECT_NEAR(ink.top, tall.top, slack);
    EXPECT_EQ(ink.bottom, tall.bottom);
    EXPECT_FALSE(sharpS == Drawn(font, 0, 10, 20, 100, "B"));
    EXPECT_GT(TextWidth(font, 4, "\xE1"), TextWidth(font, 4, "s"));
  }
}

TEST(StrokeGlyphs, EveryCharacterOfTheGameDraws) {
  // Printable ASCII and the German letters.
  std::string characters = "\x84\x94\x81\x8E\x99\x9A\xE1";
  for (int ch = 0x21; ch < 0x7F; ++ch) characters += static_cast<char>(ch);
  for (int font : kStrokeFonts) {
    for (char ch : characters) {
      const std::string one(1, ch);
      EXPECT_FALSE(FindInk(Drawn(font, 0, 4, 100, 100, one)).Empty())
          << "font " << font << " byte " << int{static_cast<uint8_t>(ch)};
      EXPECT_GT(TextWidth(font, 4, one), 0);
    }
  }
}

TEST(StrokeGlyphs, CharactersTheFontLacksAreBlanksOfASpacesWidth) {
  for (int font : kStrokeFonts) {
    for (char ch : {'\x01', '\x7F', '\xE0', '\xDB', '\xFF'}) {
      const std::string one(1, ch);
      EXPECT_TRUE(FindInk(Drawn(font, 0, 4, 100, 100, one)).Empty());
      EXPECT_EQ(TextWidth(font, 4, one), TextWidth(font, 4, " "));
    }
  }
}

}  // namespace
}  // namespace pc::fonts
