// Helpers for the font tests: where a drawing left ink on the screen.
#pragma once

#include <algorithm>
#include <climits>
#include <string_view>

#include "platform/fonts/fonts.h"
#include "platform/raster/screen.h"

namespace pc::fonts {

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
