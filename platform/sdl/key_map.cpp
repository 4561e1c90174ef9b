#include "platform/sdl/key_map.h"

#include "platform/keys.h"

namespace pc {
namespace {

KeyAction Queue(KeyEvent key) { return {KeyAction::Kind::Key, key}; }

// Keys the PC reports whatever the modifiers: the grey cursor block and the
// function keys.
KeyAction NavigationKey(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_UP: return Queue(keys::Up);
    case SDL_SCANCODE_DOWN: return Queue(keys::Down);
    case SDL_SCANCODE_LEFT: return Queue(keys::Left);
    case SDL_SCANCODE_RIGHT: return Queue(keys::Right);
    case SDL_SCANCODE_HOME: return Queue(keys::Home);
    case SDL_SCANCODE_END: return Queue(keys::End);
    case SDL_SCANCODE_PAGEUP: return Queue(keys::PgUp);
    case SDL_SCANCODE_PAGEDOWN: return Queue(keys::PgDn);
    case SDL_SCANCODE_INSERT: return Queue(keys::Ins);
    case SDL_SCANCODE_DELETE: return Queue(keys::Del);
    default: break;
  }
  if (scancode >= SDL_SCANCODE_F1 && scancode <= SDL_SCANCODE_F12) {
    return Queue(keys::F(scancode - SDL_SCANCODE_F1 + 1));
  }
  return {};
}

// The keypad without NumLock is a second cursor block. With NumLock its
// digits and point arrive as text.
KeyAction KeypadCursorKey(SDL_Scancode scancode) {
  switch (scancode) {
    case SDL_SCANCODE_KP_7: return Queue(keys::Home);
    case SDL_SCANCODE_KP_8: return Queue(keys::Up);
    case SDL_SCANCODE_KP_9: return Queue(keys::PgUp);
    case SDL_SCANCODE_KP_4: return Queue(keys::Left);
    case SDL_SCANCODE_KP_5: return Queue(keys::Center);
    case SDL_SCANCODE_KP_6: return Queue(keys::Right);
    case SDL_SCANCODE_KP_1: return Queue(keys::End);
    case SDL_SCANCODE_KP_2: return Queue(keys::Down);
    case SDL_SCANCODE_KP_3: return Queue(keys::PgDn);
    case SDL_SCANCODE_KP_0: return Queue(keys::Ins);
    case SDL_SCANCODE_KP_PERIOD: return Queue(keys::Del);
    default: return {};
  }
}

}  // namespace

KeyAction MapKeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod) {
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;

  // The PC keyboard's Pause key with Ctrl is Break.
  if (scancode == SDL_SCANCODE_PAUSE || sym == SDLK_PAUSE) {
    return ctrl ? KeyAction{KeyAction::Kind::Break, {}} : KeyAction{};
  }
  switch (scancode) {
    case SDL_SCANCODE_RETURN:
    case SDL_SCANCODE_KP_ENTER:
      return alt ? KeyAction{KeyAction::Kind::ToggleFullscreen, {}} : Queue(keys::Enter);
    case SDL_SCANCODE_ESCAPE: return Queue(keys::Esc);
    case SDL_SCANCODE_BACKSPACE: return Queue(keys::Backspace);
    case SDL_SCANCODE_TAB: return Queue(keys::Tab);
    default: break;
  }
  if (KeyAction key = NavigationKey(scancode); key.kind != KeyAction::Kind::None) return key;
  if ((mod & KMOD_NUM) == 0) {
    if (KeyAction key = KeypadCursorKey(scancode); key.kind != KeyAction::Kind::None) return key;
  }
  // Ctrl with a letter gives no text; the layout decides which letter it is.
  // Ctrl+Alt is AltGr on some systems, and its character comes as text.
  if (ctrl && !alt && sym >= SDLK_a && sym <= SDLK_z) {
    return Queue(keys::Ctrl(static_cast<char>(sym)));
  }
  return {};
}

uint8_t PcScanCode(SDL_Scancode scancode) {
  // Letters in the order SDL numbers them (A to Z), digits 1 to 9 and 0.
  constexpr uint8_t kLetters[26] = {30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50,
                                    49, 24, 25, 16, 19, 31, 20, 22, 47, 17, 45, 21, 44};
  if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) {
    return kLetters[scancode - SDL_SCANCODE_A];
  }
  if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0) {
    return static_cast<uint8_t>(2 + (scancode - SDL_SCANCODE_1));
  }
  switch (scancode) {
    case SDL_SCANCODE_SPACE: return 57;
    case SDL_SCANCODE_MINUS: return 12;
    case SDL_SCANCODE_EQUALS: return 13;
    case SDL_SCANCODE_LEFTBRACKET: return 26;
    case SDL_SCANCODE_RIGHTBRACKET: return 27;
    case SDL_SCANCODE_BACKSLASH:
    case SDL_SCANCODE_NONUSHASH: return 43;
    case SDL_SCANCODE_SEMICOLON: return 39;
    case SDL_SCANCODE_APOSTROPHE: return 40;
    case SDL_SCANCODE_GRAVE: return 41;
    case SDL_SCANCODE_COMMA: return 51;
    case SDL_SCANCODE_PERIOD: return 52;
    case SDL_SCANCODE_SLASH:
    case SDL_SCANCODE_KP_DIVIDE: return 53;
    case SDL_SCANCODE_NONUSBACKSLASH: return 86;  // the 102nd key, left of Z
    case SDL_SCANCODE_KP_MULTIPLY: return 55;
    case SDL_SCANCODE_KP_MINUS: return 74;
    case SDL_SCANCODE_KP_PLUS: return 78;
    case SDL_SCANCODE_KP_7: return 71;
    case SDL_SCANCODE_KP_8: return 72;
    case SDL_SCANCODE_KP_9: return 73;
    case SDL_SCANCODE_KP_4: return 75;
    case SDL_SCANCODE_KP_5: return 76;
    case SDL_SCANCODE_KP_6: return 77;
    case SDL_SCANCODE_KP_1: return 79;
    case SDL_SCANCODE_KP_2: return 80;
    case SDL_SCANCODE_KP_3: return 81;
    case SDL_SCANCODE_KP_0: return 82;
    case SDL_SCANCODE_KP_PERIOD: return 83;
    default: return 0;
  }
}

}  // namespace pc
