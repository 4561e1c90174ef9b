// The one table of the PC keyboard's keys: what the BIOS gives for each key,
// alone and with Shift, Ctrl or Alt (the enhanced keyboard's codes), and
// how the outside world names the key: by the script name the headless tool
// and the routes use, by its USB usage (which SDL's scan codes are), by the
// browser's KeyboardEvent code and key, and by its X keysym (for xdotool).
// The window, the page, the headless tool and the tests all map keys here.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "platform/keyboard.h"

namespace pc::keys {

enum class Modifier : uint8_t { None, Shift, Ctrl, Alt };

struct PcKey {
  // "left", "enter", "a"; empty for a key whose codes another key's name
  // gives (the keypad's second cursor block, its Enter and its text keys)
  std::string_view name;
  uint16_t usb;              // USB HID usage
  std::string_view domCode;  // KeyboardEvent.code
  std::string_view domKey;   // KeyboardEvent.key of a key that types no text, or empty
  std::string_view xKey;     // X keysym name, or empty
  // By Modifier. {0, 0}: that combination gives no key of its own (a
  // printable key's character comes as text from the keyboard's layout).
  KeyEvent codes[4];

  // A printable key: alone and with Shift it types characters that the
  // keyboard's layout decides.
  bool TypesText() const { return codes[0].ascii >= 32; }
  std::optional<KeyEvent> With(Modifier modifier) const;
};

std::span<const PcKey> All();

const PcKey* ByName(std::string_view name);
const PcKey* ByUsb(uint16_t usb);
const PcKey* ByDomCode(std::string_view code);
const PcKey* ByDomKey(std::string_view key);

// A script or route name in any letter case: a key's name, with "shift-",
// "ctrl-" or "alt-" before it for a combination that gives a code of its own
// ("ctrl-left", "alt-x", "ctrl-enter"). None for anything else.
std::optional<KeyEvent> Named(std::string_view name);

// The key a game pad's control gives, by SDL's names of the pad's buttons
// ("dpup", "a", "start") and of the left stick's directions ("leftx-",
// "lefty+"); none for a control without one. Back and Start together are
// the break.
std::optional<KeyEvent> PadKey(std::string_view control);

// How a key script writes the key: the character it types (UTF-8), or its
// name ("space", "enter", "ctrl-left"); empty for a code no key gives.
std::string ScriptName(KeyEvent key);

// The key that types a code page 437 character on a US keyboard: the
// character and its key's scan code, or 0 where that keyboard has none.
KeyEvent Typing(uint8_t cp437);

inline constexpr KeyEvent Enter{13, 28};
inline constexpr KeyEvent Esc{27, 1};
inline constexpr KeyEvent Backspace{8, 14};
inline constexpr KeyEvent Tab{9, 15};
inline constexpr KeyEvent Space{32, 57};
inline constexpr KeyEvent Home{0, 71};
inline constexpr KeyEvent End{0, 79};
inline constexpr KeyEvent PgUp{0, 73};
inline constexpr KeyEvent PgDn{0, 81};
inline constexpr KeyEvent Ins{0, 82};
inline constexpr KeyEvent Del{0, 83};
inline constexpr KeyEvent Center{0, 76};  // keypad 5 without NumLock
inline constexpr KeyEvent Up{0, 72};
inline constexpr KeyEvent Down{0, 80};
inline constexpr KeyEvent Left{0, 75};
inline constexpr KeyEvent Right{0, 77};

// F1 to F12.
constexpr KeyEvent F(int n) {
  return KeyEvent{0, static_cast<uint8_t>(n <= 10 ? 58 + n : 122 + n)};
}

// Ctrl+A to Ctrl+Z give the characters 1 to 26.
KeyEvent Ctrl(char letter);

}  // namespace pc::keys
