// How the console services wait, written once for every host: pump the
// host's events into the keyboard, act on a break or a quit (the program
// ends with 255), present the screen when it changed and the display's
// refresh allows, and hand the host the wait, saying what it waits for.
#pragma once

#include "platform/clock.h"

namespace pc {

// What the display shows, as the waits keep track of it.
struct DisplayState {
  bool graphics = false;
  // The picture must be shown again though the screen did not change: the
  // mode switched, or the host's display lost it.
  bool repaint = true;
  bool presentedOnce = false;
  Micros lastPresent = 0;
};

// Until a key is queued. A break shows as "^C" in the console first, as DOS
// echoes it into a read.
void WaitForKey();
// Until the host's clock reaches `deadline`.
void WaitUntil(Micros deadline);
// One look outside without waiting.
void Poll();

// The program has ended: what it drew since the last wait is shown.
void PresentLast();

// The display shows the screen (graphics) or black (text mode).
void ShowGraphics(bool graphics);

}  // namespace pc
