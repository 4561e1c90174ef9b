#include "platform/fonts/stroke_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/raster/line.h"

namespace pc::fonts {
namespace {

// The factor of a character size 1 to 10: 3/5, 2/3, 3/4, 1, 4/3, 5/3, 2,
// 5/2, 3, 4. Size 4 draws the font in its own units.
struct Scale {
  int num;
  int den;
};
constexpr std::array<Scale, 10> kScales = {
    {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}}};

// num / den rounded to the nearest integer, halves away from zero, so a
// glyph scales the same way on both sides of its pen origin.
int64_t RoundHalfAway(int64_t num, int64_t den) {
  const int64_t q = (2 * (num < 0 ? -num : num) + den) / (2 * den);
  return num < 0 ? -q : q;
}

struct Point {
  int64_t x, y;
};

// Where the points of the glyphs go on the screen.
struct Pen {
  int direction;
  int64_t num, den;        // font units per stored unit, times the size's scale
  int64_t x, y;            // the text's top-left corner
  int64_t width, height;   // the text's
  int64_t along = 0;       // the glyph's start, in pixels from the text's

  // A stored glyph point, rounded relative to the pen: along the text from
  // the glyph's start, across it from the baseline.
  Point Place(StrokePoint p) const {
    const int64_t a = along + RoundHalfAway(p.x * num, den);
    const int64_t b = height + RoundHalfAway(p.y * num, den);
    return direction == 0 ? Point{x + a, y + b} : Point{x + b, y + width - a};
  }
};

// Segments are a glyph's size at most, so one that reaches the screen has
// both ends near it, well inside the range the line drawing takes.
void DrawSegment(Screen& screen, Point from, Point to, uint8_t color) {
  if (std::max(from.x, to.x) < 0 || std::min(from.x, to.x) >= kScreenWidth) return;
  if (std::max(from.y, to.y) < 0 || std::min(from.y, to.y) >= kScreenHeight) return;
  raster::DrawLine(screen, static_cast<int>(from.x), static_cast<int>(from.y),
                   static_cast<int>(to.x), static_cast<int>(to.y), color);
}

// The glyph's polylines; a point standing alone is drawn as a dot.
void DrawGlyph(Screen& screen, const StrokeFont& font, const StrokeGlyph& glyph, const Pen& pen,
               uint8_t color) {
  const StrokePoint* points = font.points + glyph.first;
  for (int i = 0; i < glyph.count; ++i) {
    if (IsPenUp(points[i])) continue;
    const bool fromPrevious = i > 0 && !IsPenUp(points[i - 1]);
    const bool alone = !fromPrevious && (i + 1 == glyph.count || IsPenUp(points[i + 1]));
    if (fromPrevious) DrawSegment(screen, pen.Place(points[i - 1]), pen.Place(points[i]), color);
    if (alone) DrawSegment(screen, pen.Place(points[i]), pen.Place(points[i]), color);
  }
}

Scale SizeScale(int size) { return kScales[std::clamp(size, 1, 10) - 1]; }

}  // namespace

int StrokeTextHeight(const StrokeFont& font, int size) {
  const Scale s = SizeScale(size);
  return (font.cap + font.descent) * s.num / s.den;
}

int StrokeTextWidth(const StrokeFont& font, int size, std::string_view text) {
  int64_t units = 0;
  for (char ch : text) units += font.glyphs[static_cast<uint8_t>(ch)].advance;
  const Scale s = SizeScale(size);
  return static_cast<int>(units * s.num / s.den);
}

void DrawStrokeText(Screen& screen, const StrokeFont& font, int direction, int size, int x,
                    int y, std::string_view text, uint8_t color) {
  const Scale s = SizeScale(size);
  Pen pen{direction, int64_t{font.unitNum} * s.num, int64_t{font.unitDen} * s.den, x, y,
          StrokeTextWidth(font, size, text), StrokeTextHeight(font, size)};
  // Each glyph starts where the exact sum of the advances before it falls,
  // so long texts do not drift from their width.
  int64_t units = 0;
  for (char ch : text) {
    const StrokeGlyph& glyph = font.glyphs[static_cast<uint8_t>(ch)];
    pen.along = units * s.num / s.den;
    DrawGlyph(screen, font, glyph, pen, color);
    units += glyph.advance;
  }
}

}  // namespace pc::fonts
