#include "platform/fonts/fonts.h"

#include <algorithm>

#include "platform/fonts/bitmap_glyphs.h"
#include "platform/fonts/bitmap_text.h"

namespace pc::fonts {
namespace {

// The character sizes run from 1 to 10; others are taken as the nearest.
int ClampSize(int size) { return std::clamp(size, 1, 10); }

}  // namespace

const uint8_t* Glyph8x8(uint8_t ch) { return kGlyphs8x8[ch]; }
const uint8_t* Glyph8x16(uint8_t ch) { return kGlyphs8x16[ch]; }

bool IsBuiltIn(int font) { return font == 0; }

void DrawText(Screen& screen, int font, int direction, int size, int x, int y,
              std::string_view text, uint8_t color) {
  if (font == 0) DrawBitmapText(screen, direction, ClampSize(size), x, y, text, color);
}

int TextWidth(int font, int size, std::string_view text) {
  if (font == 0) return 8 * ClampSize(size) * static_cast<int>(text.size());
  return 0;
}

int TextHeight(int font, int size) {
  if (font == 0) return 8 * ClampSize(size);
  return 0;
}

}  // namespace pc::fonts
