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

  void Start() override {}
  void Shutdown() override {}
  bool OpenDisplay(const Screen&) override {
    ++opened;
    return hasDisplay;
  }
  void CloseDisplay() override { ++closed; }
  bool Present(const Screen*) override { return true; }
  Micros RefreshInterval() const override { return 0; }
  Micros Now() override { return 0; }
  TimeOfDay TimeOfDayAt(Micros) override { return {}; }
  bool Pump(Keyboard&) override { return false; }
  void Wait(WaitFor, Micros) override {}
  void Play(const SpeakerTimeline&) override {}
};

// Runs `body` as the program on `host` and returns the exit code.
inline int RunOn(Host& host, const std::function<void()>& body) {
  return RunProgram(host, body).exitCode;
}

}  // namespace pc
