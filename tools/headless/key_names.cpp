#include "tools/headless/key_names.h"

#include <string>

#include "platform/keys.h"

namespace cli {
namespace {

struct NamedKey {
  std::string_view name;
  pc::KeyEvent key;
};

constexpr NamedKey kNamedKeys[] = {
    {"up", pc::keys::Up},       {"down", pc::keys::Down}, {"left", pc::keys::Left},
    {"right", pc::keys::Right}, {"enter", pc::keys::Enter}, {"esc", pc::keys::Esc},
    {"space", pc::keys::Space}, {"backspace", pc::keys::Backspace}, {"tab", pc::keys::Tab},
    {"home", pc::keys::Home},   {"end", pc::keys::End},   {"pgup", pc::keys::PgUp},
    {"pgdn", pc::keys::PgDn},   {"ins", pc::keys::Ins},   {"del", pc::keys::Del},
};

// The character keys of a US keyboard, row by row, unshifted and shifted;
// each row's keys have consecutive scan codes from the row's first one.
struct KeyRow {
  std::string_view plain;
  std::string_view shifted;
  uint8_t firstScan;
};

constexpr KeyRow kKeyRows[] = {
    {"1234567890-=", "!@#$%^&*()_+", 2},
    {"qwertyuiop[]", "QWERTYUIOP{}", 16},
    {"asdfghjkl;'`", "ASDFGHJKL:\"~", 30},
    {"\\zxcvbnm,./", "|ZXCVBNM<>?", 43},
};

std::string Lowercase(std::string_view text) {
  std::string lower(text);
  for (char& c : lower) {
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  }
  return lower;
}

// "f1" to "f12"; 0 for anything else.
int FunctionKeyNumber(std::string_view name) {
  if (name.size() < 2 || name.size() > 3 || name[0] != 'f' || name[1] == '0') return 0;
  int n = 0;
  for (char c : name.substr(1)) {
    if (c < '0' || c > '9') return 0;
    n = n * 10 + (c - '0');
  }
  return n <= 12 ? n : 0;
}

}  // namespace

std::optional<pc::KeyEvent> KeyNamed(std::string_view name) {
  std::string lower = Lowercase(name);
  for (const NamedKey& named : kNamedKeys) {
    if (named.name == lower) return named.key;
  }
  if (int n = FunctionKeyNumber(lower)) return pc::keys::F(n);
  constexpr std::string_view kCtrl = "ctrl-";
  if (lower.size() == kCtrl.size() + 1 && lower.starts_with(kCtrl)) {
    char letter = lower.back();
    if (letter >= 'a' && letter <= 'z') return pc::keys::Ctrl(letter);
  }
  return std::nullopt;
}

pc::KeyEvent KeyTyping(uint8_t cp437) {
  if (cp437 == ' ') return pc::keys::Space;
  for (const KeyRow& row : kKeyRows) {
    for (std::string_view keys : {row.plain, row.shifted}) {
      size_t at = keys.find(static_cast<char>(cp437));
      if (at != std::string_view::npos) {
        return pc::KeyEvent{cp437, static_cast<uint8_t>(row.firstScan + at)};
      }
    }
  }
  return pc::KeyEvent{cp437, 0};
}

}  // namespace cli
