// Two programs on two PCs in two threads at once: each sees and sounds
// exactly as it does alone, so nothing of one PC leaks into the other.
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <latch>
#include <string>
#include <thread>
#include <vector>

#include "apps/headless/sound_log.h"
#include "game/main_program.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/pc_keys.h"
#include "platform/program.h"
#include "tests/game/harness.h"

namespace gametest {
namespace {

// What a player of one run saw and heard: the pictures of every wait for
// input and of the shot times, the last picture, and the tone log.
struct Seen {
  int exitCode = -1;
  std::vector<Screen> pictures;
  Screen lastShown;
  std::string toneLog;
};

Seen Play(const std::function<void()>& program, std::vector<pc::ScriptEvent> script,
          pc::TimeOfDay clockStart = {21, 43, 5, 17}) {
  Seen seen;
  pc::HeadlessHost::Options options;
  options.script = std::move(script);
  options.clockStart = clockStart;
  options.shotTimes = {250 * kMs, kSecond, 2500 * kMs, 4 * kSecond};
  options.onIdle = [&](const Screen& screen) { seen.pictures.push_back(screen); };
  options.onShotAt = [&](Micros, const Screen& screen) { seen.pictures.push_back(screen); };
  pc::HeadlessHost host(std::move(options));
  pc::ProgramRun run = pc::RunProgram(host, program);
  seen.exitCode = run.exitCode;
  seen.lastShown = host.LastShown();
  for (const pc::ToneRecord& tone : run.speaker.Tones()) seen.toneLog += cli::SoundLogLine(tone);
  return seen;
}

void ExpectSame(const Seen& seen, const Seen& alone) {
  EXPECT_EQ(seen.exitCode, alone.exitCode);
  EXPECT_EQ(seen.toneLog, alone.toneLog);
  ASSERT_EQ(seen.pictures.size(), alone.pictures.size());
  for (size_t i = 0; i < seen.pictures.size(); ++i) {
    EXPECT_TRUE(seen.pictures[i] == alone.pictures[i]) << "picture " << i;
  }
  EXPECT_TRUE(seen.lastShown == alone.lastShown);
}

Seen PlayTheGame() { return Play(MainProgram, Spaced(LoadRoute("won"))); }

// Another game: a route that ends otherwise, begun at another time of day.
Seen PlayAnotherGame() {
  return Play(MainProgram, Spaced(LoadRoute("eaten-by-dog-step")), {6, 30, 0, 0});
}

// A program unlike the game that, like the game, leaves its marks on every
// part of the PC: the graphics settings and status, the console's cursor and
// previous line, text mode, the owed scan code, the speaker, the random seed
// and the clock.
void Beside() {
  Randomize();
  int16_t driver = Detect;
  int16_t mode = 0;
  InitGraph(driver, mode, "");
  for (int16_t round = 0; round < 24; ++round) {
    const auto ink = static_cast<uint16_t>(1 + Random(15));
    SetColor(ink);
    FillPatternType pattern;
    for (uint8_t& row : pattern) row = static_cast<uint8_t>(Random(256));
    SetFillPattern(pattern, Random(17));  // 16 is refused
    PutPixel(round, 0, static_cast<uint16_t>(-GraphResult()));
    SetTextStyle(Random(5), Random(2), Random(5));  // font 1 is not built in
    PutPixel(round, 1, static_cast<uint16_t>(-GraphResult()));
    const auto x = static_cast<int16_t>(60 + Random(520));
    const auto y = static_cast<int16_t>(60 + Random(360));
    Circle(x, y, 10 + Random(30));
    FloodFill(x, y, ink);
    Sector(x, y, 0, static_cast<int16_t>(Random(360)), 40, 25);
    OutTextXY(x, y, "Zwei");
    Sound(100 + Random(900));
    Delay(5 + Random(30));
    NoSound();
    switch (round % 4) {
      case 0: WaitForEnter(); break;
      case 1: PutPixel(round, 2, static_cast<uint8_t>(ReadKey())); break;
      case 2:
        while (!KeyPressed()) Delay(3);
        PutPixel(round, 3, static_cast<uint8_t>(ReadKey()));
        break;
      default:
        CloseGraph();
        Delay(20);
        InitGraph(driver, mode, "");
        break;
    }
  }
}

// Per four rounds: a line (the previous line copied on by Ctrl-F), an arrow
// whose scan code the next read takes, and nothing for text mode.
std::vector<pc::ScriptEvent> BesideScript() {
  std::vector<KeyEvent> keys;
  for (int i = 0; i < 6; ++i) {
    const KeyEvent letter{static_cast<uint8_t>('a' + i), 30};
    keys.insert(keys.end(), {letter, pc::keys::Ctrl('F'), pc::keys::Enter});
    keys.push_back(pc::keys::Right);
  }
  return Spaced(keys, 30 * kMs, 40 * kMs);
}

Seen PlayBeside() { return Play(Beside, BesideScript()); }
// The same program at another time of day: other numbers, other pictures and tones.
Seen PlayBesideLater() { return Play(Beside, BesideScript(), {8, 0, 0, 0}); }

// Plays `first` a few times in one thread and `second` in another for as long,
// both starting together so that their runs overlap from start to end; every
// run must see and sound as the same program alone.
void ExpectEachAsAlone(const std::function<Seen()>& first, const std::function<Seen()>& second) {
  const Seen firstAlone = first();
  const Seen secondAlone = second();
  ASSERT_EQ(firstAlone.exitCode, 0);
  ASSERT_EQ(secondAlone.exitCode, 0);
  ASSERT_FALSE(firstAlone.toneLog.empty());
  ASSERT_FALSE(secondAlone.toneLog.empty());

  std::vector<Seen> firsts(4);
  std::vector<Seen> seconds;
  std::atomic<bool> firstsOver = false;
  std::latch start(2);
  std::thread firstThread([&] {
    start.arrive_and_wait();
    for (Seen& seen : firsts) seen = first();
    firstsOver = true;
  });
  std::thread secondThread([&] {
    start.arrive_and_wait();
    while (!firstsOver) seconds.push_back(second());
  });
  firstThread.join();
  secondThread.join();
  for (size_t run = 0; run < firsts.size(); ++run) {
    SCOPED_TRACE("first, run " + std::to_string(run));
    ExpectSame(firsts[run], firstAlone);
  }
  for (size_t run = 0; run < seconds.size(); ++run) {
    SCOPED_TRACE("second, run " + std::to_string(run));
    ExpectSame(seconds[run], secondAlone);
  }
}

// The game's own state is one per thread, so two games can be played at once.
TEST(TwoPcs, TwoGamesPlayAsAlone) { ExpectEachAsAlone(PlayTheGame, PlayAnotherGame); }

TEST(TwoPcs, TheGameBesideAnotherProgramPlaysAsAlone) {
  ExpectEachAsAlone(PlayTheGame, PlayBeside);
}

// Both use every part of the PC all the time: whatever they shared would show.
TEST(TwoPcs, TwoProgramsBusyOnEveryServiceRunAsAlone) {
  ExpectEachAsAlone(PlayBeside, PlayBesideLater);
}

}  // namespace
}  // namespace gametest
