#include "apps/icon/figure_sprite.h"

#include <algorithm>
#include <memory>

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
  CloseGraph();  // the headless host keeps the last picture shown
}

bool IsFigure(const pc::Screen& screen, int x, int y) {
  return pc::Screen::Contains(x, y) && screen.At(x, y) != kBackdrop;
}

}  // namespace

RgbaImage DrawFigureSprite() {
  // The host on the heap, given back with its pictures before the game's
  // window opens: the window draws its icon at start.
  auto host = std::make_unique<pc::HeadlessHost>(pc::HeadlessHost::Options{});
  if (pc::RunProgram(*host, DrawOnBackdrop).exitCode != 0) return {};
  auto drawn = std::make_unique<pc::Screen>(host->LastShown());
  host.reset();

  int left = pc::kScreenWidth, right = -1, top = pc::kScreenHeight, bottom = -1;
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    for (int x = 0; x < pc::kScreenWidth; ++x) {
      if (!IsFigure(*drawn, x, y)) continue;
      left = std::min(left, x);
      right = std::max(right, x);
      top = std::min(top, y);
      bottom = std::max(bottom, y);
    }
  }
  if (right < 0) {
    drawn.reset();
    return {};
  }

  RgbaImage sprite(right - left + 1, bottom - top + 1);
  for (int y = 0; y < sprite.height; ++y) {
    for (int x = 0; x < sprite.width; ++x) {
      if (IsFigure(*drawn, left + x, top + y)) {
        sprite.Set(x, y, pc::kPalette[drawn->At(left + x, top + y) & 15] << 8 | 0xFF);
      }
    }
  }
  drawn.reset();
  return sprite;
}

}  // namespace icon
