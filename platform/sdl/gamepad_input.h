// Game pads as PC keys, by the key table's pad controls (platform/pc_keys.h):
// every pad SDL knows as a game controller, plugged in before the program
// or while it runs. A push gives one key; held, it repeats as a keyboard's
// key does. The left stick counts as pushed past its dead zone. A control
// already held when its pad arrives gives no key until it is let go. Back
// and Start together are the break.
#pragma once

#include <SDL_events.h>
#include <SDL_gamecontroller.h>

#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/keyboard.h"

namespace pc {

class GamepadInput {
 public:
  // A held control repeats after this, and then every kRepeatInterval: the
  // PC keyboard's own typematic default (half a second, 10.9 a second), as
  // the page's touch keys and pads repeat too.
  static constexpr Micros kRepeatDelay = 500'000;
  static constexpr Micros kRepeatInterval = 91'743;

  GamepadInput() = default;
  GamepadInput(const GamepadInput&) = delete;
  GamepadInput& operator=(const GamepadInput&) = delete;
  ~GamepadInput() { CloseAll(); }

  // Pads coming and going, their buttons and the stick; at program time `now`.
  void Take(const SDL_Event& event, Keyboard& keyboard, Micros now);
  // The repeats due by `now`.
  void Repeat(Keyboard& keyboard, Micros now);
  // When the next repeat is due; kForever when nothing is held.
  Micros NextRepeat() const;
  void CloseAll();

 private:
  struct Pad {
    SDL_GameController* controller = nullptr;
    SDL_JoystickID id = -1;
    std::vector<std::string> held;     // controls held now
    std::vector<std::string> ignored;  // held when the pad came: no key yet
  };

  Pad* Find(SDL_JoystickID id);
  void Added(int deviceIndex);
  void Removed(SDL_JoystickID id);
  void Push(Pad& pad, const std::string& control, Keyboard& keyboard, Micros now);
  void Release(Pad& pad, const std::string& control);
  void Stick(Pad& pad, SDL_GameControllerAxis axis, int value, Keyboard& keyboard, Micros now);

  std::vector<Pad> pads_;
  // The control that repeats: the last one pushed, while it is held.
  SDL_JoystickID repeatPad_ = -1;
  std::string repeatControl_;
  KeyEvent repeatKey_;
  Micros nextRepeat_ = kForever;
};

}  // namespace pc
