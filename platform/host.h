// What the emulated PC needs from the outside world. A host shows the screen,
// gathers keys and interrupts, keeps the clock and drives the speaker. The
// real host is a window (sdl/), the others run without one (headless/, web/).
#pragma once

#include <cstdint>

#include "platform/machine.h"

namespace pc {

struct TimeOfDay {
  int hour = 0;
  int minute = 0;
  int second = 0;
  int hundredths = 0;
};

class Host {
 public:
  virtual ~Host() = default;

  // Called once before the program runs; the machine outlives the host's use.
  virtual void Attach(Machine& machine) = 0;
  // Opens the display for graphics (or brings back an open window from text
  // mode). False when there is no display.
  virtual bool OpenDisplay() = 0;
  // Text mode: the display stays, showing black.
  virtual void CloseDisplay() = 0;

  // The host's clock, in program time.
  virtual Micros Now() = 0;
  // Waits until Now() reaches `deadline` (kForever: no deadline) or, when
  // `untilInput`, until a key is queued. Always returns early once an
  // interrupt is posted. Meanwhile it pumps events (keys into the machine's
  // queue, interrupts into machine.interrupt) and presents the screen when it
  // changed, at most once per display refresh. A deadline in the past only
  // pumps and presents.
  virtual void Wait(Micros deadline, bool untilInput) = 0;

  // The speaker: a square wave of `hz` from program time `at` on; 0 is off.
  virtual void SetSpeaker(Micros at, uint16_t hz) = 0;
  virtual TimeOfDay TimeOfDayNow() = 0;

  // The program has ended: silence the speaker, close the window.
  virtual void Shutdown() = 0;
};

// The host the services talk to, set by RunProgram.
Host& TheHost();

}  // namespace pc
