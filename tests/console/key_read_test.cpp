/*
 * Feeds scripted keys to a headless host and checks what ReadKey and KeyPressed make of them: the
 * codes a key gives, when a read has to wait, and what the key queue keeps. A key without a
 * character is read in two steps, 0 and then its scan code, and several tests look at the moment
 * between them. The queue tests compare what ReadAll collects from a Burst with the bytes Expected
 * builds by the same formula.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/console.h"
#include "platform/pc_keys.h"
#include "tests/headless/program_runner.h"

namespace pc {
namespace {

using testing::RunHeadless;

struct KeyCase {
  const char* name;
  KeyEvent key;
  std::vector<int> codes;  // what successive ReadKey calls return
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << c.name; }

class ReadKeyCodes : public ::testing::TestWithParam<KeyCase> {};

TEST_P(ReadKeyCodes, GivesCharacterOrZeroThenScanCode) {
  const KeyCase& c = GetParam();
  HeadlessHost::Options options;
  options.script = {{0, false, c.key}};
  HeadlessHost host(options);
  std::vector<int> codes;
  int exitCode = RunHeadless(host, [&] {
    // Reads just as often as the case has codes: one read more would wait with the script empty
    // and end the run with another exit code than 0.
    for (size_t i = 0; i < c.codes.size(); ++i) {
      // Where char is signed, 0x81 would come out as -127 without the cast and not match the
      // case's code.
      codes.push_back(static_cast<uint8_t>(ReadKey()));
    }
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(codes, c.codes);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, ReadKeyCodes,
    ::testing::Values(KeyCase{"Letter", {'H', 35}, {'H'}}, KeyCase{"Enter", keys::Enter, {13}},
                      KeyCase{"Esc", keys::Esc, {27}},
                      KeyCase{"HighCharacter", {0x81, 26}, {0x81}},
                      KeyCase{"Up", keys::Up, {0, 72}}, KeyCase{"Left", keys::Left, {0, 75}},
                      KeyCase{"Right", keys::Right, {0, 77}},
                      KeyCase{"Down", keys::Down, {0, 80}}, KeyCase{"F1", keys::F(1), {0, 59}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadKey, ScanCodeComesWithoutWaiting) {
  HeadlessHost::Options options;
  // The key comes 1 ms after the start, so the first read has to wait and onIdle counts it.
  options.script = {{1000, false, keys::Up}};
  int idles = 0;
  options.onIdle = [&](const Screen&) { ++idles; };
  HeadlessHost host(options);
  // Starts at 1 so that the 0 expected below can only come from ReadKey.
  char first = 1, second = 0;
  // The script has nothing after the arrow: a wait for the scan code would end the run.
  int exitCode = RunHeadless(host, [&] {
    first = ReadKey();
    second = ReadKey();
  });
  EXPECT_EQ(exitCode, 0);
  EXPECT_EQ(first, 0);
  EXPECT_EQ(second, 72);
  EXPECT_EQ(idles, 1);  // only the first read waited
}

TEST(KeyPressed, LooksWithoutTakingTheKey) {
  HeadlessHost::Options options;
  options.script = {{100'000, false, {'x', 45}}};
  HeadlessHost host(options);
  int polls = 0;
  bool stillThere = false;
  char key = 0;
  int exitCode = RunHeadless(host, [&] {
    while (!KeyPressed()) {
      ++polls;
      Delay(20);
    }
    stillThere = KeyPressed();
    key = ReadKey();
  });
  EXPECT_EQ(exitCode, 0);
  // The looks at 0, 20, 40, 60 and 80 ms find nothing; the sixth, at 100 ms, ends the loop
  // uncounted.
  EXPECT_EQ(polls, 5);  // the key arrives at 100 ms, seen after the fifth delay
  EXPECT_TRUE(stillThere);
  EXPECT_EQ(key, 'x');
}

TEST(KeyPressed, CountsAWaitingScanCode) {
  HeadlessHost::Options options;
  options.script = {{0, false, keys::Down}};
  HeadlessHost host(options);
  // The first two start false and the last true, each the opposite of what a look at that point
  // would give.
  bool before = false, between = false, after = true;
  RunHeadless(host, [&] {
    before = KeyPressed();
    ReadKey();
    between = KeyPressed();
    ReadKey();
    after = KeyPressed();  // nothing left: the poll ends the run
  });
  EXPECT_TRUE(before);
  EXPECT_TRUE(between);
  EXPECT_TRUE(after);  // never assigned
  EXPECT_TRUE(host.RanOutOfKeys());
}

// Key i of a burst has the character 1 + i % 255, so a lost or swapped key shows.
std::vector<ScriptEvent> Burst(int count, Micros step) {
  std::vector<ScriptEvent> script;
  for (int i = 0; i < count; ++i) {
    // Characters run from 1 to 255 and start again at 1 (i = 255), so none is the 0 that announces
    // a scan code.
    script.push_back({i * step, false, {static_cast<uint8_t>(1 + i % 255), 30}});
  }
  return script;
}

// Reads keys until the script runs out.
std::vector<uint8_t> ReadAll(HeadlessHost& host) {
  std::vector<uint8_t> read;
  // The endless loop stops when the host ends the run for lack of keys; the bytes read until then
  // stay in the vector outside it.
  int exitCode = RunHeadless(host, [&] {
    for (;;) read.push_back(static_cast<uint8_t>(ReadKey()));
  });
  EXPECT_EQ(exitCode, HeadlessHost::kOutOfKeysExitCode);
  return read;
}

std::vector<uint8_t> Expected(int count) {
  std::vector<uint8_t> keys;
  for (int i = 0; i < count; ++i) keys.push_back(static_cast<uint8_t>(1 + i % 255));
  return keys;
}

TEST(KeyQueue, BurstReadAsItComesLosesNothing) {
  HeadlessHost::Options options;
  // One key each microsecond, read as they come, so the queue is emptied while it fills.
  options.script = Burst(10'000, 1);
  HeadlessHost host(options);
  EXPECT_EQ(ReadAll(host), Expected(10'000));
}

TEST(KeyQueue, BurstAtOnceKeepsTheFirstKeysInOrder) {
  HeadlessHost::Options options;
  options.script = Burst(10'000, 0);  // all typed while the program was busy
  HeadlessHost host(options);
  // When the queue is full the later keys are dropped, so what remains is the first kCapacity of
  // the burst.
  EXPECT_EQ(ReadAll(host), Expected(static_cast<int>(Keyboard::kCapacity)));
}

TEST(KeyQueue, KeysTypedDuringADelayWaitInOrder) {
  HeadlessHost::Options options;
  options.script = testing::KeysAt(10'000, {{'a', 30}, keys::Up, {'b', 48}}, 10'000);
  HeadlessHost host(options);
  std::vector<int> codes;
  RunHeadless(host, [&] {
    Delay(1000);
    // Four reads for three keys, as the arrow takes two: 0 and 72.
    for (int i = 0; i < 4; ++i) codes.push_back(ReadKey());
  });
  EXPECT_EQ(codes, (std::vector<int>{'a', 0, 72, 'b'}));
}

}  // namespace
}  // namespace pc
