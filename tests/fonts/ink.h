// Helpers for the font tests: where a drawing left ink on the screen.
#pragma once

#include <algorithm>
#include <climits>
#include <string_view>

#include "platform/fonts/fonts.h"
#include "platform/fonts/stroke_font.h"
#include "platform/fonts/stroke_text.h"
#include "platform/raster/screen.h"

namespace pc::fonts {

// Width and height in pixels that DrawText covers for this text, by the
// fonts' own metrics: 8x8 cells for font 0, the stroke fonts' advances and
// heights for 2, 3 and 4.
inline const StrokeFont* StrokeFontNumbered(int font) {
  switch (font) {
    case 2: return &kLittFont;
    case 3: return &kSansFont;
    case 4: return &kGothFont;
    default: return nullptr;
  }
}
inline int TextWidth(int font, int size, std::string_view text) {
  if (const StrokeFont* stroke = StrokeFontNumbered(font)) return StrokeTextWidth(*stroke, size, text);
  return 8 * std::clamp(size, 1, 10) * static_cast<int>(text.size());
}
inline int TextHeight(int font, int size) {
  if (const StrokeFont* stroke = StrokeFontNumbered(font)) return StrokeTextHeight(*stroke, size);
  return 8 * std::clamp(size, 1, 10);
}

struct InkBox {
  int left = INT_MAX, top = INT_MAX, right = INT_MIN, bottom = INT_MIN;
  bool Empty() const { return left > right; }
  bool operator==(const InkBox&) const = default;
};

inline InkBox FindInk(const Screen& screen) {
  InkBox box;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      if (!screen.At(x, y)) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

inline Screen Drawn(int font, int direction, int size, int x, int y, std::string_view text) {
  Screen screen;
  DrawText(screen, font, direction, size, x, y, text, 15);
  return screen;
}

}  // namespace pc::fonts
