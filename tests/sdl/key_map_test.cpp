/*
 * Checks how an SDL key press becomes the key a PC program would read. A table pairs a physical
 * key, the symbol the layout gives it and the modifiers held with the expected result; each row
 * runs as its own test through MapKeyDown, which answers with a key, a break, a fullscreen toggle
 * or nothing. A separate test calls PcScanCode directly, which takes the physical key alone,
 * without layout or modifiers.
 */
#include "platform/sdl/key_map.h"

#include <gtest/gtest.h>

#include "platform/pc_keys.h"

namespace pc {
namespace {

using Kind = KeyPress::Kind;

// One key press and its expected result. The scancode says where the key sits and sym what the
// layout calls it, so a row can make the two disagree, as CtrlZOnGermanLayout does with scancode Y
// and symbol z.
struct Case {
  const char* name;
  SDL_Scancode scancode;
  SDL_Keycode sym;
  uint16_t mod;
  KeyPress expected;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter; without it a
// failure would show the struct's raw bytes instead of the row's name.
void PrintTo(const Case& c, std::ostream* out) { *out << c.name; }

KeyPress Key(KeyEvent key) { return {Kind::Key, key}; }
// The results without a key keep a default KeyEvent, and the test compares that too, so a break or
// a toggle that also carried a key would fail.
constexpr KeyPress kNone{};
constexpr KeyPress kBreak{Kind::Break, {}};
constexpr KeyPress kFullscreen{Kind::ToggleFullscreen, {}};

// A key is written as character, then scan code. Ctrl with a letter gives the letter's place in
// the alphabet: A is 1 with scan code 30, Z is 26 with 44. Modifiers can change the scan code as
// well: Left on the keypad is 75 alone but 115 with Ctrl, while F1 stays 59 with Ctrl. NumLock
// turns the keypad's digits and point into text, yet KeypadEnter remains Enter with it on. Alt
// takes Enter away from the program altogether.
const Case kCases[] = {
    // The keys the BIOS gives a control character.
    {"Enter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_NONE, Key(keys::Enter)},
    {"KeypadEnter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_NUM, Key(keys::Enter)},
    {"Esc", SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, KMOD_NONE, Key(keys::Esc)},
    {"Backspace", SDL_SCANCODE_BACKSPACE, SDLK_BACKSPACE, KMOD_NONE, Key(keys::Backspace)},
    {"Tab", SDL_SCANCODE_TAB, SDLK_TAB, KMOD_NONE, Key(keys::Tab)},
    {"CtrlA", SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL, Key({1, 30})},
    {"CtrlShiftZ", SDL_SCANCODE_Z, SDLK_z, KMOD_RCTRL | KMOD_LSHIFT, Key({26, 44})},
    // The layout names the letter: Z where a German keyboard has it.
    {"CtrlZOnGermanLayout", SDL_SCANCODE_Y, SDLK_z, KMOD_LCTRL, Key(keys::Ctrl('z'))},
    {"CtrlS", SDL_SCANCODE_S, SDLK_s, KMOD_LCTRL, Key({19, 31})},
    // Keys without a character: 0 and the scan code.
    {"Up", SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, Key({0, 72})},
    {"Left", SDL_SCANCODE_LEFT, SDLK_LEFT, KMOD_NONE, Key({0, 75})},
    {"Right", SDL_SCANCODE_RIGHT, SDLK_RIGHT, KMOD_NONE, Key({0, 77})},
    {"Down", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_NONE, Key({0, 80})},
    {"DownWithShift", SDL_SCANCODE_DOWN, SDLK_DOWN, KMOD_LSHIFT, Key({0, 80})},
    {"CtrlKeypad4", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_LCTRL, Key({0, 115})},
    {"AltKeypad4TypesByNumber", SDL_SCANCODE_KP_4, SDLK_KP_4, KMOD_LALT, kNone},
    {"CtrlF1", SDL_SCANCODE_F1, SDLK_F1, KMOD_LCTRL, Key({0, 59})},
    {"AltDigit", SDL_SCANCODE_1, SDLK_1, KMOD_LALT, kNone},
    {"AltGrLetter", SDL_SCANCODE_Q, SDLK_q, KMOD_RALT, kNone},
    {"F1", SDL_SCANCODE_F1, SDLK_F1, KMOD_NONE, Key({0, 59})},
    {"F10", SDL_SCANCODE_F10, SDLK_F10, KMOD_NONE, Key({0, 68})},
    {"F11", SDL_SCANCODE_F11, SDLK_F11, KMOD_NONE, Key({0, 133})},
    {"F12", SDL_SCANCODE_F12, SDLK_F12, KMOD_NONE, Key({0, 134})},
    {"Home", SDL_SCANCODE_HOME, SDLK_HOME, KMOD_NONE, Key({0, 71})},
    {"End", SDL_SCANCODE_END, SDLK_END, KMOD_NONE, Key({0, 79})},
    {"PgUp", SDL_SCANCODE_PAGEUP, SDLK_PAGEUP, KMOD_NONE, Key({0, 73})},
    {"PgDn", SDL_SCANCODE_PAGEDOWN, SDLK_PAGEDOWN, KMOD_NONE, Key({0, 81})},
    {"Ins", SDL_SCANCODE_INSERT, SDLK_INSERT, KMOD_NONE, Key({0, 82})},
    {"Del", SDL_SCANCODE_DELETE, SDLK_DELETE, KMOD_NONE, Key({0, 83})},
    // The keypad is a cursor block without NumLock, digits (as text) with it.
    {"Keypad8", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NONE, Key({0, 72})},
    {"Keypad5", SDL_SCANCODE_KP_5, SDLK_KP_5, KMOD_NONE, Key({0, 76})},
    {"Keypad1", SDL_SCANCODE_KP_1, SDLK_KP_1, KMOD_NONE, Key({0, 79})},
    {"KeypadPoint", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NONE, Key({0, 83})},
    {"Keypad8NumLock", SDL_SCANCODE_KP_8, SDLK_KP_8, KMOD_NUM, kNone},
    {"KeypadPointNumLock", SDL_SCANCODE_KP_PERIOD, SDLK_KP_PERIOD, KMOD_NUM, kNone},
    {"KeypadPlus", SDL_SCANCODE_KP_PLUS, SDLK_KP_PLUS, KMOD_NONE, kNone},
    // Printable keys come as text, AltGr combinations too.
    {"Letter", SDL_SCANCODE_A, SDLK_a, KMOD_NONE, kNone},
    {"ShiftLetter", SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT, kNone},
    {"Space", SDL_SCANCODE_SPACE, SDLK_SPACE, KMOD_NONE, kNone},
    {"CtrlAltQ", SDL_SCANCODE_Q, SDLK_q, KMOD_LCTRL | KMOD_RALT, kNone},
    {"CtrlDigit", SDL_SCANCODE_1, SDLK_1, KMOD_LCTRL, kNone},
    {"Modifier", SDL_SCANCODE_LCTRL, SDLK_LCTRL, KMOD_LCTRL, kNone},
    // Break, and the window's own Alt+Enter.
    {"CtrlPause", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_LCTRL, kBreak},
    {"RightCtrlPause", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_RCTRL | KMOD_NUM, kBreak},
    {"PauseAlone", SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_NONE, kNone},
    // Ctrl+Scroll Lock, as Windows reports Ctrl+Pause.
    {"CtrlScrollLock", SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK, KMOD_LCTRL, kBreak},
    {"ScrollLockAlone", SDL_SCANCODE_SCROLLLOCK, SDLK_SCROLLLOCK, KMOD_NONE, kNone},
    {"AltEnter", SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT, kFullscreen},
    {"AltKeypadEnter", SDL_SCANCODE_KP_ENTER, SDLK_KP_ENTER, KMOD_RALT, kFullscreen},
};

class MapKeyDownTest : public testing::TestWithParam<Case> {};

// Kind and key are checked separately, so one failure shows both mismatches. The int casts print
// the two codes as numbers even where a byte type would stream as a character.
TEST_P(MapKeyDownTest, GivesThePcsKey) {
  const Case& c = GetParam();
  KeyPress action = MapKeyDown(c.scancode, c.sym, c.mod);
  EXPECT_EQ(action.kind, c.expected.kind);
  EXPECT_EQ(action.key, c.expected.key) << int(action.key.ascii) << " " << int(action.key.scan);
}

// The row's name becomes the end of the test's name, as in
// Keys/MapKeyDownTest.GivesThePcsKey/CtrlA, so names must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Keys, MapKeyDownTest, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PcScanCodeTest, NamesThePhysicalKey) {
  EXPECT_EQ(PcScanCode(SDL_SCANCODE_A), 30);
  EXPECT_EQ(PcScanCode(SDL_SCANCODE_Z), 44);
  EXPECT_EQ(PcScanCode(SDL_SCANCODE_1), 2);
  // The digit row counts on from 1 at code 2, which puts 0 after 9, at 11.
  EXPECT_EQ(PcScanCode(SDL_SCANCODE_0), 11);
  EXPECT_EQ(PcScanCode(SDL_SCANCODE_SPACE), keys::Space.scan);
  EXPECT_EQ(PcScanCode(SDL_SCANCODE_LEFTBRACKET), 26);  // where a German keyboard has Ü
  // Keypad 7 shares its code with Home, 71.
  EXPECT_EQ(PcScanCode(SDL_SCANCODE_KP_7), 71);
  // A key without a PC scan code gives 0.
  EXPECT_EQ(PcScanCode(SDL_SCANCODE_F13), 0);
}

}  // namespace
}  // namespace pc
