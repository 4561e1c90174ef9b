/*
 * Feeds made-up SDL events through a KeyboardInput into a Keyboard and checks which keys can be
 * taken out. A printable key comes as two events, its press and then its text, and must give one
 * KeyEvent with the text's character and the press's scan code; keys such as arrows and Ctrl
 * letters are queued from the press itself. The order of the events in a list therefore matters,
 * since a text is judged by the press before it.
 */
#include "platform/sdl/keyboard_input.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "platform/pc_keys.h"

namespace pc {
namespace {

SDL_Event Press(SDL_Scancode scancode, SDL_Keycode sym, uint16_t mod = KMOD_NONE,
                bool repeat = false) {
  SDL_Event event = {};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.repeat = repeat;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = sym;
  event.key.keysym.mod = mod;
  return event;
}

SDL_Event Release(SDL_Scancode scancode, SDL_Keycode sym) {
  SDL_Event event = Press(scancode, sym);
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  return event;
}

SDL_Event Text(const char* utf8) {
  SDL_Event event = {};
  event.type = SDL_TEXTINPUT;
  // Copies at most one byte less than the array holds; as the event was zeroed, the last byte
  // stays 0 and even a cut text is terminated.
  std::strncpy(event.text.text, utf8, sizeof event.text.text - 1);
  return event;
}

class KeyboardInputTest : public testing::Test {
 protected:
  // Whether each event asked for fullscreen.
  std::vector<bool> Feed(std::initializer_list<SDL_Event> events) {
    std::vector<bool> effects;
    for (const SDL_Event& event : events) effects.push_back(input_.Take(event, keyboard_));
    return effects;
  }
  // Empties the keyboard, so a second call would return only what was fed since.
  std::vector<KeyEvent> Queued() {
    std::vector<KeyEvent> keys;
    while (std::optional<KeyEvent> key = keyboard_.Take()) keys.push_back(*key);
    return keys;
  }

  // GoogleTest builds a new fixture for each test, so no remembered press or queued key passes
  // from one to the next.
  KeyboardInput input_;
  Keyboard keyboard_;
};

using Keys = std::vector<KeyEvent>;

TEST_F(KeyboardInputTest, PrintableKeysComeFromTheirTextWithTheirScanCode) {
  Feed({Press(SDL_SCANCODE_A, SDLK_a), Text("a"), Release(SDL_SCANCODE_A, SDLK_a),
        Press(SDL_SCANCODE_LSHIFT, SDLK_LSHIFT), Press(SDL_SCANCODE_A, SDLK_a, KMOD_LSHIFT),
        Text("A"), Press(SDL_SCANCODE_SPACE, SDLK_SPACE), Text(" ")});
  EXPECT_EQ(Queued(), (Keys{{'a', 30}, {'A', 30}, keys::Space}));
}

TEST_F(KeyboardInputTest, TheLayoutsCharactersArriveInCodePage437) {
  // German keyboard: Ü left of the plus key, ß right of the zero.
  Feed({Press(SDL_SCANCODE_LEFTBRACKET, 0xFC), Text("\xC3\xBC"),
        Press(SDL_SCANCODE_MINUS, 0xDF), Text("\xC3\x9F"),
        Press(SDL_SCANCODE_E, SDLK_e, KMOD_RALT), Text("\xE2\x82\xAC")});  // € has no byte
  // C3 BC is U+00FC, byte 0x81, and C3 9F is U+00DF, byte 0xE1. The third press and its text must
  // leave no entry at all, not a substitute character.
  EXPECT_EQ(Queued(), (Keys{{0x81, 26}, {0xE1, 12}}));
}

TEST_F(KeyboardInputTest, AKeyArrivesOnceEvenIfTextFollowsItsPress) {
  // Some input methods send text for Ctrl combinations too.
  Feed({Press(SDL_SCANCODE_A, SDLK_a, KMOD_LCTRL), Text("a"), Press(SDL_SCANCODE_RETURN, SDLK_RETURN),
        Text("\r")});
  // Both presses have queued their key already, so the text after each must be dropped or the key
  // would come twice.
  EXPECT_EQ(Queued(), (Keys{keys::Ctrl('a'), keys::Enter}));
}

TEST_F(KeyboardInputTest, TextWithoutAPressOfItsOwnStillArrives) {
  // A key the keyboard map does not know, or an input method, after a key
  // without text: its character comes, without a scan code.
  Feed({Press(SDL_SCANCODE_LEFT, SDLK_LEFT), Release(SDL_SCANCODE_LEFT, SDLK_LEFT), Text("\xC3\xA4"),
        Text("xy")});
  // The scan code 0 shows that the arrow's press does not lend its own to a later text. One text
  // may hold several characters, and each becomes a key.
  EXPECT_EQ(Queued(), (Keys{keys::Left, {0x84, 0}, {'x', 0}, {'y', 0}}));
}

TEST_F(KeyboardInputTest, HeldKeysRepeat) {
  Feed({Press(SDL_SCANCODE_UP, SDLK_UP), Press(SDL_SCANCODE_UP, SDLK_UP, KMOD_NONE, true),
        Press(SDL_SCANCODE_B, SDLK_b), Text("b"), Press(SDL_SCANCODE_B, SDLK_b, KMOD_NONE, true),
        Text("b")});
  EXPECT_EQ(Queued(), (Keys{keys::Up, keys::Up, {'b', 48}, {'b', 48}}));
}

TEST_F(KeyboardInputTest, CtrlBreakAndAltEnterAreNoKeys) {
  auto effects = Feed({Press(SDL_SCANCODE_PAUSE, SDLK_PAUSE, KMOD_LCTRL),
                       Press(SDL_SCANCODE_RETURN, SDLK_RETURN, KMOD_LALT),
                       Press(SDL_SCANCODE_PAUSE, SDLK_PAUSE)});
  // Only Alt+Enter makes Take return true; Ctrl+Pause shows in the keyboard's interrupt instead,
  // and Pause alone does nothing.
  EXPECT_EQ(effects, (std::vector{false, true, false}));
  EXPECT_EQ(keyboard_.TakeInterrupt(), Interrupt::Break);
  EXPECT_EQ(keyboard_.Queued(), 0u);
}

TEST_F(KeyboardInputTest, AltWithALetterGivesItsCodeAndNoText) {
  Feed({Press(SDL_SCANCODE_X, SDLK_x, KMOD_LALT), Text("x"), Press(SDL_SCANCODE_1, SDLK_1, KMOD_LALT),
        Text("1")});
  // Alt+X is queued from its press, so its text is dropped. Alt+1 gives no key when pressed, so
  // its text supplies the character and the press the scan code 2.
  EXPECT_EQ(Queued(), (Keys{{0, 45}, {'1', 2}}));
}

TEST_F(KeyboardInputTest, ControlCharactersInATextAreNoKeys) {
  Feed({Text("x\ty\r")});
  // The tab is skipped without ending the text: the y behind it still arrives.
  EXPECT_EQ(Queued(), (Keys{{'x', 0}, {'y', 0}}));
}

}  // namespace
}  // namespace pc
