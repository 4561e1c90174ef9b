#include "platform/sdl/keyboard_input.h"

#include "platform/cp437.h"
#include "platform/sdl/key_map.h"

namespace pc {

KeyboardInput::Effect KeyboardInput::Take(const SDL_Event& event, Keyboard& keyboard) {
  switch (event.type) {
    case SDL_KEYDOWN: return KeyDown(event.key.keysym, keyboard);
    case SDL_TEXTINPUT: Text(event.text.text, keyboard); return Effect::None;
    case SDL_TEXTEDITING: return Effect::None;  // an input method still composing
    default:
      // Text now on comes without a press of its own (an input method, a
      // key the keyboard map does not know).
      textScan_ = 0;
      pressTaken_ = false;
      return Effect::None;
  }
}

KeyboardInput::Effect KeyboardInput::KeyDown(const SDL_Keysym& keysym, Keyboard& keyboard) {
  KeyAction action = MapKeyDown(keysym.scancode, keysym.sym, keysym.mod);
  pressTaken_ = action.kind != KeyAction::Kind::None;
  textScan_ = pressTaken_ ? 0 : PcScanCode(keysym.scancode);
  switch (action.kind) {
    case KeyAction::Kind::Key: keyboard.Press(action.key); return Effect::None;
    case KeyAction::Kind::Break: return Effect::Break;
    case KeyAction::Kind::ToggleFullscreen: return Effect::ToggleFullscreen;
    case KeyAction::Kind::None: return Effect::None;
  }
  return Effect::None;
}

void KeyboardInput::Text(const char* utf8, Keyboard& keyboard) {
  if (pressTaken_) return;
  for (char ch : Utf8ToCp437(utf8)) {
    auto byte = static_cast<uint8_t>(ch);
    // Control characters in a text would read as keys of their own (Tab,
    // Enter); those come from their presses.
    if (byte < 32) continue;
    keyboard.Press(KeyEvent{byte, textScan_});
    textScan_ = 0;  // several characters at once come from an input method
  }
}

}  // namespace pc
