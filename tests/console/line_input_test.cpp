#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/graph.h"
#include "platform/fonts/fonts.h"
#include "platform/pc_keys.h"
#include "tests/headless/program_runner.h"

namespace pc {
namespace {

using testing::Typed;

std::vector<KeyEvent> Join(std::initializer_list<std::vector<KeyEvent>> parts) {
  std::vector<KeyEvent> keys;
  for (const auto& part : parts) keys.insert(keys.end(), part.begin(), part.end());
  return keys;
}

// The line WaitForEnter read last, as the console keeps it for Ctrl-D and Ctrl-F.
std::string PreviousLine(const ConsoleText& console) {
  return std::string(console.previousLine, static_cast<size_t>(console.previousLength));
}

// Runs `lines` WaitForEnter calls over the keys, starting the cursor at (column, row).
testing::Kept ReadLines(const std::vector<KeyEvent>& keys, int lines = 1, int column = 0,
                        int row = 0) {
  HeadlessHost host(testing::ScriptOf(keys));
  return testing::RunKeeping(host, [&] {
    ThePc().console.cursorColumn = column;
    ThePc().console.cursorRow = row;
    for (int i = 0; i < lines; ++i) WaitForEnter();
  });
}

// The character a cell shows: its code when it matches that glyph in colour 15
// on 0, ' ' for a blank cell, '?' for anything else.
char CellAt(const Screen& screen, int column, int row) {
  auto matches = [&](int ch) {
    const uint8_t* glyph = fonts::Glyph8x16(static_cast<uint8_t>(ch));
    for (int dy = 0; dy < 16; ++dy) {
      for (int dx = 0; dx < 8; ++dx) {
        uint8_t want = (glyph[dy] & (0x80 >> dx)) ? 15 : 0;
        if (screen.At(column * 8 + dx, row * 16 + dy) != want) return false;
      }
    }
    return true;
  };
  if (matches(' ')) return ' ';
  for (int ch = 33; ch < 256; ++ch) {
    if (matches(ch)) return static_cast<char>(ch);
  }
  return '?';
}

std::string RowText(const Screen& screen, int row, int from, int count) {
  std::string text;
  for (int column = from; column < from + count; ++column) text += CellAt(screen, column, row);
  return text;
}

struct EditCase {
  const char* name;
  std::vector<KeyEvent> keys;  // of the second line; the first is "hello"
  std::string line;
};

void PrintTo(const EditCase& c, std::ostream* out) { *out << c.name; }

class LineEditing : public ::testing::TestWithParam<EditCase> {};

TEST_P(LineEditing, KeepsTheLineAndItsEcho) {
  const EditCase& c = GetParam();
  testing::Kept kept = ReadLines(Join({Typed("hello\r"), c.keys, Typed("\r")}), 2);
  ASSERT_EQ(kept.run.exitCode, 0);
  EXPECT_EQ(PreviousLine(kept.console), c.line);
  // The second line's echo on row 1 shows exactly the line.
  EXPECT_EQ(RowText(kept.screen, 1, 0, 12), (c.line + std::string(12, ' ')).substr(0, 12));
  EXPECT_EQ(kept.console.cursorColumn, 0);
  EXPECT_EQ(kept.console.cursorRow, 2);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, LineEditing,
    ::testing::Values(
        EditCase{"Printable", Typed("ab c~"), "ab c~"},
        EditCase{"CodePage437", {{0x81, 26}, {0xE1, 0}}, "\x81\xE1"},
        EditCase{"Backspace", Join({Typed("abc"), {keys::Backspace}, Typed("d")}), "abd"},
        EditCase{"CtrlS", Join({Typed("abc"), {keys::Ctrl('S')}}), "ab"},
        EditCase{"BackspaceOnEmpty", Join({{keys::Backspace}, Typed("a")}), "a"},
        EditCase{"Esc", Join({Typed("abc"), {keys::Esc}, Typed("d")}), "d"},
        EditCase{"CtrlA", Join({Typed("abc"), {keys::Ctrl('A')}}), ""},
        EditCase{"CtrlD", {keys::Ctrl('D'), keys::Ctrl('D')}, "he"},
        EditCase{"CtrlF", {keys::Ctrl('F')}, "hello"},
        EditCase{"CtrlFAfterTyping", Join({Typed("J"), {keys::Ctrl('F')}}), "Jello"},
        EditCase{"CtrlDPastThePreviousLine",
                 Join({Typed("abcdef"), {keys::Ctrl('D'), keys::Ctrl('F')}}), "abcdef"},
        EditCase{"OtherControlKeysIgnored",
                 {{'a', 30}, keys::Ctrl('Z'), keys::Tab, keys::Ctrl('B'), {10, 28}, {'b', 48}},
                 "ab"},
        EditCase{"KeysWithoutCharacterIgnored",
                 {{'a', 30}, keys::Up, keys::Left, keys::F(1), keys::Del, {'b', 48}}, "ab"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LineInput, EchoDrawsGlyphsInWhiteOnClearedCells) {
  HeadlessHost host(testing::ScriptOf(Typed("A\r")));
  testing::Kept kept = testing::RunKeeping(host, [] {
    ThePc().screen.Clear(3);  // the echo must clear its cell, not draw over
    WaitForEnter();
  });
  EXPECT_EQ(CellAt(kept.screen, 0, 0), 'A');
  EXPECT_EQ(kept.screen.At(8, 0), 3);  // the next cell untouched
  EXPECT_EQ(kept.screen.At(0, 16), 3);
}

TEST(LineInput, KeepsAtMost126Characters) {
  testing::Kept kept = ReadLines(Join({Typed(std::string(130, 'x')), Typed("\r")}));
  ASSERT_EQ(kept.run.exitCode, 0);
  EXPECT_EQ(PreviousLine(kept.console), std::string(126, 'x'));
  // 126 cells: all of row 0, 46 of row 1; the dropped ones are not echoed.
  EXPECT_EQ(RowText(kept.screen, 0, 0, 80), std::string(80, 'x'));
  EXPECT_EQ(RowText(kept.screen, 1, 0, 48), std::string(46, 'x') + "  ");
}

TEST(LineInput, FullLineStillErases) {
  testing::Kept kept =
      ReadLines(Join({Typed(std::string(130, 'x')), {keys::Backspace}, Typed("yz\r")}));
  ASSERT_EQ(kept.run.exitCode, 0);
  EXPECT_EQ(PreviousLine(kept.console), std::string(125, 'x') + "y");
}

TEST(LineInput, BackspaceGoesBackOverTheRowBreak) {
  const std::vector<KeyEvent> typed = {{'a', 30}, {'b', 48}, keys::Backspace, keys::Backspace,
                                       keys::Enter};
  testing::Kept kept = ReadLines(typed, 1, 79, 3);
  ASSERT_EQ(kept.run.exitCode, 0);
  EXPECT_EQ(CellAt(kept.screen, 79, 3), ' ');
  EXPECT_EQ(CellAt(kept.screen, 0, 4), ' ');
  EXPECT_EQ(PreviousLine(kept.console), "");
  // Back at "a"'s cell on row 3, so Enter goes to row 4.
  EXPECT_EQ(kept.console.cursorColumn, 0);
  EXPECT_EQ(kept.console.cursorRow, 4);
}

TEST(LineInput, CursorMovesOnAndBreaksRows) {
  HeadlessHost host(testing::ScriptOf(Typed("ab\r")));
  std::vector<int> seen;
  testing::Kept kept = testing::RunKeeping(host, [&] {
    ConsoleText& console = ThePc().console;
    console.cursorColumn = 78;
    console.cursorRow = 5;
    WaitForEnter();
    seen = {console.cursorColumn, console.cursorRow};
  });
  EXPECT_EQ(RowText(kept.screen, 5, 78, 2), "ab");
  // "b" filled row 5, so the cursor was at the start of row 6; Enter goes on to row 7.
  EXPECT_EQ(seen, (std::vector<int>{0, 7}));
}

TEST(LineInput, CursorStaysOnTheLastRow) {
  // From column 78 of the last row: "a", "b", then the wrap comes back to the
  // start of that row, where "c" lands.
  testing::Kept typed = ReadLines(Typed("abc\r"), 1, 78, 29);
  ASSERT_EQ(typed.run.exitCode, 0);
  EXPECT_EQ(RowText(typed.screen, 29, 78, 2), "ab");
  EXPECT_EQ(CellAt(typed.screen, 0, 29), 'c');
  EXPECT_EQ(typed.console.cursorColumn, 0);
  EXPECT_EQ(typed.console.cursorRow, 29);

  const std::vector<KeyEvent> erase = Join({Typed("abc"), {keys::Backspace, keys::Backspace}});
  testing::Kept erased = ReadLines(Join({erase, Typed("\r")}), 1, 78, 29);
  ASSERT_EQ(erased.run.exitCode, 0);
  EXPECT_EQ(RowText(erased.screen, 29, 78, 2), "a ");
  EXPECT_EQ(CellAt(erased.screen, 0, 29), ' ');
}

// A headless host that keeps a copy of every picture presented to it.
class KeepsPresented : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  bool Present(const Screen* screen) override {
    if (screen) presented = *screen;
    return true;
  }
  Screen presented;
};

TEST(LineInput, EchoIsPresentedWhileWaiting) {
  HeadlessHost::Options options = testing::ScriptOf(Typed("a"));
  options.script.push_back({50'000, false, keys::Enter});
  KeepsPresented* hostSeen = nullptr;
  Screen shownWhileWaiting;
  options.onIdle = [&](const Screen&) { shownWhileWaiting = hostSeen->presented; };
  KeepsPresented host(options);
  hostSeen = &host;
  testing::Kept kept = testing::RunKeeping(host, [] {
    int16_t driver = Detect;
    int16_t mode = 0;
    InitGraph(driver, mode, "");
    Delay(1);  // the blank screen is shown
    WaitForEnter();
  });
  EXPECT_EQ(shownWhileWaiting, kept.screen);
  EXPECT_FALSE(shownWhileWaiting == Screen());
}

struct PeekCase {
  const char* name;
  KeyEvent first;  // the key KeyPressed sees
  int idlesAfterPeek;  // waits of WaitForEnter with nothing queued
  std::string line;
};

void PrintTo(const PeekCase& c, std::ostream* out) { *out << c.name; }

class KeyPressedThenWaitForEnter : public ::testing::TestWithParam<PeekCase> {};

TEST_P(KeyPressedThenWaitForEnter, ReadsTheSeenKeyFirst) {
  const PeekCase& c = GetParam();
  HeadlessHost::Options options;
  options.script = {{100'000, false, c.first}, {900'000, false, {'q', 16}},
                    {900'000, false, keys::Enter}};
  int idles = 0;
  options.onIdle = [&](const Screen&) { ++idles; };
  HeadlessHost host(options);
  testing::Kept kept = testing::RunKeeping(host, [] {
    while (!KeyPressed()) Delay(20);
    WaitForEnter();
  });
  EXPECT_EQ(kept.run.exitCode, 0);
  EXPECT_EQ(idles, c.idlesAfterPeek);
  // An Enter seen by KeyPressed ends the line at once, before the later keys come.
  if (c.idlesAfterPeek == 0) {
    EXPECT_EQ(host.Now(), 100'000);
  }
  EXPECT_EQ(PreviousLine(kept.console), c.line);
  EXPECT_EQ(kept.keyboard.ScanOwed(), false);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyPressedThenWaitForEnter,
                         ::testing::Values(PeekCase{"Enter", keys::Enter, 0, ""},
                                           PeekCase{"Arrow", keys::Right, 1, "q"},
                                           PeekCase{"Letter", {'x', 45}, 1, "xq"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pc
