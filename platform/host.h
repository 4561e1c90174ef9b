// What the emulated PC needs from the outside world: a display to show its
// screen on, a clock, the keys typed, a way to wait, and a speaker. The
// real host is a window (sdl/), the others run without one (headless/, web/).
// The waits of the console services drive a host (platform/wait.h); a host
// never reaches into the PC's devices but through what it is handed.
#pragma once

#include <cstdint>

#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/raster/screen.h"
#include "platform/speaker_timeline.h"

namespace pc {

// What the program waits for when it hands the host a wait.
enum class WaitFor : uint8_t {
  // A key or a line, and none is queued: only the player ends this wait. It
  // may still wake early, when a picture waits for the display's next refresh.
  Input,
  // The host's clock to reach the time.
  Time,
  // Nothing: the program looked for a key, found none, and goes on at once.
  Poll,
};

class Host {
 public:
  virtual ~Host() = default;

  // Before the program runs: the clock starts at 0. A host may run several
  // programs, one after the other, each between Start and Shutdown.
  virtual void Start() = 0;
  // The program has ended: silence the speaker, close the window.
  virtual void Shutdown() = 0;

  // Opens the display for graphics on `screen` (or brings back an open
  // window from text mode). False when there is no display.
  virtual bool OpenDisplay(const Screen& screen) = 0;
  // Text mode: the display stays, showing black.
  virtual void CloseDisplay() = 0;
  // Shows `screen`, or black (text mode) when it is null. False when the
  // display cannot take a picture now; the wait offers it again later.
  virtual bool Present(const Screen* screen) = 0;
  // The display's refresh period: pictures come no more often. 0: every
  // wait may present, or the host paces its pictures itself.
  virtual Micros RefreshInterval() const = 0;

  // The host's clock, in program time.
  virtual Micros Now() = 0;
  // The time of day when the program's clock reads `programTime`.
  virtual TimeOfDay TimeOfDayAt(Micros programTime) = 0;

  // Hands the keys typed, the breaks and the quits (close button, signals)
  // to the keyboard. True when the display lost its picture (uncovered,
  // resized) and wants it again.
  virtual bool Pump(Keyboard& keyboard) = 0;
  // The program waits, for `what`: sleeps until the host's clock reaches
  // `wakeAt` (kForever: no end) or something happens outside. A poll is
  // answered at once.
  virtual void Wait(WaitFor what, Micros wakeAt) = 0;

  // The speaker's timeline has a new change at its end.
  virtual void Play(const SpeakerTimeline& speaker) = 0;
};

}  // namespace pc
