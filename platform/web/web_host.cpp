#include "platform/web/web_host.h"

#include "platform/raster/screen.h"
#include "platform/web/browser.h"
#include "platform/web/browser_key.h"

namespace pc {

void WebHost::Attach(Machine& machine) {
  machine_ = &machine;
  startMs_ = BrowserNow();
  lastSleepMs_ = startMs_;
  BrowserAttach();
}

bool WebHost::OpenDisplay() {
  if (!BrowserOpenScreen(kPalette.data())) return false;
  displayOpen_ = true;
  modeChanged_ = true;
  return true;
}

void WebHost::CloseDisplay() {
  displayOpen_ = false;
  modeChanged_ = true;
}

Micros WebHost::Now() { return static_cast<Micros>((BrowserNow() - startMs_) * 1000.0); }

void WebHost::Wait(Micros deadline, bool untilInput) {
  for (;;) {
    Pump();
    Present(false);
    if (machine_->interrupt != Interrupt::None) return;
    if (untilInput && !machine_->keys.Empty()) return;
    Micros now = Now();
    if (now >= deadline) {
      // The page only paints and takes keys while the program sleeps: a
      // program that polls without ever waiting still lets it, now and then.
      if (BrowserNow() - lastSleepMs_ <= kLongestAwakeMs) return;
      Sleep(0, false);
      continue;
    }
    double timeoutMs = deadline == kForever ? -1.0 : (deadline - now) / 1000.0;
    Sleep(timeoutMs, untilInput);
  }
}

void WebHost::Sleep(double timeoutMs, bool onKey) {
  // A change this frame could not show yet wakes us at the next frame.
  BrowserAwait(timeoutMs, onKey, PresentPending());
  lastSleepMs_ = BrowserNow();
}

void WebHost::Pump() {
  char key[32];
  char code[32];
  int modifiers;
  while ((modifiers = BrowserTakeKey(key, sizeof key, code, sizeof code)) >= 0) {
    BrowserKey press{key, code, (modifiers & 1) != 0, (modifiers & 2) != 0};
    if (auto pcKey = BrowserKeyToPc(press)) {
      machine_->keys.Push(*pcKey);
    }
  }
  if (BrowserTakeBreak()) machine_->interrupt = Interrupt::Break;
}

bool WebHost::PresentPending() const { return machine_->screenChanged || modeChanged_; }

void WebHost::Present(bool force) {
  if (!PresentPending()) return;
  if (!BrowserPresent(machine_->screen.Data(), displayOpen_, force)) return;
  machine_->screenChanged = false;
  modeChanged_ = false;
}

void WebHost::SetSpeaker(Micros at, uint16_t hz) { BrowserSpeaker(at / 1000.0, hz); }

TimeOfDay WebHost::TimeOfDayNow() {
  int fields[4];
  bool fixedStart = BrowserTimeOfDay(fields);
  TimeOfDay time{fields[0], fields[1], fields[2], fields[3]};
  if (!fixedStart) return time;
  // A fixed start runs on with program time, so a replay sees the same times.
  int64_t hundredths = ((time.hour * 60LL + time.minute) * 60 + time.second) * 100 +
                       time.hundredths + machine_->programTime / 10000;
  hundredths %= 24LL * 60 * 60 * 100;
  time.hundredths = static_cast<int>(hundredths % 100);
  time.second = static_cast<int>(hundredths / 100 % 60);
  time.minute = static_cast<int>(hundredths / 6000 % 60);
  time.hour = static_cast<int>(hundredths / 360000);
  return time;
}

void WebHost::Shutdown() {
  BrowserSilence();
  BrowserDetach();
  // The last picture stays on the page under the notice that the game ended.
  Present(true);
}

}  // namespace pc
