// The bitmap fonts: real code page 437 glyphs, and font 0's scaled cells.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "platform/fonts/fonts.h"
#include "tests/fonts/ink.h"

namespace pc::fonts {
namespace {

bool Bit(const uint8_t* glyph, int row, int col) { return glyph[row] & (0x80 >> col); }

int FirstInkedRow(const uint8_t* glyph, int rows) {
  for (int r = 0; r < rows; ++r) {
    if (glyph[r]) return r;
  }
  return rows;
}

// Number of separate runs of set pixels in one row.
int Runs(uint8_t row) {
  int runs = 0;
  for (int col = 0; col < 8; ++col) {
    if ((row & (0x80 >> col)) && (col == 0 || !(row & (0x100 >> col)))) ++runs;
  }
  return runs;
}

struct Umlaut {
  uint8_t umlaut;
  char base;
};
constexpr Umlaut kUmlauts[] = {{0x84, 'a'}, {0x94, 'o'}, {0x81, 'u'},
                               {0x8E, 'A'}, {0x99, 'O'}, {0x9A, 'U'}};

TEST(BitmapGlyphs, UmlautsAreTheBaseLetterWithTwoDotsAbove) {
  for (auto [table, rows] : {std::pair{&Glyph8x8, 8}, std::pair{&Glyph8x16, 16}}) {
    for (const Umlaut& u : kUmlauts) {
      SCOPED_TRACE(testing::Message() << rows << " rows, byte " << int{u.umlaut});
      const uint8_t* umlaut = table(u.umlaut);
      const uint8_t* base = table(static_cast<uint8_t>(u.base));
      EXPECT_NE(std::string(umlaut, umlaut + rows), std::string(base, base + rows));
      const int top = FirstInkedRow(umlaut, rows);
      ASSERT_LT(top, rows);
      EXPECT_EQ(Runs(umlaut[top]), 2) << "two dots on the top row";
      EXPECT_LE(top, FirstInkedRow(base, rows));
      // In the tall font the dots stand apart from the letter; the 8x8 capitals
      // are squeezed up against them, as on the PC.
      if (rows == 16) {
        EXPECT_TRUE(umlaut[top + 1] == 0 || umlaut[top + 2] == 0);
      }
    }
  }
}

TEST(BitmapGlyphs, SharpSIsItsOwnGlyph) {
  for (auto [table, rows] : {std::pair{&Glyph8x8, 8}, std::pair{&Glyph8x16, 16}}) {
    const uint8_t* sharpS = table(0xE1);
    const uint8_t* capitalB = table('B');
    EXPECT_LT(FirstInkedRow(sharpS, rows), rows);
    EXPECT_NE(std::string(sharpS, sharpS + rows), std::string(capitalB, capitalB + rows));
  }
}

TEST(BitmapGlyphs, EveryPrintableAsciiCharacterHasInk) {
  for (int ch = 0x21; ch < 0x7F; ++ch) {
    EXPECT_LT(FirstInkedRow(Glyph8x8(ch), 8), 8) << ch;
    EXPECT_LT(FirstInkedRow(Glyph8x16(ch), 16), 16) << ch;
  }
  EXPECT_EQ(FirstInkedRow(Glyph8x8(' '), 8), 8);
  EXPECT_EQ(FirstInkedRow(Glyph8x16(' '), 16), 16);
}

TEST(BitmapText, EachFontPixelIsASizeBySizeBlock) {
  for (int size : {1, 2, 5, 10}) {
    SCOPED_TRACE(size);
    Screen screen;
    DrawText(screen, 0, 0, size, 10, 20, "H\x81", 15);
    const int cell = 8 * size;
    for (int y = 0; y < kScreenHeight; ++y) {
      for (int x = 0; x < kScreenWidth; ++x) {
        bool ink = false;
        if (x >= 10 && x < 10 + 2 * cell && y >= 20 && y < 20 + cell) {
          const uint8_t ch = (x - 10) < cell ? 'H' : 0x81;
          ink = Bit(Glyph8x8(ch), (y - 20) / size, ((x - 10) % cell) / size);
        }
        ASSERT_EQ(screen.At(x, y), ink ? 15 : 0) << x << "," << y;
      }
    }
    EXPECT_EQ(TextWidth(0, size, "H\x81"), 2 * cell);
    EXPECT_EQ(TextHeight(0, size), cell);
  }
}

TEST(BitmapText, ClipsAtTheEdgesAndFarOff) {
  // A text hanging over the top-left corner shows the part on the screen.
  Screen screen;
  DrawText(screen, 0, 0, 2, -6, -4, "M", 14);
  const uint8_t* m = Glyph8x8('M');
  for (int y = 0; y < 12; ++y) {
    for (int x = 0; x < 10; ++x) {
      EXPECT_EQ(screen.At(x, y), Bit(m, (y + 4) / 2, (x + 6) / 2) ? 14 : 0) << x << "," << y;
    }
  }
  // Texts wholly off the screen, even at the ends of the coordinate range,
  // draw nothing.
  Screen blank;
  const std::string longText(255, '\xDB');
  for (auto [x, y] : {std::pair{INT_MIN, 0}, {INT_MAX, 0}, {0, INT_MIN}, {0, INT_MAX},
                      {-32768, 100}, {32767, 100}, {640, 0}, {0, 480}, {-80 * 255, 0}}) {
    Screen s;
    DrawText(s, 0, 0, 10, x, y, longText, 15);
    DrawText(s, 0, 1, 10, x, y, longText, 15);
    EXPECT_TRUE(s == blank) << x << "," << y;
  }
  // A block glyph at the bottom-right corner fills exactly the pixels left.
  Screen corner;
  DrawText(corner, 0, 0, 3, 630, 470, "\xDB", 9);
  for (int y = 460; y < 480; ++y) {
    for (int x = 620; x < 640; ++x) EXPECT_EQ(corner.At(x, y), x >= 630 && y >= 470 ? 9 : 0);
  }
}

TEST(BitmapText, VerticalTextReadsUpwardsFromTheBottomOfItsColumn) {
  Screen screen;
  DrawText(screen, 0, 1, 1, 100, 200, "LT", 15);
  // 'L' occupies the lower cell, 'T' the upper; glyph row r is column 100+r,
  // glyph column c runs up from the cell's bottom.
  for (int i = 0; i < 2; ++i) {
    const uint8_t* glyph = Glyph8x8(i == 0 ? 'L' : 'T');
    const int bottom = 200 + 16 - 8 * i - 1;
    for (int r = 0; r < 8; ++r) {
      for (int c = 0; c < 8; ++c) {
        EXPECT_EQ(screen.At(100 + r, bottom - c), Bit(glyph, r, c) ? 15 : 0);
      }
    }
  }
}

}  // namespace
}  // namespace pc::fonts
