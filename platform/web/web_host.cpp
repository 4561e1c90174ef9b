#include "platform/web/web_host.h"

#include "platform/web/browser.h"
#include "platform/web/browser_key.h"

namespace pc {

void WebHost::Start() {
  startMs_ = BrowserNow();
  lastSleepMs_ = startMs_;
  unshownPending_ = false;
  BrowserAttach();
}

void WebHost::Shutdown() {
  BrowserSilence();
  BrowserDetach();
  // The last picture stays on the page under the notice that the game ended.
  if (unshownPending_) Show(unshown_);
  unshownPending_ = false;
}

bool WebHost::OpenDisplay(const Screen&) { return BrowserOpenScreen(kPalette.data()); }

bool WebHost::Present(const Screen* screen) {
  unshown_ = screen;
  unshownPending_ = BrowserFrameShown();
  if (!unshownPending_) Show(screen);
  return !unshownPending_;
}

void WebHost::Show(const Screen* screen) {
  if (!screen) {
    BrowserPresent(nullptr, nullptr, 0);
    *shown_ = ShownCopy{};
    return;
  }
  boxes_.clear();
  for (const TileRun& run : TakeChangedTiles(*screen, *shown_)) {
    boxes_.insert(boxes_.end(), {run.left, run.top, run.right, run.bottom});
  }
  if (!boxes_.empty()) BrowserPresent(screen->Data(), boxes_.data(), static_cast<int>(boxes_.size() / 4));
}

Micros WebHost::Now() { return static_cast<Micros>((BrowserNow() - startMs_) * 1000.0); }

TimeOfDay WebHost::TimeOfDayAt(Micros programTime) {
  int fields[4];
  bool fixedStart = BrowserTimeOfDay(fields);
  TimeOfDay time{fields[0], fields[1], fields[2], fields[3]};
  // A fixed start runs on with program time, so a replay sees the same times.
  return fixedStart ? TimeOfDayAfter(time, programTime) : time;
}

bool WebHost::Pump(Keyboard& keyboard) {
  if (BrowserNow() - lastSleepMs_ > kLongestAwakeMs) Await(0);
  char key[32];
  char code[32];
  int modifiers;
  while ((modifiers = BrowserTakeKey(key, sizeof key, code, sizeof code)) >= 0) {
    BrowserKey press{key, code, (modifiers & 1) != 0, (modifiers & 2) != 0};
    if (auto pcKey = BrowserKeyToPc(press)) {
      keyboard.Press(*pcKey);
    }
  }
  if (BrowserTakeBreak()) keyboard.Break();
  return false;
}

void WebHost::Wait(WaitFor what, Micros wakeAt) {
  Micros now = Now();
  if (what == WaitFor::Poll || wakeAt <= now) return;  // Pump lets the page run often enough
  Await(wakeAt == kForever ? -1.0 : (wakeAt - now) / 1000.0);
}

void WebHost::Await(double timeoutMs) {
  // Any key press wakes the program; so does the next animation frame when
  // it has a picture to show.
  BrowserAwait(timeoutMs, true, unshownPending_);
  lastSleepMs_ = BrowserNow();
}

void WebHost::Play(const SpeakerTimeline& speaker) {
  const SpeakerChange& change = speaker.Changes().back();
  BrowserSpeaker(change.at / 1000.0, change.hz);
}

}  // namespace pc
