/*
 * Sends the closing screens through one helper, so that they differ only in colour, font, size and
 * text.
 */
#include "screens/end_screens.h"

#include <cstdint>
#include <string_view>

#include "platform/console.h"
#include "platform/graph.h"

namespace {

void ShowMessage(uint16_t color, uint16_t font, uint16_t size, std::string_view text) {
  ClearDevice();
  SetColor(color);
  SetTextStyle(font, HorizDir, size);
  OutTextXY(120, 200, text);
  WaitForEnter();
}

// 1 to 15: never the black of the background.
uint16_t RandomColor() { return static_cast<uint16_t>(Random(15) + 1); }

}  // namespace

void ShowFallen() { ShowMessage(4, GothicFont, 4, "Das Gerippel ist Runtergefallen"); }

void ShowHappy() {
  // \x81 is ü in code page 437; the literal is split after it because the c that follows would be
  // read as another hex digit.
  ShowMessage(RandomColor(), SmallFont, 5,
              "Das Gerippel ist Gl\x81"
              "cklich, weil alle Lichter an sind.");
}

void ShowEaten() {
  ShowMessage(RandomColor(), SmallFont, 5, "Der unheimlich brutale Hund hat dich aufgefressen .");
}
