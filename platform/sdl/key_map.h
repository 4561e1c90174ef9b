// What a key that SDL saw pressed means to the PC, by the one key table
// (platform/pc_keys.h).
//
// Printable characters do not come from here: SDL's text input gives them as
// the keyboard layout makes them. A press yields a key only where the BIOS
// reports one by itself: Enter, Esc, Backspace, Tab, the keys without a
// character, Ctrl or Alt with a letter, and the combinations of the cursor
// keys with their own codes.
#pragma once

#include <SDL_keyboard.h>

#include <cstdint>

#include "platform/keyboard.h"

namespace pc {

struct KeyPress {
  enum class Kind : uint8_t {
    None,              // nothing for the PC (a modifier, a printable key)
    Key,               // queue `key`
    Break,             // Ctrl+Break
    ToggleFullscreen,  // Alt+Enter, the window's own
  };
  Kind kind = Kind::None;
  KeyEvent key;
  bool operator==(const KeyPress&) const = default;
};

// What one KEYDOWN event (a first press or a repeat) means.
KeyPress MapKeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod);

// The PC's scan code of the physical key that types a character, 0 for a key
// the PC keyboard does not have.
uint8_t PcScanCode(SDL_Scancode scancode);

}  // namespace pc
