#include "platform/sdl/key_map.h"

#include "platform/pc_keys.h"

namespace pc {
namespace {

// SDL's scan codes are the keys' USB usages, which the key table names them by.
static_assert(SDL_SCANCODE_A == 4 && SDL_SCANCODE_UP == 82 && SDL_SCANCODE_KP_7 == 95);

KeyPress Queue(KeyEvent key) { return {KeyPress::Kind::Key, key}; }

// The BIOS lets Alt win over Ctrl, and Ctrl over Shift.
keys::Modifier ModifierOf(uint16_t mod) {
  if (mod & KMOD_ALT) return keys::Modifier::Alt;
  if (mod & KMOD_CTRL) return keys::Modifier::Ctrl;
  if (mod & KMOD_SHIFT) return keys::Modifier::Shift;
  return keys::Modifier::None;
}

}  // namespace

KeyPress MapKeyDown(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod) {
  const bool ctrl = (mod & KMOD_CTRL) != 0;
  const bool alt = (mod & KMOD_ALT) != 0;

  // The PC keyboard's Pause key with Ctrl is Break.
  if (scancode == SDL_SCANCODE_PAUSE || sym == SDLK_PAUSE) {
    return ctrl ? KeyPress{KeyPress::Kind::Break, {}} : KeyPress{};
  }
  // So is Ctrl with Scroll Lock, the old keyboard's Break key, which the
  // BIOS still takes as Break; Windows reports Ctrl+Pause as just that.
  if (ctrl && scancode == SDL_SCANCODE_SCROLLLOCK) return {KeyPress::Kind::Break, {}};
  if (alt && (scancode == SDL_SCANCODE_RETURN || scancode == SDL_SCANCODE_KP_ENTER)) {
    return {KeyPress::Kind::ToggleFullscreen, {}};
  }
  const keys::PcKey* key = keys::ByUsb(static_cast<uint16_t>(scancode));
  if (key == nullptr) return {};
  // With NumLock the keypad types digits, as text.
  const bool keypad = scancode >= SDL_SCANCODE_KP_1 && scancode <= SDL_SCANCODE_KP_PERIOD;
  if (keypad && (mod & KMOD_NUM)) return {};
  if (!key->TypesText()) {
    std::optional<KeyEvent> code = key->With(ModifierOf(mod));
    return code ? Queue(*code) : KeyPress{};
  }
  // Ctrl+Alt is AltGr on some systems, and its character comes as text.
  if (ctrl && alt) return {};
  // Ctrl with a letter gives no text; the layout decides which letter it is.
  if (ctrl && sym >= SDLK_a && sym <= SDLK_z) return Queue(keys::Ctrl(static_cast<char>(sym)));
  // Alt with a letter: 0 and the scan code of the key where it lies. The
  // right Alt is AltGr on many layouts, and its character comes as text.
  if (mod & KMOD_LALT) {
    std::optional<KeyEvent> code = key->With(keys::Modifier::Alt);
    return code ? Queue(*code) : KeyPress{};
  }
  return {};
}

uint8_t PcScanCode(SDL_Scancode scancode) {
  const keys::PcKey* key = keys::ByUsb(static_cast<uint16_t>(scancode));
  return key ? key->codes[0].scan : 0;
}

}  // namespace pc
