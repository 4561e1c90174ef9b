#include "platform/fonts/stroke_text.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "platform/raster/line.h"

namespace pc::fonts {
namespace {

constexpr std::array<Scale, 10> kScales = {
    {{3, 5}, {2, 3}, {3, 4}, {1, 1}, {4, 3}, {5, 3}, {2, 1}, {5, 2}, {3, 1}, {4, 1}}};

// num / den rounded to the nearest integer, halves away from zero, so a
// glyph scales the same way on both sides of its pen origin.
int64_t RoundHalfAway(int64_t num, int64_t den) {
  const int64_t q = (2 * (num < 0 ? -num : num) + den) / (2 * den);
  return num < 0 ? -q : q;
}

// Where the points of the glyphs go on the screen: an offset along the text
// from its start and one across it from the baseline, both in pixels.
class Pen {
 public:
  Pen(const StrokeFont& font, int direction, Scale scale, int64_t x, int64_t y, int64_t width,
      int64_t height)
      : direction_(direction),
        num_(int64_t{font.unitNum} * scale.num),
        den_(int64_t{font.unitDen} * scale.den),
        x_(x), y_(y), width_(width), height_(height) {}

  void MoveTo(int64_t along) { along_ = along; }

  // The screen point of a stored glyph point, rounded relative to the pen.
  void Place(StrokePoint p, int64_t& sx, int64_t& sy) {
    const int64_t along = along_ + Scaled(p.x);
    const int64_t across = height_ + Scaled(p.y);
    if (direction_ == 0) {
      sx = x_ + along;
      sy = y_ + across;
    } else {
      sx = x_ + across;
      sy = y_ + width_ - along;
    }
  }

 private:
  // A stored coordinate in pixels. A text uses a few dozen coordinates
  // thousands of times: each is divided out once.
  int64_t Scaled(int8_t v) {
    int64_t& known = scaled_[static_cast<uint8_t>(v)];
    if (known == kUnknown) known = RoundHalfAway(v * num_, den_);
    return known;
  }

  static constexpr int64_t kUnknown = INT64_MIN;
  int direction_;
  int64_t num_, den_;
  int64_t x_, y_, width_, height_;
  int64_t along_ = 0;
  std::array<int64_t, 256> scaled_ = [] {
    std::array<int64_t, 256> unknown;
    unknown.fill(kUnknown);
    return unknown;
  }();
};

// Segments are a glyph's size at most, so one that reaches the screen has
// both ends near it, well inside the range the line drawing takes.
void DrawSegment(Screen& screen, int64_t x1, int64_t y1, int64_t x2, int64_t y2, uint8_t color) {
  if (std::max(x1, x2) < 0 || std::min(x1, x2) >= kScreenWidth) return;
  if (std::max(y1, y2) < 0 || std::min(y1, y2) >= kScreenHeight) return;
  raster::DrawLine(screen, static_cast<int>(x1), static_cast<int>(y1), static_cast<int>(x2),
                   static_cast<int>(y2), color);
}

void DrawGlyph(Screen& screen, const StrokeFont& font, const StrokeGlyph& glyph, Pen& pen,
               uint8_t color) {
  const StrokePoint* points = font.points + glyph.first;
  bool penDown = false;
  int64_t lastX = 0, lastY = 0;
  for (int i = 0; i < glyph.count; ++i) {
    if (IsPenUp(points[i])) {
      penDown = false;
      continue;
    }
    int64_t px, py;
    pen.Place(points[i], px, py);
    const bool alone = !penDown && (i + 1 == glyph.count || IsPenUp(points[i + 1]));
    if (penDown || alone) DrawSegment(screen, penDown ? lastX : px, penDown ? lastY : py, px, py, color);
    lastX = px;
    lastY = py;
    penDown = true;
  }
}

}  // namespace

Scale SizeScale(int size) { return kScales[std::clamp(size, 1, 10) - 1]; }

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
  Pen pen(font, direction, s, x, y, StrokeTextWidth(font, size, text),
          StrokeTextHeight(font, size));
  // Each glyph starts where the exact sum of the advances before it falls,
  // so long texts do not drift from their width.
  int64_t units = 0;
  for (char ch : text) {
    const StrokeGlyph& glyph = font.glyphs[static_cast<uint8_t>(ch)];
    pen.MoveTo(units * s.num / s.den);
    DrawGlyph(screen, font, glyph, pen, color);
    units += glyph.advance;
  }
}

}  // namespace pc::fonts
