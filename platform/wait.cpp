#include "platform/wait.h"

#include <algorithm>

#include "platform/console.h"
#include "platform/line_input.h"
#include "platform/pc.h"

namespace pc {
namespace {

constexpr int kBreakExitCode = 255;

bool PresentPending(const Pc& pc) { return pc.display.repaint || pc.screen.Changed(); }

void Present(Pc& pc, Micros now) {
  DisplayState& display = pc.display;
  if (!pc.host.Present(display.graphics ? &pc.screen : nullptr)) return;
  display.lastPresent = now;
  display.presentedOnce = true;
  display.repaint = false;
  pc.screen.MarkShown();
}

void PresentIfDue(Pc& pc) {
  if (!PresentPending(pc)) return;
  Micros now = pc.host.Now();
  const DisplayState& display = pc.display;
  if (display.presentedOnce && now - display.lastPresent < pc.host.RefreshInterval()) return;
  Present(pc, now);
}

// `waitOver`: the delay being waited out has ended.
void Pump(Pc& pc, bool waitOver = false) {
  if (pc.host.Pump(pc.tape ? pc.tape->Typed() : pc.keyboard)) pc.display.repaint = true;
  if (pc.tape) pc.tape->Pump(pc.keyboard, pc.host.Now(), waitOver);
  PresentIfDue(pc);
}

// A tape that plays has nothing more for a program that waits for a key.
void EndIfPlayedOut(const Pc& pc) {
  if (pc.tape && pc.tape->PlayedOut()) ExitProgram(kOutOfKeysExitCode);
}

// A break or a quit ends the program. `readingKeys`: the break shows in the
// console first.
void ActOnInterrupt(Pc& pc, bool readingKeys) {
  Interrupt interrupt = pc.keyboard.TakeInterrupt();
  if (interrupt == Interrupt::None) return;
  if (interrupt == Interrupt::Break && readingKeys) {
    EchoText("^C");
    EchoLineBreak();
  }
  ExitProgram(kBreakExitCode);
}

// Waits for `what` until `deadline` or, when a picture waits for the
// display's next refresh, until then.
void WaitAtMostUntil(Pc& pc, WaitFor what, Micros deadline) {
  Micros wakeAt = deadline;
  Micros refresh = pc.host.RefreshInterval();
  if (refresh > 0 && PresentPending(pc)) {
    wakeAt = std::min(wakeAt, pc.display.lastPresent + refresh);
  }
  if (pc.tape) wakeAt = std::min(wakeAt, pc.tape->WakeAt(pc.keyboard));
  pc.host.Wait(what, wakeAt);
  if (pc.tape) pc.tape->AfterWait(what);
}

}  // namespace

void WaitForKey() {
  Pc& pc = ThePc();
  for (;;) {
    Pump(pc);
    ActOnInterrupt(pc, true);
    if (pc.keyboard.Queued() > 0) return;
    EndIfPlayedOut(pc);
    WaitAtMostUntil(pc, WaitFor::Input, kForever);
  }
}

void WaitUntil(Micros deadline) {
  Pc& pc = ThePc();
  for (;;) {
    bool over = pc.host.Now() >= deadline;
    Pump(pc, over);
    ActOnInterrupt(pc, false);
    if (over) return;
    WaitAtMostUntil(pc, WaitFor::Time, deadline);
  }
}

void Poll() {
  Pc& pc = ThePc();
  Pump(pc);
  ActOnInterrupt(pc, false);
  // A key already there answers the look; the host hears of the polls that find none.
  if (pc.keyboard.KeyWaiting()) return;
  EndIfPlayedOut(pc);
  pc.host.Wait(WaitFor::Poll, pc.host.Now());
}

void PresentLast() {
  Pc& pc = ThePc();
  if (PresentPending(pc)) Present(pc, pc.host.Now());
}

void ShowGraphics(bool graphics) {
  DisplayState& display = ThePc().display;
  display.graphics = graphics;
  display.repaint = true;
}

}  // namespace pc
