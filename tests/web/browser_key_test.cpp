// The PC key each browser key press becomes: what the page's keyboard hands
// over (event.key, event.code, Ctrl, Alt) in, the PC's character and scan code out.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>

#include "platform/pc_keys.h"
#include "platform/web/browser_key.h"

namespace pc {
namespace {

struct Case {
  BrowserKey press;
  std::optional<KeyEvent> pc;
};

TEST(BrowserKey, EachPressBecomesThePcKeyOfTheSamePlace) {
  const Case kCases[] = {
      {{"ArrowUp", "ArrowUp"}, KeyEvent{0, 72}},
      {{"ArrowDown", "ArrowDown"}, KeyEvent{0, 80}},
      {{"ArrowLeft", "ArrowLeft"}, KeyEvent{0, 75}},
      {{"ArrowRight", "ArrowRight"}, KeyEvent{0, 77}},
      {{"Home", "Home"}, KeyEvent{0, 71}},
      {{"End", "End"}, KeyEvent{0, 79}},
      {{"PageUp", "PageUp"}, KeyEvent{0, 73}},
      {{"PageDown", "PageDown"}, KeyEvent{0, 81}},
      {{"Insert", "Insert"}, KeyEvent{0, 82}},
      {{"Delete", "Delete"}, KeyEvent{0, 83}},
      {{"F1", "F1"}, KeyEvent{0, 59}},
      {{"F10", "F10"}, KeyEvent{0, 68}},
      {{"F11", "F11"}, KeyEvent{0, 133}},
      {{"F12", "F12"}, KeyEvent{0, 134}},
      {{"a", "KeyA"}, KeyEvent{97, 30}},
      {{"M", "KeyM"}, KeyEvent{77, 50}},
      {{"7", "Digit7"}, KeyEvent{55, 8}},
      {{" ", "Space"}, KeyEvent{32, 57}},
      {{"\xC3\xBC", "BracketLeft"}, KeyEvent{0x81, 26}},  // ü on a German keyboard
      {{"\xC3\x9F", "Minus"}, KeyEvent{0xE1, 12}},        // ß
      {{"\xE2\x82\xAC", "KeyE"}, std::nullopt},           // € is not in code page 437
      {{"x", "KeyX", false, true}, KeyEvent{0, 45}},      // Alt+x: no character
      {{"1", "Digit1", false, true}, std::nullopt},       // Alt+1: none on the PC
      {{"a", "KeyA", true}, KeyEvent{1, 30}},
      {{"z", "KeyZ", true}, KeyEvent{26, 44}},
      {{"Tab", "Tab"}, KeyEvent{9, 15}},
      {{"Backspace", "Backspace"}, KeyEvent{8, 14}},
      {{"Escape", "Escape"}, KeyEvent{27, 1}},
      {{"Enter", "Enter"}, KeyEvent{13, 28}},
      {{"Shift", "ShiftLeft"}, std::nullopt},
      {{"Control", "ControlLeft", true}, std::nullopt},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(std::string(c.press.key) + " " + std::string(c.press.code));
    std::optional<KeyEvent> pc = BrowserKeyToPc(c.press);
    ASSERT_EQ(pc.has_value(), c.pc.has_value());
    if (pc) {
      EXPECT_EQ(pc->ascii, c.pc->ascii);
      EXPECT_EQ(pc->scan, c.pc->scan);
    }
  }
}

// The keys with modifiers that every host gives the same codes for: a row
// "ctrl-left 0 115" is Ctrl with the key named "left".
TEST(BrowserKey, ModifiedKeysGiveTheEnhancedKeyboardsCodes) {
  std::ifstream table(std::string(GERIPPEL_SOURCE_DIR) + "/tests/data/modifier_keys.tsv");
  std::string name;
  int ascii = 0, scan = 0;
  int rows = 0;
  while (table >> name >> ascii >> scan) {
    ++rows;
    SCOPED_TRACE(name);
    std::string modifier = name.substr(0, name.find('-'));
    const keys::PcKey* base = keys::ByName(name.substr(name.find('-') + 1));
    ASSERT_NE(base, nullptr);
    BrowserKey press{base->domKey.empty() ? base->name : base->domKey, base->domCode,
                     modifier == "ctrl", modifier == "alt"};
    std::optional<KeyEvent> pc = BrowserKeyToPc(press);
    ASSERT_TRUE(pc.has_value());
    EXPECT_EQ(*pc, (KeyEvent{static_cast<uint8_t>(ascii), static_cast<uint8_t>(scan)}));
  }
  EXPECT_GT(rows, 0);
}

}  // namespace
}  // namespace pc
