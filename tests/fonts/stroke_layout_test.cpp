// Stroke text on the screen: the game's texts in their places, clipping at
// the edges, and vertical text.
#include <gtest/gtest.h>

#include <climits>
#include <string>

#include "tests/fonts/ink.h"

namespace pc::fonts {
namespace {

struct GameText {
  int font, size, x, y;
  std::string text;
};

// Every text the game draws: the intro's labels, the title screen, the end
// screens.
const GameText kGameTexts[] = {
    {0, 1, 252, 250, "ZORVAN "},
    {0, 1, 245, 262, "Presentieren "},
    {4, 6, 200, 160, "Das Gerippel "},
    {3, 2, 250, 210, "by Belvon "},
    {3, 2, 20, 280, "Ziel und Sinn? : "},
    {3, 2, 50, 300, "Sie steuern das Gerippel,"},
    {3, 2, 50, 320, "   und versuchen die Fackeln anzuz\x81nden "},
    {3, 2, 50, 400, "Dieser Hund will ihre Knochen(SIE),"},
    {4, 4, 120, 200, "Das Gerippel ist Runtergefallen"},
    {2, 5, 120, 200, "Das Gerippel ist Gl\x81" "cklich, weil alle Lichter an sind."},
    {2, 5, 120, 200, "Der unheimlich brutale Hund hat dich aufgefressen ."},
};
const GameText kTitleLastLine = {
    3, 2, 50, 420, "wenn sie mit ihrem Fu\xE1 auf seiner Nase sind, sind sie TOT "};

TEST(StrokeLayout, TheGameTextsFitTheScreen) {
  for (const GameText& t : kGameTexts) {
    SCOPED_TRACE(t.text);
    const int width = TextWidth(t.font, t.size, t.text);
    const int height = TextHeight(t.font, t.size);
    EXPECT_LE(t.x + width, kScreenWidth);
    EXPECT_LE(t.y + height, kScreenHeight);
    // The ink keeps to the text's box, so nothing is lost at an edge.
    const InkBox ink = FindInk(Drawn(t.font, 0, t.size, t.x, t.y, t.text));
    EXPECT_GE(ink.left, t.x - 1);
    EXPECT_LE(ink.right, t.x + width);
    EXPECT_LT(ink.right, kScreenWidth - 1);
    EXPECT_GE(ink.top, t.y);
    // Descenders hang below the baseline at y + height.
    EXPECT_LE(ink.bottom, t.y + height + height / 4);
    EXPECT_LT(ink.bottom, kScreenHeight - 1);
  }
}

// Drawing shifted by (dx, dy) moves every pixel by exactly that much; only
// what falls off the screen is lost. Columns left of fromColumn go unchecked.
void ExpectShifted(const Screen& moved, const Screen& reference, int dx, int dy,
                   int fromColumn = 0) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = fromColumn; x < kScreenWidth; ++x) {
      const int rx = x - dx, ry = y - dy;
      const uint8_t expected = Screen::Contains(rx, ry) ? reference.At(rx, ry) : 0;
      ASSERT_EQ(moved.At(x, y), expected) << x << "," << y;
    }
  }
}

TEST(StrokeLayout, TheTitlesLastLineRunsPastTheRightEdgeAndIsClipped) {
  const GameText& t = kTitleLastLine;
  EXPECT_GT(t.x + TextWidth(t.font, t.size, t.text), kScreenWidth);
  // Drawn further left, the line shows ink beyond where the edge cuts it.
  const Screen further = Drawn(t.font, 0, t.size, t.x - 200, t.y, t.text);
  EXPECT_GT(FindInk(further).right, kScreenWidth - 1 - 200);
  // In its place the screen shows exactly the part that fits (as far as the
  // drawing further left shows it), and nothing of the rest wraps round.
  const Screen screen = Drawn(t.font, 0, t.size, t.x, t.y, t.text);
  ExpectShifted(screen, further, 200, 0, 200);
  EXPECT_GE(FindInk(screen).left, t.x - 1);
}

TEST(StrokeLayout, TextsOverTheEdgesAreClippedNotDistorted) {
  for (int font : {2, 3, 4}) {
    for (int direction : {0, 1}) {
      SCOPED_TRACE(testing::Message() << "font " << font << " direction " << direction);
      const std::string text = "Das Gerippel \xE1\x81";
      const Screen reference = Drawn(font, direction, 7, 150, 120, text);
      ExpectShifted(Drawn(font, direction, 7, -100, -90, text), reference, -250, -210);
      ExpectShifted(Drawn(font, direction, 7, 480, 400, text), reference, 330, 280);
    }
  }
}

TEST(StrokeLayout, TextsFarOffTheScreenDrawNothing) {
  const std::string longText(255, 'W');
  const Screen blank;
  const std::pair<int, int> places[] = {
      {INT_MIN, 100}, {INT_MAX, 100}, {100, INT_MIN}, {100, INT_MAX}, {-32768, -32768},
      {32767, 32767}, {640, 0},       {0, 480},       {-30000, 200}};
  for (int font : {2, 3, 4}) {
    for (int direction : {0, 1}) {
      for (auto [x, y] : places) {
        EXPECT_TRUE(Drawn(font, direction, 10, x, y, longText) == blank)
            << "font " << font << " direction " << direction << " at " << x << "," << y;
      }
    }
  }
}

TEST(StrokeLayout, VerticalTextIsTheHorizontalOneTurnedUpwards) {
  // Turned a quarter counter-clockwise about its top-left box: the start of
  // the text is at the bottom, the tops of the letters face left.
  for (int font : {2, 3, 4}) {
    for (const std::string text : {"H   ", "Das Gerippel", "\x9A" "ber"}) {
      SCOPED_TRACE(testing::Message() << "font " << font << " " << text);
      const int x = 200, y = 40, size = 4;
      const int width = TextWidth(font, size, text);
      const InkBox across = FindInk(Drawn(font, 0, size, x, y, text));
      const InkBox up = FindInk(Drawn(font, 1, size, x, y, text));
      const InkBox turned = {x + (across.top - y), y + width - (across.right - x),
                             x + (across.bottom - y), y + width - (across.left - x)};
      EXPECT_EQ(up, turned);
    }
  }
}

}  // namespace
}  // namespace pc::fonts
