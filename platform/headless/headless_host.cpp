#include "platform/headless/headless_host.h"

#include <algorithm>

#include "platform/console.h"

namespace pc {

HeadlessHost::HeadlessHost(Options options) : options_(std::move(options)) {}

void HeadlessHost::Start() {
  now_ = 0;
  nextEvent_ = nextShot_ = 0;
  ranOutOfKeys_ = false;
  displayOpen_ = false;
  lastShown_.Clear(0);
}

void HeadlessHost::Shutdown() {
  // A program that ends in graphics leaves its picture on the display.
  if (displayOpen_) lastShown_ = *screen_;
}

bool HeadlessHost::OpenDisplay(const Screen& screen) {
  screen_ = &screen;
  displayOpen_ = options_.hasDisplay;
  return displayOpen_;
}

void HeadlessHost::CloseDisplay() {
  // What graphics left on the screen was the last thing shown before text mode.
  if (displayOpen_) lastShown_ = *screen_;
  displayOpen_ = false;
}

bool HeadlessHost::Present(const Screen* screen) {
  if (options_.onPresent) options_.onPresent(now_, screen ? *screen : black_);
  return true;
}

TimeOfDay HeadlessHost::TimeOfDayAt(Micros programTime) {
  return TimeOfDayAfter(options_.clockStart, programTime);
}

bool HeadlessHost::Pump(Keyboard& keyboard) {
  TakeShotsUpTo(now_);
  for (const ScriptEvent* next = NextEvent(); next && next->at <= now_; next = NextEvent()) {
    const ScriptEvent event = *next;
    TakeEvent();
    if (event.isBreak) {
      // The program ends at the break; what comes after it never arrives.
      keyboard.Break();
      break;
    }
    keyboard.Press(event.key);  // a full type-ahead drops the key, as the BIOS does
  }
  return false;
}

void HeadlessHost::Wait(WaitFor what, Micros wakeAt) {
  const ScriptEvent* next = NextEvent();
  // The program waits for the player; a poll that no key can answer any
  // more waits for the player too, however often it looks.
  bool idle = what == WaitFor::Input || (what == WaitFor::Poll && !next);
  if (idle && options_.onIdle) options_.onIdle(Shown());
  // A wait for input or a poll that nothing more can answer would never end.
  if (idle && !next) EndOutOfKeys();
  if (what == WaitFor::Poll) return;
  Micros until = next ? std::min(wakeAt, next->at) : wakeAt;
  until = std::max(now_, until);
  TakeShotsUpTo(until);
  now_ = until;
}

const ScriptEvent* HeadlessHost::NextEvent() {
  if (nextEvent_ < options_.script.size()) return &options_.script[nextEvent_];
  if (!nextFromMore_ && !moreEnded_ && options_.moreScript) {
    nextFromMore_ = options_.moreScript();
    moreEnded_ = !nextFromMore_;
  }
  return nextFromMore_ ? &*nextFromMore_ : nullptr;
}

void HeadlessHost::TakeEvent() {
  if (nextEvent_ < options_.script.size()) {
    ++nextEvent_;
  } else {
    nextFromMore_.reset();
  }
}

void HeadlessHost::TakeShotsUpTo(Micros time) {
  const std::vector<Micros>& shots = options_.shotTimes;
  for (; nextShot_ < shots.size() && shots[nextShot_] <= time; ++nextShot_) {
    if (options_.onShotAt) options_.onShotAt(shots[nextShot_], Shown());
  }
}

void HeadlessHost::EndOutOfKeys() {
  ranOutOfKeys_ = true;
  throw ProgramExit{kOutOfKeysExitCode};
}

}  // namespace pc
