// How the PC's keyboard reports a key that SDL saw pressed.
//
// Printable characters do not come from here: SDL's text input gives them as
// the keyboard layout makes them. A key press yields a key only for the keys
// the BIOS reports by themselves: Enter, Esc, Backspace, Tab, Ctrl with a
// letter, and the keys without a character (0, then the scan code).
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>

#include "platform/keyboard.h"

namespace pc {

struct KeyAction {
  enum class Kind : uint8_t {
    None,              // nothing for the PC (a modifier, a printable key)
    Key,               // queue `key`
    Break,             // Ctrl+Break
    ToggleFullscreen,  // Alt+Enter, the window's own
  };
  Kind kind = Kind::None;
  KeyEvent key;
  bool operator==(const KeyAction&) const = default;
};

// What one KEYDOWN event (a first press or a repeat) means.
KeyAction MapKeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod);

// The PC's scan code of the physical key that types a character, 0 for a key
// the PC keyboard does not have.
uint8_t PcScanCode(SDL_Scancode scancode);

}  // namespace pc
