// The real host: the game in a window, with the keyboard and the speaker of
// the computer it runs on, on the wall clock.
//
// The window opens with the first OpenDisplay and stays until the end;
// text mode shows it black. Sleeps wait in SDL's event wait; Pump hands
// every event to the keyboard (keys only while its type-ahead has room, so
// that keys typed faster than the program reads them wait in SDL's queue).
// The speaker's changes go into the audio stream by program time; the audio
// device is open while the speaker is in use. Ctrl+Break, the close button,
// SIGINT and SIGTERM end any wait at once.
#pragma once

#include <SDL_events.h>

#include "platform/host.h"
#include "platform/sdl/gamepad_input.h"
#include "platform/sdl/keyboard_input.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/signal_watch.h"
#include "platform/sdl/wall_clock.h"

namespace pc {

class SdlHost : public Host {
 public:
  SdlHost() = default;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;
  ~SdlHost() override;

  // The window's icon, set when the window opens.
  void SetWindowIcon(int width, int height, const uint32_t* rgba) { window_.SetIcon(width, height, rgba); }
  // Why the window could not open, in a line; empty when it did or was
  // never asked to.
  const std::string& DisplayFailure() const { return window_.Failure(); }

  void Start() override;
  void Shutdown() override;
  bool OpenDisplay(const Screen& screen) override;
  void CloseDisplay() override {}
  bool Present(const Screen* screen) override;
  Micros RefreshInterval() const override;
  Micros Now() override { return clock_.Now(); }
  TimeOfDay TimeOfDayAt(Micros programTime) override;
  bool Pump(Keyboard& keyboard) override;
  void Wait(WaitFor what, Micros wakeAt) override;
  void Play(const SpeakerTimeline& speaker) override { audio_.Play(speaker); }

 private:
  void Handle(const SDL_Event& event, Keyboard& keyboard);
  // Everything of an event but its keys.
  void HandleHostEvent(const SDL_Event& event, Keyboard& keyboard);

  WallClock clock_;
  SdlWindow window_;
  SdlAudio audio_{clock_};
  SignalWatch signals_;
  KeyboardInput keyboardInput_;
  GamepadInput gamepads_;
  bool started_ = false;
  bool presented_ = false;        // the window has shown a picture
  bool padsStarted_ = false;      // SDL's game controllers are on
  bool keyboardFull_ = false;     // the last pump left keys in SDL's queue
  Micros audioCheck_ = kForever;  // when the audio device may close
};

}  // namespace pc
