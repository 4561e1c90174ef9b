#include "platform/fonts/fonts.h"

#include <algorithm>

#include "platform/fonts/bitmap_glyphs.h"
#include "platform/fonts/bitmap_text.h"
#include "platform/fonts/stroke_font.h"
#include "platform/fonts/stroke_text.h"

namespace pc::fonts {
namespace {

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
