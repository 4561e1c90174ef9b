#include "platform/pc_keys.h"

#include <array>
#include <string>

#include "platform/cp437.h"

namespace pc::keys {
namespace {

constexpr KeyEvent kNone{};

// A key the BIOS reports the same whatever the modifiers.
constexpr PcKey Same(std::string_view name, uint16_t usb, std::string_view domCode,
                     std::string_view domKey, std::string_view xKey, KeyEvent key) {
  return {name, usb, domCode, domKey, xKey, {key, key, key, key}};
}

// F1 to F12: the same code with every modifier; the browser and X name
// them alike. Their USB usages count from 58.
constexpr std::string_view kFunctionNames[] = {"f1", "f2", "f3", "f4", "f5", "f6",
                                               "f7", "f8", "f9", "f10", "f11", "f12"};
constexpr std::string_view kFunctionLabels[] = {"F1", "F2", "F3", "F4", "F5", "F6",
                                                "F7", "F8", "F9", "F10", "F11", "F12"};
constexpr PcKey FunctionKey(int n) {
  const std::string_view label = kFunctionLabels[n - 1];
  return Same(kFunctionNames[n - 1], static_cast<uint16_t>(57 + n), label, label, label, F(n));
}

// A key without a character: its scan code alone, with Shift, Ctrl and Alt.
constexpr PcKey Cursor(std::string_view name, uint16_t usb, std::string_view domCode,
                       std::string_view domKey, std::string_view xKey, uint8_t plain,
                       uint8_t ctrl, uint8_t alt) {
  return {name, usb, domCode, domKey, xKey, {{0, plain}, {0, plain}, {0, ctrl}, {0, alt}}};
}

// A letter: its character comes as text; Ctrl gives 1 to 26, Alt gives 0
// and the key's scan code. Its name, KeyboardEvent code ("KeyA") and X
// keysym are taken from the alphabets below; its USB usage counts from 4.
constexpr PcKey Letter(char letter, uint8_t scan) {
  const int i = letter - 'a';
  return {std::string_view(&"abcdefghijklmnopqrstuvwxyz"[i], 1),
          static_cast<uint16_t>(4 + i),
          std::string_view(&"KeyAKeyBKeyCKeyDKeyEKeyFKeyGKeyHKeyIKeyJKeyKKeyLKeyMKeyNKeyOKeyPKeyQ"
                            "KeyRKeySKeyTKeyUKeyVKeyWKeyXKeyYKeyZ"[4 * i], 4),
          "",
          std::string_view(&"abcdefghijklmnopqrstuvwxyz"[i], 1),
          {{static_cast<uint8_t>(letter), scan},
           {static_cast<uint8_t>(letter - 'a' + 'A'), scan},
           {static_cast<uint8_t>(i + 1), scan},
           {0, scan}}};
}

// Another key that types text: its US characters, no codes of its own.
constexpr PcKey Typed(std::string_view name, uint16_t usb, std::string_view domCode,
                      std::string_view xKey, char plain, char shifted, uint8_t scan) {
  return {name, usb, domCode, "", xKey,
          {{static_cast<uint8_t>(plain), scan}, {static_cast<uint8_t>(shifted), scan}, kNone, kNone}};
}

// A key of the keypad's second cursor block (NumLock off); with NumLock its
// digit comes as text. Alt with the keypad types a character by its number,
// so it gives no key of its own.
constexpr PcKey Keypad(uint16_t usb, std::string_view domCode, uint8_t plain, uint8_t ctrl) {
  return {"", usb, domCode, "", "", {{0, plain}, {0, plain}, {0, ctrl}, kNone}};
}

constexpr std::array kKeys = {
    // The keys the BIOS gives a control character.
    PcKey{"enter", 40, "Enter", "Enter", "Return", {Enter, Enter, {10, 28}, kNone}},
    PcKey{"", 88, "NumpadEnter", "Enter", "KP_Enter", {Enter, Enter, {10, 28}, kNone}},
    Same("esc", 41, "Escape", "Escape", "Escape", Esc),
    Same("backspace", 42, "Backspace", "Backspace", "BackSpace", Backspace),
    Same("tab", 43, "Tab", "Tab", "Tab", Tab),
    // The grey cursor block.
    Cursor("up", 82, "ArrowUp", "ArrowUp", "Up", 72, 141, 152),
    Cursor("left", 80, "ArrowLeft", "ArrowLeft", "Left", 75, 115, 155),
    Cursor("right", 79, "ArrowRight", "ArrowRight", "Right", 77, 116, 157),
    Cursor("down", 81, "ArrowDown", "ArrowDown", "Down", 80, 145, 160),
    Cursor("home", 74, "Home", "Home", "Home", 71, 119, 151),
    Cursor("end", 77, "End", "End", "End", 79, 117, 159),
    Cursor("pgup", 75, "PageUp", "PageUp", "Prior", 73, 132, 153),
    Cursor("pgdn", 78, "PageDown", "PageDown", "Next", 81, 118, 161),
    Same("ins", 73, "Insert", "Insert", "Insert", Ins),
    Same("del", 76, "Delete", "Delete", "Delete", Del),
    FunctionKey(1), FunctionKey(2), FunctionKey(3), FunctionKey(4), FunctionKey(5), FunctionKey(6),
    FunctionKey(7), FunctionKey(8), FunctionKey(9), FunctionKey(10), FunctionKey(11), FunctionKey(12),
    // The keypad without NumLock. Its 5 has a code of its own, and so a name.
    Keypad(95, "Numpad7", 71, 119),
    Keypad(96, "Numpad8", 72, 141),
    Keypad(97, "Numpad9", 73, 132),
    Keypad(92, "Numpad4", 75, 115),
    PcKey{"center", 93, "Numpad5", "Clear", "", {Center, Center, Center, kNone}},
    Keypad(94, "Numpad6", 77, 116),
    Keypad(89, "Numpad1", 79, 117),
    Keypad(90, "Numpad2", 80, 145),
    Keypad(91, "Numpad3", 81, 118),
    Keypad(98, "Numpad0", 82, 82),
    Keypad(99, "NumpadDecimal", 83, 83),
    // The letters, in the order of their USB usages.
    Letter('a', 30), Letter('b', 48), Letter('c', 46), Letter('d', 32), Letter('e', 18),
    Letter('f', 33), Letter('g', 34), Letter('h', 35), Letter('i', 23), Letter('j', 36),
    Letter('k', 37), Letter('l', 38), Letter('m', 50), Letter('n', 49), Letter('o', 24),
    Letter('p', 25), Letter('q', 16), Letter('r', 19), Letter('s', 31), Letter('t', 20),
    Letter('u', 22), Letter('v', 47), Letter('w', 17), Letter('x', 45), Letter('y', 21),
    Letter('z', 44),
    // The other keys that type text, with a US keyboard's characters.
    PcKey{"space", 44, "Space", " ", "space", {Space, Space, kNone, kNone}},
    Typed("1", 30, "Digit1", "1", '1', '!', 2),
    Typed("2", 31, "Digit2", "2", '2', '@', 3),
    Typed("3", 32, "Digit3", "3", '3', '#', 4),
    Typed("4", 33, "Digit4", "4", '4', '$', 5),
    Typed("5", 34, "Digit5", "5", '5', '%', 6),
    Typed("6", 35, "Digit6", "6", '6', '^', 7),
    Typed("7", 36, "Digit7", "7", '7', '&', 8),
    Typed("8", 37, "Digit8", "8", '8', '*', 9),
    Typed("9", 38, "Digit9", "9", '9', '(', 10),
    Typed("0", 39, "Digit0", "0", '0', ')', 11),
    Typed("-", 45, "Minus", "minus", '-', '_', 12),
    Typed("=", 46, "Equal", "equal", '=', '+', 13),
    Typed("[", 47, "BracketLeft", "bracketleft", '[', '{', 26),
    Typed("]", 48, "BracketRight", "bracketright", ']', '}', 27),
    Typed("\\", 49, "Backslash", "backslash", '\\', '|', 43),
    Typed("", 50, "", "", '\\', '|', 43),  // the key left of Enter on a 102-key keyboard
    Typed(";", 51, "Semicolon", "semicolon", ';', ':', 39),
    Typed("'", 52, "Quote", "apostrophe", '\'', '"', 40),
    Typed("`", 53, "Backquote", "grave", '`', '~', 41),
    Typed(",", 54, "Comma", "comma", ',', '<', 51),
    Typed(".", 55, "Period", "period", '.', '>', 52),
    Typed("/", 56, "Slash", "slash", '/', '?', 53),
    Typed("", 100, "IntlBackslash", "", '<', '>', 86),  // the 102nd key, left of Z
    Typed("", 84, "NumpadDivide", "", '/', '/', 53),
    Typed("", 85, "NumpadMultiply", "", '*', '*', 55),
    Typed("", 86, "NumpadSubtract", "", '-', '-', 74),
    Typed("", 87, "NumpadAdd", "", '+', '+', 78),
};

// A game pad: the D-pad and the left stick are the arrows, A and Start are
// Enter, B is Esc (which passes a turn).
constexpr std::pair<std::string_view, std::string_view> kPadControls[] = {
    {"dpup", "up"},     {"dpdown", "down"},  {"dpleft", "left"}, {"dpright", "right"},
    {"lefty-", "up"},   {"lefty+", "down"},  {"leftx-", "left"}, {"leftx+", "right"},
    {"a", "enter"},     {"start", "enter"},  {"b", "esc"},
};

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

template <typename Field>
const PcKey* Find(Field field, std::string_view value) {
  if (value.empty()) return nullptr;
  for (const PcKey& key : kKeys) {
    if (key.*field == value) return &key;
  }
  return nullptr;
}

}  // namespace

std::optional<KeyEvent> PcKey::With(Modifier modifier) const {
  KeyEvent code = codes[static_cast<int>(modifier)];
  if (code == kNone) return std::nullopt;
  return code;
}

std::span<const PcKey> All() { return kKeys; }

const PcKey* ByName(std::string_view name) { return Find(&PcKey::name, name); }
const PcKey* ByDomCode(std::string_view code) { return Find(&PcKey::domCode, code); }
const PcKey* ByDomKey(std::string_view key) { return Find(&PcKey::domKey, key); }

const PcKey* ByUsb(uint16_t usb) {
  for (const PcKey& key : kKeys) {
    if (key.usb == usb) return &key;
  }
  return nullptr;
}

std::optional<KeyEvent> Named(std::string_view name) {
  std::string lower = Lowercase(name);
  std::string_view rest = lower;
  Modifier modifier = Modifier::None;
  constexpr std::pair<std::string_view, Modifier> kPrefixes[] = {
      {"shift-", Modifier::Shift}, {"ctrl-", Modifier::Ctrl}, {"alt-", Modifier::Alt}};
  for (const auto& [prefix, which] : kPrefixes) {
    if (rest.size() > prefix.size() && rest.starts_with(prefix)) {
      modifier = which;
      rest.remove_prefix(prefix.size());
      break;
    }
  }
  const PcKey* key = ByName(rest);
  // A single character is the key that types it, not a name; its
  // combinations are named.
  if (key == nullptr || (modifier == Modifier::None && key->TypesText() && key->name != "space")) {
    return std::nullopt;
  }
  // Shift with a printable key is only another character, which a script
  // writes as itself.
  if (modifier == Modifier::Shift && key->TypesText()) return std::nullopt;
  return key->With(modifier);
}

std::optional<KeyEvent> PadKey(std::string_view control) {
  for (const auto& [name, key] : kPadControls) {
    if (name == control) return ByName(key)->With(Modifier::None);
  }
  return std::nullopt;
}

KeyEvent Typing(uint8_t cp437) {
  for (const PcKey& key : kKeys) {
    if (!key.TypesText() || key.name.empty()) continue;
    for (Modifier modifier : {Modifier::None, Modifier::Shift}) {
      std::optional<KeyEvent> typed = key.With(modifier);
      if (typed && typed->ascii == cp437) return *typed;
    }
  }
  return KeyEvent{cp437, 0};
}

std::string ScriptName(KeyEvent key) {
  // A character types itself; the space between tokens is a name.
  if (key.ascii > ' ') return Cp437ToUtf8(std::string(1, static_cast<char>(key.ascii)));
  constexpr std::string_view kPrefixes[] = {"", "shift-", "ctrl-", "alt-"};
  // The key's own codes first; a character the game reads alone (its scan
  // code goes unread) by any key that gives it.
  for (bool wholeCode : {true, false}) {
    for (const PcKey& named : kKeys) {
      if (named.name.empty()) continue;
      for (int modifier = 0; modifier < 4; ++modifier) {
        const KeyEvent code = named.codes[modifier];
        bool same = wholeCode ? code == key : key.ascii != 0 && code.ascii == key.ascii;
        if (!same || code == kNone) continue;
        std::string name = std::string(kPrefixes[modifier]) + std::string(named.name);
        if (Named(name) == code) return name;
      }
    }
  }
  return "";
}

KeyEvent Ctrl(char letter) {
  const char lower = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
  return *ByName(std::string_view(&lower, 1))->With(Modifier::Ctrl);
}

}  // namespace pc::keys
