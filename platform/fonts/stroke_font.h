// The tables of a built-in stroke font, made by scripts/make_fonts.py.
#pragma once

#include <cstdint>

namespace pc::fonts {

// A point of a glyph in the font's stored units: x from the glyph's left
// edge, y downwards from the baseline. kStrokePenUp between two points lifts
// the pen, so each glyph is a few polylines.
struct StrokePoint {
  int8_t x;
  int8_t y;
};
inline constexpr StrokePoint kStrokePenUp = {INT8_MIN, INT8_MIN};

inline bool IsPenUp(StrokePoint p) { return p.x == INT8_MIN && p.y == INT8_MIN; }

// A glyph: its points and how far it moves the pen, in font units. A
// character the font lacks has no points and the advance of a space.
struct StrokeGlyph {
  uint16_t first;
  uint16_t count;
  uint8_t advance;
};

// One font unit is one pixel at character size 4. The stored units may be
// finer than the font units (unitNum / unitDen font units each), so a small
// font keeps its shapes when it is drawn large.
struct StrokeFont {
  int cap;      // font units from the top of the text to the baseline
  int descent;  // font units below the baseline
  int unitNum;
  int unitDen;
  const StrokeGlyph* glyphs;  // 256, by code page 437 byte
  const StrokePoint* points;
};

extern const StrokeFont kLittFont;
extern const StrokeFont kSansFont;
extern const StrokeFont kGothFont;

}  // namespace pc::fonts
