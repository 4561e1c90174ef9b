// The keyboard as the PC's BIOS queues it, from SDL's key presses and text.
//
// SDL reports one press of a printable key twice: as a KEYDOWN and, right
// after it, as the text it typed. The character is taken from the text (so
// the keyboard layout decides it, umlauts included) with the scan code of
// that press; the keys without text are taken from the KEYDOWN. A press that
// already gave a key (or a break) lets no text of its own follow, so no key
// arrives twice.
#pragma once

#include <SDL_events.h>

#include <cstdint>

#include "platform/keyboard.h"

namespace pc {

class KeyboardInput {
 public:
  // Every event from SDL's queue passes through here, in order, so that a
  // text is known to belong to the press just before it. Keys and breaks go
  // to the keyboard; true when the press asks the window to toggle
  // fullscreen.
  bool Take(const SDL_Event& event, Keyboard& keyboard);

 private:
  bool KeyDown(const SDL_Keysym& keysym, Keyboard& keyboard);
  void Text(const char* utf8, Keyboard& keyboard);

  // The scan code of the press whose text may come next, and whether that
  // press has already given its key.
  uint8_t textScan_ = 0;
  bool pressTaken_ = false;
};

}  // namespace pc
