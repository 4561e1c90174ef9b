// The PC key for a browser key press, by the one key table, as the desktop
// window maps it.
//
// A browser names a key by what it types (event.key: "a", "ü", "ArrowUp") and
// by where it sits (event.code: "KeyA", "Numpad8"). The PC wants a character
// of code page 437 and the scan code of the key's place on the keyboard.
#pragma once

#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace pc {

struct BrowserKey {
  std::string_view key;   // event.key
  std::string_view code;  // event.code
  bool ctrl = false;
  bool alt = false;
};

// Nothing for keys the PC has no code for: characters outside code page 437,
// modifiers, dead keys, Alt with anything but a letter or a cursor key.
std::optional<KeyEvent> BrowserKeyToPc(const BrowserKey& press);

}  // namespace pc
