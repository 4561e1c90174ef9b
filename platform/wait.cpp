#include "platform/wait.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/line_input.h"
#include "platform/pc.h"

namespace pc {
namespace {

constexpr int kBreakExitCode = 255;

struct Display {
  bool graphics = false;
  // The picture must be shown again though the screen did not change: the
  // mode switched, or the host's display lost it.
  bool repaint = true;
  bool presentedOnce = false;
  Micros lastPresent = 0;
};

Display display;

bool PresentPending() { return display.repaint || ThePc().screen.Changed(); }

void Present(Host& host, Micros now) {
  Screen& screen = ThePc().screen;
  if (!host.Present(display.graphics ? &screen : nullptr)) return;
  display.lastPresent = now;
  display.presentedOnce = true;
  display.repaint = false;
  screen.MarkShown();
}

void PresentIfDue(Host& host) {
  if (!PresentPending()) return;
  Micros now = host.Now();
  if (display.presentedOnce && now - display.lastPresent < host.RefreshInterval()) return;
  Present(host, now);
}

void Pump(Host& host) {
  if (host.Pump(ThePc().keyboard)) display.repaint = true;
  PresentIfDue(host);
}

// A break or a quit ends the program. `readingKeys`: the break shows in the
// console first.
void ActOnInterrupt(bool readingKeys) {
  Interrupt interrupt = ThePc().keyboard.TakeInterrupt();
  if (interrupt == Interrupt::None) return;
  if (interrupt == Interrupt::Break && readingKeys) {
    EchoText("^C");
    EchoLineBreak();
  }
  ExitProgram(kBreakExitCode);
}

// Sleeps until `deadline` or, when a picture waits for the display's next
// refresh, until then.
void SleepUntil(Host& host, Micros deadline) {
  Micros wakeAt = deadline;
  Micros refresh = host.RefreshInterval();
  if (refresh > 0 && PresentPending()) wakeAt = std::min(wakeAt, display.lastPresent + refresh);
  host.Sleep(wakeAt, ThePc().keyboard);
}

}  // namespace

void WaitForKey() {
  Host& host = TheHost();
  for (;;) {
    Pump(host);
    ActOnInterrupt(true);
    if (ThePc().keyboard.Queued() > 0) return;
    SleepUntil(host, kForever);
  }
}

void WaitUntil(Micros deadline) {
  Host& host = TheHost();
  for (;;) {
    Pump(host);
    ActOnInterrupt(false);
    if (host.Now() >= deadline) return;
    SleepUntil(host, deadline);
  }
}

void Poll() {
  Host& host = TheHost();
  Pump(host);
  ActOnInterrupt(false);
  host.Sleep(host.Now(), ThePc().keyboard);  // lets a headless run see that it is idle
}

void PresentLast() {
  if (PresentPending()) Present(TheHost(), TheHost().Now());
}

void ShowGraphics(bool graphics) {
  display.graphics = graphics;
  display.repaint = true;
}

void ResetWaits() { display = Display{}; }

}  // namespace pc
