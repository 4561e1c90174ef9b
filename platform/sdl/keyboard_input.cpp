#include "platform/sdl/keyboard_input.h"

#include "platform/cp437.h"
#include "platform/sdl/key_map.h"

namespace pc {

bool KeyboardInput::Take(const SDL_Event& event, Keyboard& keyboard) {
  switch (event.type) {
    case SDL_KEYDOWN: return KeyDown(event.key.keysym, keyboard);
    case SDL_TEXTINPUT: Text(event.text.text, keyboard); return false;
    case SDL_TEXTEDITING: return false;  // an input method still composing
    default:
      // Text now on comes without a press of its own (an input method, a
      // key the keyboard map does not know).
      textScan_ = 0;
      pressTaken_ = false;
      return false;
  }
}

bool KeyboardInput::KeyDown(const SDL_Keysym& keysym, Keyboard& keyboard) {
  KeyPress press = MapKeyDown(keysym.scancode, keysym.sym, keysym.mod);
  pressTaken_ = press.kind != KeyPress::Kind::None;
  textScan_ = pressTaken_ ? 0 : PcScanCode(keysym.scancode);
  switch (press.kind) {
    case KeyPress::Kind::Key: keyboard.Press(press.key); break;
    case KeyPress::Kind::Break: keyboard.Break(); break;
    case KeyPress::Kind::ToggleFullscreen: return true;
    case KeyPress::Kind::None: break;
  }
  return false;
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
