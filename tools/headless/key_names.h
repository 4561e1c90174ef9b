// The keys a key script names: names such as "enter", "ctrl-a" or
// "ctrl-left" (the PC key table's names, platform/pc_keys.h), and single
// characters.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/keyboard.h"

namespace cli {

// The key for a name (up, enter, f5, ctrl-x, shift-left, alt-x ...), in any
// letter case; none for an unknown name. Ctrl-Break is no key and has no
// entry here.
std::optional<pc::KeyEvent> KeyNamed(std::string_view name);

// The key that types a code page 437 character: the character with the scan
// code of its key on a US keyboard, or 0 where that keyboard has none.
pc::KeyEvent KeyTyping(uint8_t cp437);

}  // namespace cli
