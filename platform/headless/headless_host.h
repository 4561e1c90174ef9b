// The headless host: the emulated PC without a window, on a virtual clock.
//
// Keys and breaks arrive from a script at given program times; a sleep moves
// the clock at once to its end or the next arrival, so a whole game runs in
// milliseconds and always the same way. Callbacks let a tool take pictures
// of the screen when the program starts to wait for input, and at given
// moments.
//
// When the program waits for a key (or polls for one) and the script has
// none left, the run ends with exit code 124 and RanOutOfKeys(): a script
// that stops early never hangs.
#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "platform/host.h"
#include "platform/script_event.h"

namespace pc {

class HeadlessHost : public Host {
 public:
  // The exit code of a run whose script ran out of keys.
  static constexpr int kOutOfKeysExitCode = pc::kOutOfKeysExitCode;

  struct Options {
    std::vector<ScriptEvent> script;  // in order of arrival
    // More of the script, after `script`: asked for one event at a time, in
    // order of arrival, only when the run needs to know the next one; none
    // when the script has ended. So a script of any length, even an endless
    // one, costs no memory. It is read once, not afresh for each run. It may
    // end the run by throwing ProgramExit.
    std::function<std::optional<ScriptEvent>()> moreScript;
    TimeOfDay clockStart;             // the time of day at program time 0
    bool hasDisplay = true;           // false: InitGraph fails as without a screen
    std::vector<Micros> shotTimes;    // ascending
    // The program starts to wait for a key or a line and none is queued.
    // The screen is what the display shows: black in text mode.
    std::function<void(const Screen&)> onIdle;
    // The clock passes one of shotTimes; the screen as the program left it
    // (black in text mode).
    std::function<void(Micros, const Screen&)> onShotAt;
    // The display is handed a picture at this program time: the screen, or
    // black in text mode. It shows it until the next one.
    std::function<void(Micros, const Screen&)> onPresent;
  };

  explicit HeadlessHost(Options options);

  // The last picture the display showed before the program ended.
  const Screen& LastShown() const { return lastShown_; }
  // True when the program ended because it waited for a key the script did not have.
  bool RanOutOfKeys() const { return ranOutOfKeys_; }

  // Each run (each Start) starts the clock, the script and the records afresh.
  void Start() override;
  void Shutdown() override;
  bool OpenDisplay(const Screen& screen) override;
  void CloseDisplay() override;
  bool Present(const Screen* screen) override;
  Micros RefreshInterval() const override { return 0; }
  Micros Now() override { return now_; }
  TimeOfDay TimeOfDayAt(Micros programTime) override;
  bool Pump(Keyboard& keyboard) override;
  void Wait(WaitFor what, Micros wakeAt) override;
  void Play(const SpeakerTimeline&) override {}

 private:
  const Screen& Shown() const { return displayOpen_ ? *screen_ : black_; }
  // The script's next event, or null when it has ended.
  const ScriptEvent* NextEvent();
  void TakeEvent();
  void TakeShotsUpTo(Micros time);
  [[noreturn]] void EndOutOfKeys();

  Options options_;
  Micros now_ = 0;
  size_t nextEvent_ = 0;
  std::optional<ScriptEvent> nextFromMore_;  // read from moreScript, not yet delivered
  bool moreEnded_ = false;
  size_t nextShot_ = 0;
  bool ranOutOfKeys_ = false;
  bool displayOpen_ = false;
  // What the display shows while it is open: the screen itself, as the
  // program left it.
  const Screen* screen_ = nullptr;
  Screen lastShown_;
  Screen black_;
};

}  // namespace pc
