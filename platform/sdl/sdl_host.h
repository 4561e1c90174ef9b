// The real host: the game in a window, with the keyboard and the speaker of
// the computer it runs on, on the wall clock.
//
// The window opens with the first OpenDisplay and stays until the end;
// text mode shows it black. Waits sleep in SDL's event wait, pump every
// event into the machine (keys only while its type-ahead has room, so that
// keys typed faster than it reads them wait in SDL's queue) and present the
// screen when it changed, at most once per display refresh. The speaker's
// changes go into the audio stream by program time; the audio device is
// open while the speaker is in use. Ctrl+Break, the close button, SIGINT and
// SIGTERM post interrupts that end any wait at once.
#pragma once

#include <SDL_events.h>

#include "platform/host.h"
#include "platform/sdl/keyboard_input.h"
#include "platform/sdl/program_clock.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sdl/signal_watch.h"

namespace pc {

class SdlHost : public Host {
 public:
  SdlHost() = default;
  SdlHost(const SdlHost&) = delete;
  SdlHost& operator=(const SdlHost&) = delete;
  ~SdlHost() override;

  // The window's icon, set when the window opens.
  void SetWindowIcon(WindowIcon icon) { window_.SetIcon(std::move(icon)); }

  void Attach(Machine& machine) override;
  bool OpenDisplay() override;
  void CloseDisplay() override;
  Micros Now() override;
  void Wait(Micros deadline, bool untilInput) override;
  void SetSpeaker(Micros at, uint16_t hz) override;
  TimeOfDay TimeOfDayNow() override;
  void Shutdown() override;

 private:
  void PumpEvents();
  // Room in the machine's type-ahead for the keys of any one SDL event.
  bool KeysHaveRoom() const;
  void Handle(const SDL_Event& event);
  // Everything of an event but its keys.
  void HandleHostEvent(const SDL_Event& event);
  void Post(Interrupt interrupt);
  bool PresentPending() const;
  // Presents when something is to be shown and the last present is one
  // refresh ago. The time of the next chance when it is not.
  void PresentIfDue(Micros now);
  // Sleeps until `wakeAt` or the next event.
  void SleepUntil(Micros wakeAt, Micros now);

  Machine* machine_ = nullptr;
  ProgramClock clock_;
  SdlWindow window_;
  SdlAudio audio_{clock_};
  SignalWatch signals_;
  KeyboardInput keyboard_;
  bool attached_ = false;
  bool displayOpen_ = false;  // graphics, not text mode
  bool repaint_ = false;      // the window needs its picture again
  Micros lastPresent_ = 0;
  bool presentedOnce_ = false;
  uint16_t speakerHz_ = 0;
};

}  // namespace pc
