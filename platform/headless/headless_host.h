// The headless host: the emulated PC without a window, on a virtual clock.
//
// Keys and breaks arrive from a script at given program times; Delay moves
// the clock at once, so a whole game runs in milliseconds and always the same
// way. The speaker is recorded as a list of tones. Callbacks let a tool take
// pictures of the screen when the program starts to wait for input, and at
// given moments.
#pragma once

#include <functional>
#include <vector>

#include "platform/host.h"
#include "platform/square_wave.h"

namespace pc {

struct ScriptEvent {
  Micros at = 0;         // arrival, program time
  bool isBreak = false;  // Ctrl+Break instead of a key
  KeyEvent key;
};

class HeadlessHost : public Host {
 public:
  struct Options {
    std::vector<ScriptEvent> script;  // in order of arrival
    TimeOfDay clockStart;             // the time of day at program time 0
    bool hasDisplay = true;           // false: InitGraph fails as without a screen
    std::vector<Micros> shotTimes;    // ascending
    // The program starts to wait for a key or a line and none is queued.
    std::function<void(const Screen&)> onIdle;
    // The clock passes one of shotTimes; the screen as the program left it.
    std::function<void(Micros, const Screen&)> onShotAt;
  };

  explicit HeadlessHost(Options options);

  // Tones in the order they sounded; one still sounding at Shutdown ends there.
  const std::vector<ToneRecord>& Tones() const;
  // The last picture the display showed before the program ended.
  const Screen& LastShown() const;
  // True when the program ended because it waited for a key the script did not have.
  bool RanOutOfKeys() const;

  void Attach(Machine& machine) override;
  bool OpenDisplay() override;
  void CloseDisplay() override;
  Micros Now() override;
  void Wait(Micros deadline, bool untilInput) override;
  void SetSpeaker(Micros at, uint16_t hz) override;
  TimeOfDay TimeOfDayNow() override;
  void Shutdown() override;

 private:
  Options options_;
  Machine* machine_ = nullptr;
  Micros now_ = 0;
  size_t nextEvent_ = 0;
  size_t nextShot_ = 0;
  bool ranOutOfKeys_ = false;
  bool displayOpen_ = false;
  std::vector<ToneRecord> tones_;
  uint16_t speakerHz_ = 0;
  Micros speakerSince_ = 0;
  Screen lastShown_;
};

}  // namespace pc
