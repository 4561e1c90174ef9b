#include "platform/web/browser_key.h"

#include <cstdint>
#include <string>

#include "platform/cp437.h"
#include "platform/keys.h"

namespace pc {
namespace {

struct NamedKey {
  std::string_view name;
  KeyEvent key;
};

constexpr NamedKey kNamedKeys[] = {
    {"Enter", keys::Enter},     {"Escape", keys::Esc},    {"Backspace", keys::Backspace},
    {"Tab", keys::Tab},         {"ArrowUp", keys::Up},    {"ArrowDown", keys::Down},
    {"ArrowLeft", keys::Left},  {"ArrowRight", keys::Right}, {"Home", keys::Home},
    {"End", keys::End},         {"PageUp", keys::PgUp},   {"PageDown", keys::PgDn},
    {"Insert", keys::Ins},      {"Delete", keys::Del},    {"Clear", keys::Center},
    {"F1", keys::F(1)},         {"F2", keys::F(2)},       {"F3", keys::F(3)},
    {"F4", keys::F(4)},         {"F5", keys::F(5)},       {"F6", keys::F(6)},
    {"F7", keys::F(7)},         {"F8", keys::F(8)},       {"F9", keys::F(9)},
    {"F10", keys::F(10)},       {"F11", keys::F(11)},     {"F12", keys::F(12)},
};

// Scan codes of the character keys, by their place on the keyboard.
struct PlacedKey {
  std::string_view code;
  uint8_t scan;
};

constexpr PlacedKey kPlacedKeys[] = {
    {"Minus", 12},        {"Equal", 13},         {"BracketLeft", 26},  {"BracketRight", 27},
    {"Semicolon", 39},    {"Quote", 40},         {"Backquote", 41},    {"Backslash", 43},
    {"Comma", 51},        {"Period", 52},        {"Slash", 53},        {"Space", 57},
    {"IntlBackslash", 86}, {"NumpadMultiply", 55}, {"NumpadSubtract", 74}, {"NumpadAdd", 78},
    {"NumpadDivide", 53}, {"NumpadDecimal", 83}, {"Numpad7", 71},      {"Numpad8", 72},
    {"Numpad9", 73},      {"Numpad4", 75},       {"Numpad5", 76},      {"Numpad6", 77},
    {"Numpad1", 79},      {"Numpad2", 80},       {"Numpad3", 81},      {"Numpad0", 82},
};

// The letter rows of the PC keyboard start at these scan codes.
constexpr std::string_view kLetterRows[] = {"QWERTYUIOP", "ASDFGHJKL", "ZXCVBNM"};
constexpr uint8_t kLetterRowScan[] = {16, 30, 44};

uint8_t ScanOf(std::string_view code) {
  if (code.size() == 4 && code.starts_with("Key")) {
    for (int row = 0; row < 3; ++row) {
      size_t at = kLetterRows[row].find(code[3]);
      if (at != std::string_view::npos) return static_cast<uint8_t>(kLetterRowScan[row] + at);
    }
  }
  if (code.size() == 6 && code.starts_with("Digit") && code[5] >= '0' && code[5] <= '9') {
    return static_cast<uint8_t>(code[5] == '0' ? 11 : code[5] - '0' + 1);
  }
  for (const PlacedKey& placed : kPlacedKeys) {
    if (placed.code == code) return placed.scan;
  }
  return 0;
}

// The letter a Ctrl combination means: the typed one, else the key's place
// (layouts without Latin letters still give Ctrl+A to Ctrl+Z).
char CtrlLetter(const BrowserKey& press) {
  if (press.key.size() == 1) {
    char c = press.key[0];
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) return c;
  }
  if (press.code.size() == 4 && press.code.starts_with("Key")) return press.code[3];
  return 0;
}

// One Unicode character, however many UTF-8 bytes it takes.
bool IsOneCharacter(std::string_view utf8) {
  int starts = 0;
  for (char c : utf8) starts += (static_cast<uint8_t>(c) & 0xC0) != 0x80;
  return starts == 1;
}

}  // namespace

std::optional<KeyEvent> BrowserKeyToPc(const BrowserKey& press) {
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == press.key) {
      if (press.alt) return std::nullopt;
      return named.key;
    }
  }
  // Windows reports AltGr as Ctrl+Alt; the character it types is what counts.
  bool altGr = press.ctrl && press.alt;
  if (press.alt && !altGr) return std::nullopt;
  if (press.ctrl && !altGr) {
    char letter = CtrlLetter(press);
    if (letter == 0) return std::nullopt;
    return keys::Ctrl(letter);
  }
  if (!IsOneCharacter(press.key)) return std::nullopt;
  std::string byte = Utf8ToCp437(press.key);
  if (byte.size() != 1 || static_cast<uint8_t>(byte[0]) < 32) return std::nullopt;
  return KeyEvent{static_cast<uint8_t>(byte[0]), ScanOf(press.code)};
}

}  // namespace pc
