// How the console services wait, written once for every host: pump the
// host's events into the keyboard, act on a break or a quit (the program
// ends with 255), present the screen when it changed and the display's
// refresh allows, and sleep until the deadline, the next refresh or an event.
#pragma once

#include "platform/clock.h"

namespace pc {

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
// Back to a freshly started program.
void ResetWaits();

}  // namespace pc
