#include "pictures/scene.h"

#include "pictures/pattern_buffer.h"
#include "pictures/skeleton.h"
#include "platform/console.h"
#include "platform/graph.h"

namespace {

// Each torch's flame colour, by its place in the torch list: red, yellow,
// brown, light blue.
constexpr uint16_t kFlameColors[4] = {4, 14, 6, 9};

}  // namespace

void DrawTorch(int16_t x, int16_t y) {
  Bar(x, y, x + 3, y + 10);          // the stick
  Bar(x - 2, y - 3, x + 5, y - 1);   // the cup, resting on it
}

void DrawFlame(int16_t x, int16_t y, uint16_t color) {
  SetColor(color);
  // A triangle whose base lies on the cup's top row, apex 9 rows above.
  Line(x - 1, y - 3, x + 1, y - 12);
  Line(x + 1, y - 12, x + 3, y - 3);
  Line(x - 1, y - 3, x + 3, y - 3);
  // Its inside, pixel by pixel.
  PutPixel(x + 1, y - 9, color);
  PutPixel(x + 1, y - 8, color);
  PutPixel(x + 2, y - 8, color);
  PutPixel(x + 1, y - 7, color);
  PutPixel(x + 2, y - 7, color);
  PutPixel(x, y - 7, color);
  PutPixel(x, y - 6, color);
  PutPixel(x + 1, y - 6, color);
  PutPixel(x + 2, y - 6, color);
  PutPixel(x, y - 5, color);
  PutPixel(x + 1, y - 5, color);
  PutPixel(x + 2, y - 5, color);
  PutPixel(x, y - 4, color);
  PutPixel(x + 1, y - 4, color);
  PutPixel(x + 2, y - 4, color);
  SetColor(15);
}

void DrawScene(const GameState& state) {
  ClearDevice();
  // Same pattern, fill colour white: the torches and the skull use it.
  GetFillPattern(patternBuffer);
  SetFillPattern(patternBuffer, 15);
  // Reseeded once per frame; the end screens later in the turn draw their
  // colours from this seed.
  Randomize();

  for (int i = 0; i < 4; ++i) {
    const Torch& torch = state.torches[i];
    DrawTorch(torch.x, torch.y);
    if (torch.lit == 1) DrawFlame(torch.x, torch.y, kFlameColors[i]);
  }

  DrawSkeleton(state.skelX, state.skelY);
}
