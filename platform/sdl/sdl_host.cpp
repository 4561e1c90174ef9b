#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>

namespace pc {
namespace {

// The longest single sleep; a wait without a deadline sleeps again.
constexpr Micros kLongestSleep = 3'600'000'000;
// How long a sleep lasts at most while the type-ahead is full.
constexpr Micros kFullQueueNap = 10'000;
// One text event brings at most this many characters.
constexpr size_t kMostKeysPerEvent = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;

// Wakes SDL's event wait from the signal thread.
void PushWakeEvent() {
  SDL_Event wake = {};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

}  // namespace

SdlHost::~SdlHost() { Shutdown(); }

void SdlHost::Start() {
  clock_.Start();
  keyboardFull_ = false;
  audioCheck_ = kForever;
  // SIGINT and SIGTERM are ours: SDL's handlers would only queue a quit
  // event that a blocked wait does not see.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, "Das Gerippel");
  SDL_Init(SDL_INIT_EVENTS);
  padsStarted_ = presented_ = false;
  signals_.Start(PushWakeEvent);
  started_ = true;
}

void SdlHost::Shutdown() {
  if (!started_) return;
  started_ = false;
  audio_.Close();
  gamepads_.CloseAll();
  window_.Close();
  signals_.Stop();
  SDL_Quit();
}

bool SdlHost::OpenDisplay(const Screen&) { return window_.Open(); }

bool SdlHost::Present(const Screen* screen) {
  window_.Present(screen);
  presented_ = true;
  return true;
}

Micros SdlHost::RefreshInterval() const { return window_.RefreshInterval(); }

TimeOfDay SdlHost::TimeOfDayAt(Micros) { return LocalTimeOfDay(); }

bool SdlHost::Pump(Keyboard& keyboard) {
  // Game pads start once the window shows its first picture (or without a
  // window): looking for them (udev, D-Bus) costs milliseconds the first
  // frame need not wait for. Pads already plugged in arrive as plugged in.
  // Without game pads the game runs all the same.
  if (!padsStarted_ && (presented_ || !window_.IsOpen())) {
    SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER);
    padsStarted_ = true;
  }
  SDL_Event event;
  keyboardFull_ = false;
  while (keyboard.HasRoomFor(kMostKeysPerEvent)) {
    if (!SDL_PollEvent(&event)) break;
    Handle(event, keyboard);
  }
  if (!keyboard.HasRoomFor(kMostKeysPerEvent)) {
    // Keys typed faster than the program reads them wait in SDL's queue, in
    // order, instead of being dropped; everything else (the close button, a
    // lost audio device) is seen now. Those events pass the keyboard by:
    // they did not come between the keys it still has to see.
    keyboardFull_ = true;
    SDL_PumpEvents();
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_KEYDOWN - 1) > 0 ||
           SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_LASTEVENT) > 0) {
      HandleHostEvent(event, keyboard);
    }
  }
  if (signals_.Raised()) keyboard.Quit();
  gamepads_.Repeat(keyboard, Now());
  // A speaker silent for a while lets its device go; a sleep wakes for it.
  audioCheck_ = audio_.CloseIfIdle(Now());
  return window_.NeedsRedraw();
}

void SdlHost::Wait(WaitFor, Micros wakeAt) {
  Micros now = Now();
  wakeAt = std::min({wakeAt, audioCheck_, gamepads_.NextRepeat()});
  if (wakeAt <= now) return;
  Micros span = std::min(wakeAt - now, kLongestSleep);
  if (!window_.IsOpen()) {
    signals_.Sleep(span);
  } else if (keyboardFull_) {
    // SDL's wait would return at once for the keys left in its queue; nap
    // instead, short enough that the close button is still seen at once.
    signals_.Sleep(std::min(span, kFullQueueNap));
  } else {
    if (!signals_.BeforeWait()) span = std::min(span, SignalWatch::kUnwatchedWait);
    int ms = static_cast<int>((span + 999) / 1000);  // never wake before the deadline
    SDL_WaitEventTimeout(nullptr, ms);  // the event stays queued for the next pump
  }
}

void SdlHost::Handle(const SDL_Event& event, Keyboard& keyboard) {
  HandleHostEvent(event, keyboard);
  if (keyboardInput_.Take(event, keyboard)) window_.ToggleFullscreen();
}

void SdlHost::HandleHostEvent(const SDL_Event& event, Keyboard& keyboard) {
  gamepads_.Take(event, keyboard, Now());
  switch (event.type) {
    case SDL_QUIT: keyboard.Quit(); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: keyboard.Quit(); break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: window_.DisplayChanged(); break;
        default: break;
      }
      break;
    case SDL_AUDIODEVICEREMOVED:
      if (!event.adevice.iscapture) audio_.DeviceRemoved(event.adevice.which);
      break;
    default: break;
  }
}

}  // namespace pc
