// A host without a window for the graphics tests: it counts how often the
// display is opened and closed, and can pretend that there is no display.
#pragma once

#include <functional>

#include "platform/host.h"
#include "platform/program.h"

namespace pc {

class FakeHost : public Host {
 public:
  bool hasDisplay = true;
  int opened = 0;
  int closed = 0;

  void Attach(Machine&) override {}
  bool OpenDisplay() override {
    ++opened;
    return hasDisplay;
  }
  void CloseDisplay() override { ++closed; }
  Micros Now() override { return 0; }
  void Wait(Micros, bool) override {}
  void SetSpeaker(Micros, uint16_t) override {}
  TimeOfDay TimeOfDayNow() override { return {}; }
  void Shutdown() override {}
};

// Runs `body` as the program on `host` and returns the exit code.
inline int RunOn(Host& host, std::function<void()> body) {
  static std::function<void()> current;
  current = std::move(body);
  const int code = RunProgram(host, [] { current(); });
  current = nullptr;
  return code;
}

}  // namespace pc
