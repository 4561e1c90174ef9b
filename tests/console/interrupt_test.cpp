/*
 * Runs small programs on a headless host and checks how Ctrl+Break or a closing window ends them:
 * with exit code 255, at the very moment of the event. The parameterised test calls one console
 * function in an endless loop, so only the interrupt can end it, then compares the kept screen and
 * cursor with the case. Two further tests put a break after typed characters and inside a tone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "platform/fonts/fonts.h"
#include "tests/headless/program_runner.h"

namespace pc {
namespace {


// A headless host whose window is closed at a given moment.
class ClosedAt : public HeadlessHost {
 public:
  // With kForever as closeAt the window stays open, so the break cases can run on this host too.
  ClosedAt(Options options, Micros closeAt) : HeadlessHost(std::move(options)), closeAt_(closeAt) {}
  bool Pump(Keyboard& keyboard) override {
    bool repaint = HeadlessHost::Pump(keyboard);
    if (Now() >= closeAt_) keyboard.Quit();  // as a window's event would come
    return repaint;
  }
  // No wait goes past the moment the window closes: until then, it waits
  // for that time.
  void Wait(WaitFor what, Micros wakeAt) override {
    // A closing that comes before wakeAt turns the wait into a plain wait for time. A key read
    // with an empty script would otherwise end the run as out of keys before the window closes.
    // With closeAt 300'000, a wait until 1'000'000 ends at 300'000.
    bool closesFirst = what != WaitFor::Poll && Now() < closeAt_ && closeAt_ < wakeAt;
    HeadlessHost::Wait(closesFirst ? WaitFor::Time : what, closesFirst ? closeAt_ : wakeAt);
  }

 private:
  Micros closeAt_;
};

// True only when all 8 by 16 pixels match the glyph in colour 15 on 0; bit 0x80 of a glyph row is
// its leftmost pixel.
bool CellShows(const Screen& screen, int column, int row, char ch) {
  const uint8_t* glyph = fonts::Glyph8x16(static_cast<uint8_t>(ch));
  for (int dy = 0; dy < 16; ++dy) {
    for (int dx = 0; dx < 8; ++dx) {
      uint8_t want = (glyph[dy] & (0x80 >> dx)) ? 15 : 0;
      if (screen.At(column * 8 + dx, row * 16 + dy) != want) return false;
    }
  }
  return true;
}

struct InterruptCase {
  const char* name;
  bool quit;                     // the window closes instead of Ctrl+Break
  Micros at;
  std::function<void()> waitIn;  // called again and again until the program ends
  bool echoes;                   // "^C" shows at the cursor
};

void PrintTo(const InterruptCase& c, std::ostream* out) { *out << c.name; }

class InterruptEndsTheProgram : public ::testing::TestWithParam<InterruptCase> {};

TEST_P(InterruptEndsTheProgram, With255) {
  const InterruptCase& c = GetParam();
  HeadlessHost::Options options;
  if (!c.quit) options.script = {{c.at, true, {}}};
  ClosedAt host(options, c.quit ? c.at : kForever);
  testing::Kept kept = testing::RunKeeping(host, [&] {
    // Away from the corner, so the echo must follow the cursor: '^' at column 3, 'C' at 4, then
    // the cursor at the start of row 8.
    ThePc().console.cursorColumn = 3;
    ThePc().console.cursorRow = 7;
    for (;;) c.waitIn();
  });
  EXPECT_EQ(kept.run.exitCode, 255);
  EXPECT_EQ(host.Now(), c.at);
  EXPECT_FALSE(host.RanOutOfKeys());
  if (c.echoes) {
    EXPECT_TRUE(CellShows(kept.screen, 3, 7, '^'));
    EXPECT_TRUE(CellShows(kept.screen, 4, 7, 'C'));
    EXPECT_EQ(kept.console.cursorColumn, 0);
    EXPECT_EQ(kept.console.cursorRow, 8);
  } else {
    EXPECT_TRUE(kept.screen == Screen());
    EXPECT_EQ(kept.console.cursorColumn, 3);
  }
}

// The looks fall at 0, 20, 40 ms and so on, so a break at 290 ms lands inside the delay from 280
// to 300 ms.
void PollForKey() {
  KeyPressed();
  Delay(20);
}

INSTANTIATE_TEST_SUITE_P(
    Calls, InterruptEndsTheProgram,
    ::testing::Values(
        InterruptCase{"BreakInReadKey", false, 300'000, [] { ReadKey(); }, true},
        InterruptCase{"BreakInWaitForEnter", false, 300'000, [] { WaitForEnter(); }, true},
        InterruptCase{"BreakInDelay", false, 300'000, [] { Delay(1000); }, false},
        InterruptCase{"BreakInPollingLoop", false, 290'000, PollForKey, false},
        // A poll sees only what has arrived by now, so this one comes at the start.
        InterruptCase{"BreakInKeyPressed", false, 0, [] { KeyPressed(); }, false},
        InterruptCase{"QuitInReadKey", true, 300'000, [] { ReadKey(); }, false},
        InterruptCase{"QuitInWaitForEnter", true, 300'000, [] { WaitForEnter(); }, false},
        InterruptCase{"QuitInDelay", true, 300'000, [] { Delay(1000); }, false},
        InterruptCase{"QuitInKeyPressed", true, 0, [] { KeyPressed(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// The script has no Enter, so the line is still being read when the break comes at 50 ms.
TEST(Interrupt, BreakInALineEchoesAfterIt) {
  HeadlessHost::Options options;
  options.script = testing::KeysAt(0, {{'a', 30}, {'b', 48}});
  options.script.push_back({50'000, true, {}});
  HeadlessHost host(options);
  testing::Kept kept = testing::RunKeeping(host, [] { WaitForEnter(); });
  EXPECT_EQ(kept.run.exitCode, 255);
  EXPECT_TRUE(CellShows(kept.screen, 0, 0, 'a'));
  EXPECT_TRUE(CellShows(kept.screen, 1, 0, 'b'));
  EXPECT_TRUE(CellShows(kept.screen, 2, 0, '^'));
  EXPECT_TRUE(CellShows(kept.screen, 3, 0, 'C'));
}

TEST(Interrupt, BreakInADelayStopsBeforeTheNextTone) {
  HeadlessHost::Options options;
  // 250 ms lies inside the first 400 ms delay, so neither NoSound nor the 440 Hz tone is reached.
  options.script = {{250'000, true, {}}};
  HeadlessHost host(options);
  ProgramRun run = RunProgram(host, [] {
    Sound(330);
    Delay(400);
    NoSound();
    Sound(440);
    Delay(400);
  });
  EXPECT_EQ(run.exitCode, 255);
  // The tone ends with the program.
  std::vector<ToneRecord> tones = run.speaker.Tones();
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_EQ(tones[0].hz, 330);
  EXPECT_EQ(tones[0].duration, 250'000);
}

}  // namespace
}  // namespace pc
