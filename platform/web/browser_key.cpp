#include "platform/web/browser_key.h"

#include <cstdint>
#include <string>

#include "platform/cp437.h"
#include "platform/pc_keys.h"

namespace pc {
namespace {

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

}  // namespace

std::optional<KeyEvent> BrowserKeyToPc(const BrowserKey& press) {
  // Windows reports AltGr as Ctrl+Alt; the character it types is what counts.
  const bool altGr = press.ctrl && press.alt;
  keys::Modifier modifier = altGr       ? keys::Modifier::None
                            : press.alt  ? keys::Modifier::Alt
                            : press.ctrl ? keys::Modifier::Ctrl
                                         : keys::Modifier::None;
  if (const keys::PcKey* named = keys::ByDomKey(press.key)) return named->With(modifier);
  if (modifier == keys::Modifier::Ctrl) {
    char letter = CtrlLetter(press);
    if (letter == 0) return std::nullopt;
    return keys::Ctrl(letter);
  }
  const keys::PcKey* placed = keys::ByDomCode(press.code);
  if (modifier == keys::Modifier::Alt) {
    // Alt with a letter: 0 and the scan code of the key where it lies.
    if (placed == nullptr || placed->name.size() != 1 || placed->name[0] < 'a' || placed->name[0] > 'z') {
      return std::nullopt;
    }
    return placed->With(modifier);
  }
  // One character, however many UTF-8 bytes it takes.
  if (press.key.empty() || DecodeUtf8(press.key).length != press.key.size()) return std::nullopt;
  std::string byte = Utf8ToCp437(press.key);
  if (byte.size() != 1 || static_cast<uint8_t>(byte[0]) < 32) return std::nullopt;
  return KeyEvent{static_cast<uint8_t>(byte[0]), placed ? placed->codes[0].scan : uint8_t{0}};
}

}  // namespace pc
