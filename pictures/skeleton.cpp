#include "pictures/skeleton.h"

#include "platform/graph.h"

namespace {

// The black face on the white skull: eyes, nose, and five pixels that turn
// the rim below the eyes black (the left side has none at (x+2, y-24)).
struct Offset {
  int16_t dx;
  int16_t dy;
};
constexpr Offset kFace[11] = {{4, -25}, {3, -25}, {6, -25}, {7, -25}, {5, -24}, {5, -23},
                              {3, -22}, {2, -23}, {8, -24}, {7, -22}, {8, -23}};

}  // namespace

void DrawSkeleton(int16_t x, int16_t y) {
  SetColor(15);
  Line(x, y, x + 5, y - 10);           // left leg
  Line(x + 5, y - 10, x + 10, y);      // right leg
  Line(x + 5, y - 10, x + 5, y - 21);  // spine

  // The two yellow strokes held in the right hand; the arm is drawn over them.
  SetColor(14);
  Line(x + 14, y - 17, x + 12, y - 13);
  Line(x + 10, y - 16, x + 21, y - 10);

  SetColor(15);
  Line(x + 2, y - 12, x + 8, y - 12);  // ribs, bottom to top
  Line(x + 2, y - 15, x + 8, y - 15);
  Line(x + 2, y - 18, x + 8, y - 18);
  Line(x + 5, y - 17, x + 14, y - 15);  // right arm
  Line(x - 2, y - 15, x + 5, y - 17);   // left arm

  Circle(x + 5, y - 24, 3);
  FloodFill(x + 5, y - 24, 15);

  for (const Offset& p : kFace) PutPixel(x + p.dx, y + p.dy, 0);
}
