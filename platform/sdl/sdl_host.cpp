#include "platform/sdl/sdl_host.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <ctime>

namespace pc {
namespace {

// The longest single sleep; a wait without a deadline sleeps again.
constexpr Micros kLongestSleep = 3'600'000'000;
// How long a wait sleeps at a time while the type-ahead is full.
constexpr Micros kFullQueueNap = 10'000;

// Wakes SDL's event wait from the signal thread.
void PushWakeEvent() {
  SDL_Event wake = {};
  wake.type = SDL_USEREVENT;
  SDL_PushEvent(&wake);
}

}  // namespace

SdlHost::~SdlHost() { Shutdown(); }

void SdlHost::Attach(Machine& machine) {
  machine_ = &machine;
  clock_.Start();
  displayOpen_ = repaint_ = presentedOnce_ = false;
  speakerHz_ = 0;
  // SIGINT and SIGTERM are ours: SDL's handlers would only queue a quit
  // event that a blocked wait does not see.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_APP_NAME, "Das Gerippel");
  SDL_Init(SDL_INIT_EVENTS);
  signals_.Start(PushWakeEvent);
  attached_ = true;
}

bool SdlHost::OpenDisplay() {
  if (!window_.Open()) return false;
  displayOpen_ = true;
  repaint_ = true;
  return true;
}

void SdlHost::CloseDisplay() {
  displayOpen_ = false;
  repaint_ = true;
}

Micros SdlHost::Now() { return clock_.Now(); }

void SdlHost::Wait(Micros deadline, bool untilInput) {
  for (;;) {
    PumpEvents();
    if (signals_.Raised()) Post(Interrupt::Quit);
    PresentIfDue(Now());
    if (machine_->interrupt != Interrupt::None) return;
    if (untilInput && !machine_->keys.Empty()) return;
    Micros now = Now();
    // A speaker silent for a while lets its device go; a wait wakes for it.
    Micros audioCheck = audio_.CloseIfIdle(now);
    if (now >= deadline) return;
    Micros wakeAt = std::min(deadline, audioCheck);
    if (PresentPending()) wakeAt = std::min(wakeAt, lastPresent_ + window_.RefreshInterval());
    SleepUntil(wakeAt, now);
  }
}

void SdlHost::SetSpeaker(Micros at, uint16_t hz) {
  if (hz == speakerHz_) return;  // the same tone goes on, or silence stays
  speakerHz_ = hz;
  if (hz != 0) audio_.Open();  // the first tone opens the device
  audio_.SetSpeaker(at, hz);
}

TimeOfDay SdlHost::TimeOfDayNow() {
  using std::chrono::system_clock;
  auto now = system_clock::now();
  std::time_t seconds = system_clock::to_time_t(now);
  std::tm local = {};
  localtime_r(&seconds, &local);
  auto sinceSecond = now - system_clock::from_time_t(seconds);
  auto centis = std::chrono::duration_cast<std::chrono::milliseconds>(sinceSecond).count() / 10;
  TimeOfDay time;
  time.hour = local.tm_hour;
  time.minute = local.tm_min;
  time.second = local.tm_sec;
  time.hundredths = static_cast<int>(std::clamp<long long>(centis, 0, 99));
  return time;
}

void SdlHost::Shutdown() {
  if (!attached_) return;
  attached_ = false;
  audio_.Close();
  window_.Close();
  signals_.Stop();
  SDL_Quit();
  displayOpen_ = false;
}

void SdlHost::PumpEvents() {
  SDL_Event event;
  while (KeysHaveRoom()) {
    if (!SDL_PollEvent(&event)) return;
    Handle(event);
  }
  // The type-ahead is full. Keys typed faster than the program reads them
  // wait in SDL's queue, in order, instead of being dropped; everything else
  // (the close button, a lost audio device) is seen now. Those events pass
  // the keyboard by: they did not come between the keys it still has to see.
  SDL_PumpEvents();
  while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_KEYDOWN - 1) > 0 ||
         SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_MOUSEMOTION, SDL_LASTEVENT) > 0) {
    HandleHostEvent(event);
  }
}

bool SdlHost::KeysHaveRoom() const {
  // One text event brings at most this many characters.
  constexpr size_t kMostKeysPerEvent = SDL_TEXTINPUTEVENT_TEXT_SIZE - 1;
  return machine_->keys.Size() + kMostKeysPerEvent <= KeyQueue::kCapacity;
}

void SdlHost::Handle(const SDL_Event& event) {
  HandleHostEvent(event);
  switch (keyboard_.Take(event, machine_->keys)) {
    case KeyboardInput::Effect::Break: Post(Interrupt::Break); break;
    case KeyboardInput::Effect::ToggleFullscreen:
      window_.ToggleFullscreen();
      repaint_ = true;
      break;
    case KeyboardInput::Effect::None: break;
  }
}

void SdlHost::HandleHostEvent(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT: Post(Interrupt::Quit); break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_CLOSE: Post(Interrupt::Quit); break;
        case SDL_WINDOWEVENT_DISPLAY_CHANGED: window_.DisplayChanged(); [[fallthrough]];
        case SDL_WINDOWEVENT_SHOWN:
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
        case SDL_WINDOWEVENT_RESTORED: repaint_ = true; break;
        default: break;
      }
      break;
    case SDL_AUDIODEVICEREMOVED:
      if (!event.adevice.iscapture) audio_.DeviceRemoved(event.adevice.which);
      break;
    case SDL_RENDER_TARGETS_RESET: repaint_ = true; break;
    default: break;
  }
}

void SdlHost::Post(Interrupt interrupt) {
  if (machine_->interrupt == Interrupt::None) machine_->interrupt = interrupt;
}

bool SdlHost::PresentPending() const {
  return window_.IsOpen() && (repaint_ || machine_->screenChanged);
}

void SdlHost::PresentIfDue(Micros now) {
  if (!PresentPending()) return;
  if (presentedOnce_ && now - lastPresent_ < window_.RefreshInterval()) return;
  bool graphics = displayOpen_ && machine_->graphicsOpen;
  window_.Present(graphics ? &machine_->screen : nullptr);
  lastPresent_ = now;
  presentedOnce_ = true;
  repaint_ = false;
  machine_->screenChanged = false;
}

void SdlHost::SleepUntil(Micros wakeAt, Micros now) {
  Micros span = std::clamp<Micros>(wakeAt - now, 0, kLongestSleep);
  if (!window_.IsOpen()) {
    signals_.Sleep(span);
    return;
  }
  if (!KeysHaveRoom()) {
    // SDL's wait would return at once for the keys left in its queue; nap
    // instead, short enough that the close button is still seen at once.
    signals_.Sleep(std::min(span, kFullQueueNap));
    return;
  }
  SDL_Event event;
  int ms = static_cast<int>((span + 999) / 1000);  // never wake before the deadline
  if (SDL_WaitEventTimeout(&event, ms)) Handle(event);
}

}  // namespace pc
