#include "tools/icon/figure_sprite.h"

#include <algorithm>

#include "pictures/skeleton.h"
#include "platform/graph.h"
#include "platform/headless/headless_host.h"
#include "platform/program.h"

namespace icon {
namespace {

// The figure is drawn on a colour it never uses, so that its own black
// pixels (the face) stay apart from the background.
constexpr uint8_t kBackdrop = 3;
constexpr int16_t kAnchorX = 320;
constexpr int16_t kAnchorY = 240;
constexpr uint32_t kOutline = 0x000000FF;

pc::Screen drawn;

void DrawOnBackdrop() {
  int16_t driver = Detect;
  int16_t mode = 0;
  InitGraph(driver, mode, "");
  FillPatternType pattern;
  GetFillPattern(pattern);
  SetFillPattern(pattern, kBackdrop);
  Bar(0, 0, pc::kScreenWidth - 1, pc::kScreenHeight - 1);
  // The figure relies on the solid white fill that each game frame sets.
  SetFillPattern(pattern, 15);
  DrawSkeleton(kAnchorX, kAnchorY);
  drawn = pc::TheMachine().screen;
  CloseGraph();
}

bool IsFigure(const pc::Screen& screen, int x, int y) {
  return pc::Screen::Contains(x, y) && screen.At(x, y) != kBackdrop;
}

bool TouchesFigure(const pc::Screen& screen, int x, int y) {
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) {
      if (IsFigure(screen, x + dx, y + dy)) return true;
    }
  }
  return false;
}

}  // namespace

RgbaImage DrawFigureSprite() {
  pc::HeadlessHost host({});
  if (pc::RunProgram(host, DrawOnBackdrop) != 0) return {};

  int left = pc::kScreenWidth, right = -1, top = pc::kScreenHeight, bottom = -1;
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    for (int x = 0; x < pc::kScreenWidth; ++x) {
      if (!IsFigure(drawn, x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) return {};

  // One pixel more on every side for the outline.
  RgbaImage sprite(right - left + 3, bottom - top + 3);
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) {
      int screenX = left - 1 + x;
      int screenY = top - 1 + y;
      if (IsFigure(drawn, screenX, screenY)) {
        sprite.Set(x, y, pc::kPalette[drawn.At(screenX, screenY) & 15] << 8 | 0xFF);
      } else if (TouchesFigure(drawn, screenX, screenY)) {
        sprite.Set(x, y, kOutline);
      }
    }
  }
  return sprite;
}

}  // namespace icon
