#include "pictures/dog.h"

#include "pictures/pattern_buffer.h"
#include "platform/graph.h"

namespace {

void DrawHead(int16_t x, int16_t y) {
  SetFillPattern(patternBuffer, 15);
  SetColor(15);
  Circle(x, y, 12);
  FloodFill(x + 1, y + 1, 15);

  // The upper half brown, its straight edge along the centre row.
  SetColor(6);
  SetFillPattern(patternBuffer, 6);
  Sector(x, y, 0, 180, 12, 12);
}

// A white stripe down the brown half, and the ears. The oval must be closed
// all round (a quarter, then the other three quarters through 360), or the
// white fill would run over the brown half and out of the head.
void DrawStripeAndEars(int16_t x, int16_t y) {
  SetFillPattern(patternBuffer, 15);
  SetColor(15);
  Ellipse(x, y, 0, 90, 4, 12);
  Ellipse(x, y, 90, 0, 4, 12);
  Ellipse(x + 10, y, 0, 90, 4, 8);
  Ellipse(x - 10, y, 90, 180, 4, 8);
  FloodFill(x, y - 1, 15);
}

void DrawPaws(int16_t x, int16_t y) {
  Ellipse(x + 10, y + 15, 0, 360, 6, 4);
  FloodFill(x + 10, y + 15, 15);
  Ellipse(x - 10, y + 15, 0, 360, 6, 4);
  FloodFill(x - 10, y + 15, 15);
}

void DrawEyesAndNose(int16_t x, int16_t y) {
  SetFillPattern(patternBuffer, 0);
  SetColor(0);
  Circle(x - 6, y - 2, 2);
  FloodFill(x - 5, y - 2, 0);
  Circle(x + 6, y - 2, 2);
  FloodFill(x + 6, y - 2, 0);
  Circle(x, y + 3, 2);
  FloodFill(x, y + 3, 0);
}

}  // namespace

void DrawDog(int16_t x, int16_t y) {
  GetFillPattern(patternBuffer);
  DrawHead(x, y);
  DrawStripeAndEars(x, y);
  DrawPaws(x, y);
  DrawEyesAndNose(x, y);
}
