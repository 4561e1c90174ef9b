// The keys with modifiers of tests/data/modifier_keys.tsv, as the window
// maps SDL's key presses: each gives the enhanced keyboard's code.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/pc_keys.h"
#include "platform/sdl/key_map.h"

namespace pc {
namespace {

struct ModifierCase {
  std::string name;  // "ctrl-left"
  KeyEvent key;
};

std::vector<ModifierCase> ReadCases() {
  std::ifstream file(std::string(GERIPPEL_SOURCE_DIR) + "/tests/data/modifier_keys.tsv");
  std::vector<ModifierCase> cases;
  std::string name;
  // Read as int because >> into a uint8_t would take a single character: 75 would give the
  // character 7.
  int ascii = 0, scan = 0;
  while (file >> name >> ascii >> scan) {
    cases.push_back({name, {static_cast<uint8_t>(ascii), static_cast<uint8_t>(scan)}});
  }
  return cases;
}

TEST(ModifierKeys, TheWindowGivesTheEnhancedKeyboardsCodes) {
  const std::vector<ModifierCase> cases = ReadCases();
  // A file that cannot be opened gives an empty list, and the loop below would then pass without
  // checking anything.
  ASSERT_GE(cases.size(), 19u);
  for (const ModifierCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Splits at the first dash: "ctrl-left" gives "ctrl" and "left".
    const std::string modifier = c.name.substr(0, c.name.find('-'));
    const std::string base = c.name.substr(c.name.find('-') + 1);
    // Alt stands for every prefix other than shift and ctrl.
    uint16_t mod = KMOD_LALT;
    if (modifier == "shift") mod = KMOD_LSHIFT;
    if (modifier == "ctrl") mod = KMOD_LCTRL;
    const keys::PcKey* key = keys::ByName(base);
    ASSERT_NE(key, nullptr);
    // SDL's keycode for a printable key is its character, so "a" gives SDLK_a. Longer names get no
    // keycode, and MapKeyDown must know those keys by scancode alone.
    const SDL_Keycode sym = base.size() == 1 ? SDL_Keycode{base[0]} : SDL_Keycode{SDLK_UNKNOWN};
    // SDL numbers its scancodes by the USB keyboard usages, which makes this cast possible.
    KeyPress press = MapKeyDown(static_cast<SDL_Scancode>(key->usb), sym, mod);
    EXPECT_EQ(press.kind, KeyPress::Kind::Key);
    EXPECT_EQ(press.key, c.key) << int(press.key.ascii) << " " << int(press.key.scan);
  }
}

}  // namespace
}  // namespace pc
