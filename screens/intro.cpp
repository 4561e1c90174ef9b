#include "screens/intro.h"

#include <cstdint>

#include "platform/console.h"
#include "platform/graph.h"
#include "screens/intro_logo.h"

namespace {

// The intro opens graphics on its own, apart from the game's. Like the game's
// state, one per thread.
thread_local int16_t introDriver;
thread_local int16_t introMode;
// The colour of the group (letter or dot) being drawn.
thread_local int16_t introColor;

// Colours of letters 3 to 6: blue, green, red, magenta.
constexpr int16_t kFixedColors[4] = {1, 2, 4, 5};

// The dot between the first two letters, on the letters' bottom rows.
constexpr int16_t kDotLeft = 132;
constexpr int16_t kDotTop = 185;
constexpr uint16_t kDotSize = 15;

// One pixel at a random spot of each of the letter's rectangles, x before y.
void SparkleLetter(const LogoLetter& letter) {
  for (int16_t i = 0; i < letter.count; ++i) {
    const LogoRect& rect = letter.rects[i];
    int16_t x = static_cast<int16_t>(rect.left + Random(kLogoStroke));
    int16_t y = static_cast<int16_t>(rect.top + Random(static_cast<uint16_t>(rect.height)));
    PutPixel(x, y, static_cast<uint16_t>(introColor));
  }
}

void SparkleDot() {
  introColor = static_cast<int16_t>(Random(15));
  int16_t x = static_cast<int16_t>(kDotLeft + Random(kDotSize));
  int16_t y = static_cast<int16_t>(kDotTop + Random(kDotSize));
  PutPixel(x, y, static_cast<uint16_t>(introColor));
}

// One frame: a pixel per rectangle and one for the dot. Nothing is cleared,
// so the letters fill in frame by frame.
void SparkleFrame() {
  introColor = static_cast<int16_t>(Random(3) + 12);
  SparkleLetter(kLogoLetters[0]);
  SparkleDot();
  // 15 to 17: the colours above 15 go to the screen as they are.
  introColor = static_cast<int16_t>(Random(3) + 15);
  SparkleLetter(kLogoLetters[1]);
  for (int16_t letter = 2; letter < 6; ++letter) {
    introColor = kFixedColors[letter - 2];
    SparkleLetter(kLogoLetters[letter]);
  }
}

}  // namespace

void ShowIntro() {
  introDriver = Detect;
  InitGraph(introDriver, introMode, "");
  if (GraphResult() != grOk) ExitProgram(1);

  Randomize();
  // In the colour and font that opening graphics leaves: white, 8x8 bitmap.
  OutTextXY(252, 250, "ZORVAN ");
  OutTextXY(245, 262, "Presentieren ");

  // Always at least one frame; the key that ends the loop stays queued for
  // the title screen.
  do {
    SparkleFrame();
    Delay(20);
  } while (!KeyPressed());

  CloseGraph();
}
