// The PC keyboard's codes for the keys the platform knows by name.
#pragma once

#include "platform/keyboard.h"

namespace pc::keys {

inline constexpr KeyEvent Enter{13, 28};
inline constexpr KeyEvent Esc{27, 1};
inline constexpr KeyEvent Backspace{8, 14};
inline constexpr KeyEvent Tab{9, 15};
inline constexpr KeyEvent Space{32, 57};

// Keys without a character: ReadKey gives 0, then the scan code.
inline constexpr KeyEvent Up{0, 72};
inline constexpr KeyEvent Down{0, 80};
inline constexpr KeyEvent Left{0, 75};
inline constexpr KeyEvent Right{0, 77};
inline constexpr KeyEvent Home{0, 71};
inline constexpr KeyEvent End{0, 79};
inline constexpr KeyEvent PgUp{0, 73};
inline constexpr KeyEvent PgDn{0, 81};
inline constexpr KeyEvent Ins{0, 82};
inline constexpr KeyEvent Del{0, 83};
inline constexpr KeyEvent Center{0, 76};  // keypad 5 without NumLock

// F1 to F12.
constexpr KeyEvent F(int n) {
  return KeyEvent{0, static_cast<uint8_t>(n <= 10 ? 58 + n : 122 + n)};
}

// Ctrl+A to Ctrl+Z give the characters 1 to 26.
constexpr KeyEvent Ctrl(char letter) {
  constexpr uint8_t kScan[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                 49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  int i = (letter >= 'a' ? letter - 'a' : letter - 'A');
  return KeyEvent{static_cast<uint8_t>(i + 1), kScan[i]};
}

}  // namespace pc::keys
