#include "platform/fonts/fonts.h"

#include <algorithm>
#include <cstdint>

#include "platform/fonts/bitmap_glyphs.h"
#include "platform/fonts/stroke_font.h"
#include "platform/fonts/stroke_text.h"

namespace pc::fonts {
namespace {

// Fills the block [x0, x0 + size) x [y0, y0 + size), clipped. 64-bit corners
// keep far-off text from wrapping around onto the screen.
void FillBlock(Screen& screen, int64_t x0, int64_t y0, int size, uint8_t color) {
  const int64_t left = std::max<int64_t>(x0, 0);
  const int64_t right = std::min<int64_t>(x0 + size, kScreenWidth);
  const int64_t top = std::max<int64_t>(y0, 0);
  const int64_t bottom = std::min<int64_t>(y0 + size, kScreenHeight);
  for (int64_t y = top; y < bottom; ++y) {
    uint8_t* row = screen.Row(static_cast<int>(y));
    for (int64_t x = left; x < right; ++x) row[x] = color;
  }
}

// Text in the 8x8 bitmap font, each font pixel drawn as a size x size block.
void DrawBitmapText(Screen& screen, int direction, int size, int x, int y,
                    std::string_view text, uint8_t color) {
  const int64_t cell = 8 * int64_t{size};
  // Rotated text still has its top-left corner at (x, y): it reads upwards
  // from the bottom of a column one cell wide and as tall as the text is long.
  const int64_t runLength = cell * static_cast<int64_t>(text.size());
  for (size_t i = 0; i < text.size(); ++i) {
    const int64_t along = cell * static_cast<int64_t>(i);
    if (direction == 0 && (x + along >= kScreenWidth || x + along + cell <= 0)) continue;
    const uint8_t* glyph = kGlyphs8x8[static_cast<uint8_t>(text[i])];
    for (int row = 0; row < 8; ++row) {
      for (int col = 0; col < 8; ++col) {
        if (!(glyph[row] & (0x80 >> col))) continue;
        if (direction == 0) {
          FillBlock(screen, x + along + col * size, y + int64_t{row} * size, size, color);
        } else {
          // Turned a quarter counter-clockwise: glyph rows run left to right,
          // glyph columns run upwards.
          FillBlock(screen, x + int64_t{row} * size,
                    y + runLength - along - int64_t{col + 1} * size, size, color);
        }
      }
    }
  }
}

// The character sizes run from 1 to 10; others are taken as the nearest.
int ClampSize(int size) { return std::clamp(size, 1, 10); }

// The stroke font of a font number, or null for the bitmap font (which also
// stands in for any number that is not built in).
const StrokeFont* StrokeFontOf(int font) {
  switch (font) {
    case 2: return &kLittFont;
    case 3: return &kSansFont;
    case 4: return &kGothFont;
    default: return nullptr;
  }
}

}  // namespace

const uint8_t* Glyph8x8(uint8_t ch) { return kGlyphs8x8[ch]; }
const uint8_t* Glyph8x16(uint8_t ch) { return kGlyphs8x16[ch]; }

bool IsBuiltIn(int font) { return font == 0 || StrokeFontOf(font) != nullptr; }

void DrawText(Screen& screen, int font, int direction, int size, int x, int y,
              std::string_view text, uint8_t color) {
  if (const StrokeFont* stroke = StrokeFontOf(font)) {
    DrawStrokeText(screen, *stroke, direction, size, x, y, text, color);
  } else {
    DrawBitmapText(screen, direction, ClampSize(size), x, y, text, color);
  }
}

}  // namespace pc::fonts
