// The browser host: the emulated PC in a web page, built with Emscripten.
//
// The screen is drawn into the page's canvas, keys come from the page's key
// events, the speaker is a Web Audio square wave laid on the audio clock by
// program time. The program's blocking calls stay as they are: Wait suspends
// the program (Asyncify) and resumes it from the browser's event loop.
#pragma once

#include "platform/host.h"

namespace pc {

class WebHost : public Host {
 public:
  void Attach(Machine& machine) override;
  bool OpenDisplay() override;
  void CloseDisplay() override;
  Micros Now() override;
  void Wait(Micros deadline, bool untilInput) override;
  void SetSpeaker(Micros at, uint16_t hz) override;
  TimeOfDay TimeOfDayNow() override;
  void Shutdown() override;

 private:
  // Moves the page's key presses and breaks into the machine.
  void Pump();
  // Shows the screen if it changed and this animation frame allows it.
  void Present(bool force);
  bool PresentPending() const;
  // Lets the browser run until the timeout (negative: none), a break, or a
  // key press when `onKey`.
  void Sleep(double timeoutMs, bool onKey);

  static constexpr double kLongestAwakeMs = 50;

  Machine* machine_ = nullptr;
  double startMs_ = 0;
  double lastSleepMs_ = 0;
  bool displayOpen_ = false;
  // The display switched between graphics and text mode since it was shown.
  bool modeChanged_ = false;
};

}  // namespace pc
