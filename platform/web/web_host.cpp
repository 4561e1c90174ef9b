#include "platform/web/web_host.h"

#include <algorithm>
#include <cmath>

#include "platform/console.h"
#include "platform/web/browser.h"
#include "platform/web/browser_key.h"

namespace pc {

void WebHost::Replay(std::vector<ScriptEvent> script, TimeOfDay clockStart) {
  replaying_ = true;
  script_ = std::move(script);
  clockStart_ = clockStart;
}

void WebHost::Start() {
  startMs_ = BrowserNow();
  lastSleepMs_ = startMs_;
  now_ = 0;
  lastLook_ = -1;
  nextEvent_ = 0;
  record_.clear();
  unshownPending_ = false;
  if (!replaying_) {
    int fields[4];
    BrowserTimeOfDay(fields);
    clockStart_ = TimeOfDay{fields[0], fields[1], fields[2], fields[3]};
  }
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

Micros WebHost::BrowserTime() const {
  return static_cast<Micros>(std::ceil(BrowserNow() - startMs_)) * 1000;
}

// The start's time of day runs on with program time, as on the headless host.
TimeOfDay WebHost::TimeOfDayAt(Micros programTime) {
  return TimeOfDayAfter(clockStart_, programTime);
}

bool WebHost::Pump(Keyboard& keyboard) {
  if (BrowserNow() - lastSleepMs_ > kLongestAwakeMs) Await(0, !replaying_);
  // A key script's key arrives at the first look at or after its time: keys
  // are taken once a moment, so the record puts each where it arrived.
  if (now_ == lastLook_) return false;
  lastLook_ = now_;
  if (replaying_) {
    TakeScriptKeys(keyboard);
  } else {
    TakePageKeys(keyboard);
  }
  return false;
}

void WebHost::TakePageKeys(Keyboard& keyboard) {
  char key[32];
  char code[32];
  int modifiers;
  while ((modifiers = BrowserTakeKey(key, sizeof key, code, sizeof code)) >= 0) {
    BrowserKey press{key, code, (modifiers & 1) != 0, (modifiers & 2) != 0};
    if (auto pcKey = BrowserKeyToPc(press)) {
      if (keyboard.Press(*pcKey)) record_.push_back({now_, false, *pcKey});
    }
  }
  if (BrowserTakeBreak()) {
    keyboard.Break();
    record_.push_back({now_, true, {}});
  }
}

void WebHost::TakeScriptKeys(Keyboard& keyboard) {
  char key[32];
  char code[32];
  while (BrowserTakeKey(key, sizeof key, code, sizeof code) >= 0) {
    // The page's keys are not the game's while it replays.
  }
  if (BrowserTakeBreak()) {
    keyboard.Quit();
    return;
  }
  for (; nextEvent_ < script_.size() && script_[nextEvent_].at <= now_; ++nextEvent_) {
    const ScriptEvent& event = script_[nextEvent_];
    record_.push_back(event);
    if (event.isBreak) {
      keyboard.Break();
      ++nextEvent_;
      break;
    }
    keyboard.Press(event.key);
  }
}

void WebHost::Wait(WaitFor what, Micros wakeAt) {
  Micros until = wakeAt;
  if (replaying_) {
    // A game that waits for a key its record does not have ends, as on the
    // headless host; a record the page made never ends before its game.
    if (nextEvent_ >= script_.size() && what != WaitFor::Time) {
      ExitProgram(HeadlessHost::kOutOfKeysExitCode);
    }
    if (nextEvent_ < script_.size()) until = std::min(until, script_[nextEvent_].at);
  }
  if (what == WaitFor::Poll || until <= now_) return;  // Pump lets the page run often enough
  if (BrowserTime() < until && !BrowserWakeWaiting(!replaying_)) {
    Await(until == kForever ? -1.0 : (until - BrowserTime()) / 1000.0, !replaying_);
  }
  // Times are whole milliseconds, so a wait moves the clock by one at least.
  now_ = std::clamp(BrowserTime(), now_ + 1000, until);
}

void WebHost::Await(double timeoutMs, bool onKey) {
  // A key press wakes the program unless it replays; so does the next
  // animation frame when it has a picture to show, and a break.
  BrowserAwait(timeoutMs, onKey, unshownPending_);
  lastSleepMs_ = BrowserNow();
}

void WebHost::Play(const SpeakerTimeline& speaker) {
  const SpeakerChange& change = speaker.Changes().back();
  BrowserSpeaker(change.at / 1000.0, change.hz);
}

}  // namespace pc
