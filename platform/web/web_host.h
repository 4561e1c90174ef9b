// The browser host: the emulated PC in a web page, built with Emscripten.
//
// The screen is drawn into the page's canvas, only the boxes of the tiles
// that changed since the last picture (changed_tiles.h), keys come from the page's key
// events, the speaker is a Web Audio square wave laid on the audio clock by
// program time. The program's blocking calls stay as they are: Wait
// suspends the program (Asyncify) and resumes it from the browser's event
// loop.
//
// Its clock keeps the headless host's rules on the browser's time, so that
// every game is its keys and their times: a wait ends at its end however
// late the browser wakes the program, or when a key came, never later; keys
// are taken at the first look after the clock moved, in whole milliseconds.
// The keys so taken, with their times, are the game's record; a record
// handed to Replay plays the game again exactly, at its own pace.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/host.h"
#include "platform/raster/changed_tiles.h"

namespace pc {

class WebHost : public Host {
 public:
  // The next run plays `script` from `clockStart` instead of taking the
  // page's keys, which it ignores; the page's break ends it with 255.
  void Replay(std::vector<ScriptEvent> script, TimeOfDay clockStart);

  // The keys and breaks the last run took, and the time of day it started.
  const std::vector<ScriptEvent>& Record() const { return record_; }
  const TimeOfDay& ClockStart() const { return clockStart_; }

  void Start() override;
  void Shutdown() override;
  bool OpenDisplay(const Screen& screen) override;
  void CloseDisplay() override {}
  bool Present(const Screen* screen) override;
  // The page shows at most one picture per animation frame and wakes the
  // program for the next one itself.
  Micros RefreshInterval() const override { return 0; }
  Micros Now() override { return now_; }
  TimeOfDay TimeOfDayAt(Micros programTime) override;
  bool Pump(Keyboard& keyboard) override;
  void Wait(WaitFor what, Micros wakeAt) override;
  void Play(const SpeakerTimeline& speaker) override;

 private:
  void Await(double timeoutMs, bool onKey);
  // Sends the page the tiles of `screen` that differ from what it shows, or black.
  void Show(const Screen* screen);
  // The browser's time since Start, in whole milliseconds, rounded up.
  Micros BrowserTime() const;
  void TakePageKeys(Keyboard& keyboard);
  void TakeScriptKeys(Keyboard& keyboard);

  // The page only paints and takes keys while the program sleeps: a
  // program that never sleeps longer than this still lets it.
  static constexpr double kLongestAwakeMs = 50;

  double startMs_ = 0;
  double lastSleepMs_ = 0;
  Micros now_ = 0;
  Micros lastLook_ = -1;  // when Pump last took keys
  TimeOfDay clockStart_;
  std::vector<ScriptEvent> record_;
  bool replaying_ = false;
  std::vector<ScriptEvent> script_;
  size_t nextEvent_ = 0;
  // A picture this animation frame could not show yet; the next shows it.
  const Screen* unshown_ = nullptr;
  bool unshownPending_ = false;
  // What the page shows: black at first (a new copy), as the canvas starts.
  std::unique_ptr<ShownCopy> shown_ = std::make_unique<ShownCopy>();
  std::vector<int32_t> boxes_;
};

}  // namespace pc
