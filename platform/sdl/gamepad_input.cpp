/*
 * Turns SDL's controller events into key presses and keeps one repeat timer for all pads together.
 * Take finds the pad by its instance id and passes buttons and stick directions, both as named
 * controls, to Push and Release. Each pad's held list makes a push count once, however many events
 * report it. The last control that gave a key owns the timer, so the caller has to call Repeat as
 * time passes, and NextRepeat tells it when.
 */
#include "platform/sdl/gamepad_input.h"

#include <algorithm>

#include "platform/pc_keys.h"

namespace pc {
namespace {

// The stick counts as pushed beyond half its way, and as back in the middle
// below a quarter, so that a stick held near the edge gives no stream of keys.
constexpr int kPushed = 16384;
// Between the two limits nothing changes: a stick at 20000 pushes, at 10000 it is still held, and
// below 8192 it is let go.
constexpr int kCentred = 8192;

bool Holds(const std::vector<std::string>& controls, const std::string& control) {
  return std::find(controls.begin(), controls.end(), control) != controls.end();
}

void Drop(std::vector<std::string>& controls, const std::string& control) {
  controls.erase(std::remove(controls.begin(), controls.end(), control), controls.end());
}

std::string ButtonName(SDL_GameControllerButton button) {
  const char* name = SDL_GameControllerGetStringForButton(button);
  return name ? name : "";
}

// "leftx-", "lefty+": the stick's direction along one axis.
std::string StickName(SDL_GameControllerAxis axis, bool positive) {
  const char* name = SDL_GameControllerGetStringForAxis(axis);
  return std::string(name ? name : "") + (positive ? "+" : "-");
}

}  // namespace

// The pointer holds only until pads_ gains or loses an entry.
GamepadInput::Pad* GamepadInput::Find(SDL_JoystickID id) {
  for (Pad& pad : pads_) {
    if (pad.id == id) return &pad;
  }
  return nullptr;
}

void GamepadInput::Take(const SDL_Event& event, Keyboard& keyboard, Micros now) {
  switch (event.type) {
    case SDL_CONTROLLERDEVICEADDED: Added(event.cdevice.which); break;
    case SDL_CONTROLLERDEVICEREMOVED: Removed(event.cdevice.which); break;
    case SDL_CONTROLLERBUTTONDOWN:
    case SDL_CONTROLLERBUTTONUP:
      if (Pad* pad = Find(event.cbutton.which)) {
        std::string control = ButtonName(static_cast<SDL_GameControllerButton>(event.cbutton.button));
        if (event.type == SDL_CONTROLLERBUTTONDOWN) {
          Push(*pad, control, keyboard, now);
        } else {
          Release(*pad, control);
        }
      }
      break;
    case SDL_CONTROLLERAXISMOTION:
      if (Pad* pad = Find(event.caxis.which)) {
        Stick(*pad, static_cast<SDL_GameControllerAxis>(event.caxis.axis), event.caxis.value, keyboard, now);
      }
      break;
    default: break;
  }
}

void GamepadInput::Added(int deviceIndex) {
  SDL_GameController* controller = SDL_GameControllerOpen(deviceIndex);
  if (controller == nullptr) return;
  SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
  // SDL counts each open of a controller, so this extra one is closed again and the pad's own
  // stays valid.
  if (Find(id) != nullptr) {
    SDL_GameControllerClose(controller);  // opened once already
    return;
  }
  Pad pad{controller, id, {}, {}};
  // What is held as the pad arrives was not pushed for the program.
  for (int b = 0; b < SDL_CONTROLLER_BUTTON_MAX; ++b) {
    auto button = static_cast<SDL_GameControllerButton>(b);
    if (SDL_GameControllerGetButton(controller, button)) pad.ignored.push_back(ButtonName(button));
  }
  for (SDL_GameControllerAxis axis : {SDL_CONTROLLER_AXIS_LEFTX, SDL_CONTROLLER_AXIS_LEFTY}) {
    int value = SDL_GameControllerGetAxis(controller, axis);
    if (value >= kPushed || value <= -kPushed) pad.ignored.push_back(StickName(axis, value > 0));
  }
  // Push returns early for a held control, which keeps these silent until Release drops them from
  // both lists.
  pad.held = pad.ignored;
  pads_.push_back(std::move(pad));
}

void GamepadInput::Removed(SDL_JoystickID id) {
  // Without this the key would go on repeating, as no release arrives through a pad that is gone.
  if (id == repeatPad_) nextRepeat_ = kForever;
  for (auto pad = pads_.begin(); pad != pads_.end(); ++pad) {
    if (pad->id == id) {
      SDL_GameControllerClose(pad->controller);
      pads_.erase(pad);
      return;
    }
  }
}

void GamepadInput::Push(Pad& pad, const std::string& control, Keyboard& keyboard, Micros now) {
  if (Holds(pad.held, control)) return;
  pad.held.push_back(control);
  const bool start = control == "start";
  // Checked before the key lookup, so the second button of the pair gives the break and no key of
  // its own. Both must be held on the same pad.
  if ((start && Holds(pad.held, "back")) || (control == "back" && Holds(pad.held, "start"))) {
    keyboard.Break();
    return;
  }
  std::optional<KeyEvent> key = keys::PadKey(control);
  if (!key) return;
  keyboard.Press(*key);
  // A newer key takes the repeat over. When it is let go the repeating stops, and an older control
  // still held does not resume.
  repeatPad_ = pad.id;
  repeatControl_ = control;
  repeatKey_ = *key;
  nextRepeat_ = now + kRepeatDelay;
}

void GamepadInput::Release(Pad& pad, const std::string& control) {
  Drop(pad.held, control);
  Drop(pad.ignored, control);
  if (pad.id == repeatPad_ && control == repeatControl_) nextRepeat_ = kForever;
}

void GamepadInput::Stick(Pad& pad, SDL_GameControllerAxis axis, int value, Keyboard& keyboard,
                         Micros now) {
  if (axis != SDL_CONTROLLER_AXIS_LEFTX && axis != SDL_CONTROLLER_AXIS_LEFTY) return;
  // Both directions are looked at each time, so a stick flung from one side to the other releases
  // the first even if no event showed it in the middle.
  for (bool positive : {false, true}) {
    const std::string control = StickName(axis, positive);
    const int along = positive ? value : -value;
    if (along >= kPushed && !Holds(pad.ignored, control)) {
      Push(pad, control, keyboard, now);
    } else if (along < kCentred) {
      Release(pad, control);
    }
  }
}

void GamepadInput::Repeat(Keyboard& keyboard, Micros now) {
  // Steps from the due time, not from now, so late calls catch up without drift: after a push at
  // 0, a call at 600000 presses for 500000 and 591743 and leaves 683486 due.
  while (nextRepeat_ <= now) {
    keyboard.Press(repeatKey_);
    nextRepeat_ += kRepeatInterval;
  }
}

Micros GamepadInput::NextRepeat() const { return nextRepeat_; }

void GamepadInput::CloseAll() {
  // A Pad does not close its controller when destroyed, so this must come before the list is
  // cleared.
  for (Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
  pads_.clear();
  nextRepeat_ = kForever;
}

}  // namespace pc
