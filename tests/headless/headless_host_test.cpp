/*
 * Runs small programs on a headless host with scripted keys and checks exact results: clock times,
 * shots, idle calls, tones and exit codes. Time here is simulated, in microseconds; it moves on
 * when a program delays or waits for a key, which is why the numbers can be exact. A test fills in
 * the options, makes the host from them, runs a lambda as the program and checks the host or the
 * returned run afterwards. Inside the lambda, ThePc() is the running PC; what a test needs from it
 * is carried out in captured variables, as that PC does not outlive the run.
 */
#include <gtest/gtest.h>

#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/console.h"
#include "platform/pc_keys.h"
#include "tests/headless/program_runner.h"

namespace pc {
namespace {

using testing::RunHeadless;

// Marks one pixel, as a drawing call would.
void Mark(int x, uint8_t color) { ThePc().screen.Set(x, 0, color); }

TEST(HeadlessHost, ClockFollowsDelaysAndKeys) {
  HeadlessHost::Options options;
  // The key comes at 2 s, long after the delay has ended at 250 ms, so ReadKey has to wait and
  // takes the clock straight to the key's time.
  options.script = {{2'000'000, false, {'a', 30}}};
  HeadlessHost host(options);
  std::vector<Micros> times;
  EXPECT_EQ(RunHeadless(host,
                        [&] {
                          Delay(250);
                          times.push_back(ThePc().host.Now());
                          ReadKey();
                          times.push_back(ThePc().host.Now());
                          times.push_back(ThePc().clock.Now());
                        }),
            0);
  EXPECT_EQ(times, (std::vector<Micros>{250'000, 2'000'000, 2'000'000}));
}

TEST(HeadlessHost, ShotsShowTheScreenAsTheProgramLeftIt) {
  HeadlessHost::Options options;
  options.script = {{1'000'000, false, keys::Enter}};
  // A shot shows what was drawn before time moved past it. The one at 0 already has the first
  // mark, made before any delay; 50'000 falls within the 100 ms delay, before the second mark;
  // 150'000 and 999'999 fall within the wait for Enter at 1 s.
  options.shotTimes = {0, 50'000, 150'000, 999'999, 5'000'000};
  std::vector<std::pair<Micros, std::vector<int>>> shots;
  options.onShotAt = [&](Micros at, const Screen& screen) {
    shots.push_back({at, {screen.At(0, 0), screen.At(1, 0)}});
  };
  HeadlessHost host(options);
  EXPECT_EQ(RunHeadless(host,
                        [] {
                          ThePc().host.OpenDisplay(ThePc().screen);
                          Mark(0, 1);
                          Delay(100);
                          Mark(1, 2);
                          ReadKey();
                        }),
            0);
  using Shot = std::pair<Micros, std::vector<int>>;
  EXPECT_EQ(shots, (std::vector<Shot>{{0, {1, 0}}, {50'000, {1, 0}}, {150'000, {1, 2}},
                                      {999'999, {1, 2}}}));  // the program ended before 5 s
}

TEST(HeadlessHost, IdleIsCalledWhenTheProgramWaitsForInputAndNoneIsQueued) {
  HeadlessHost::Options options;
  // With no step given, both keys arrive at 100 ms, so the first ReadKey leaves "b" queued for the
  // second.
  options.script = testing::KeysAt(100'000, {{'a', 30}, {'b', 48}});
  // Enter comes 100 ms after the letters, so the queue is empty when WaitForEnter begins and the
  // host reports idle again.
  options.script.push_back({200'000, false, keys::Enter});
  std::vector<int> idleMarks;
  options.onIdle = [&](const Screen& screen) { idleMarks.push_back(screen.At(0, 0)); };
  HeadlessHost host(options);
  EXPECT_EQ(RunHeadless(host,
                        [] {
                          ThePc().host.OpenDisplay(ThePc().screen);
                          Mark(0, 5);
                          ReadKey();  // waits: idle
                          Mark(0, 6);
                          ReadKey();  // "b" came with "a": no idle
                          Mark(0, 7);
                          WaitForEnter();  // waits: idle
                        }),
            0);
  EXPECT_EQ(idleMarks, (std::vector<int>{5, 7}));
}

TEST(HeadlessHost, ScriptRunningOutEndsTheRun) {
  struct Case {
    const char* name;
    void (*program)();
  };
  // None of these loops ends by itself, so a run returns only because the host stops it once the
  // script has no key left to give. The three ask for input in different ways: by key, by line and
  // by polling between delays.
  const Case cases[] = {
      {"ReadKey", [] { for (;;) ReadKey(); }},
      {"WaitForEnter", [] { for (;;) WaitForEnter(); }},
      {"PollingLoop",
       [] {
         for (;;) {
           while (!KeyPressed()) Delay(20);
           ReadKey();
         }
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HeadlessHost::Options options;
    options.script = testing::KeysAt(1'000'000, {keys::Enter, {'x', 45}});
    int idles = 0;
    options.onIdle = [&](const Screen&) { ++idles; };
    HeadlessHost host(options);
    EXPECT_EQ(RunHeadless(host, [&] { c.program(); }), HeadlessHost::kOutOfKeysExitCode);
    EXPECT_TRUE(host.RanOutOfKeys());
    // A lower bound, not an exact time: the polling loop moves the clock in 20 ms steps and may
    // pass the last key's time before it is stopped.
    EXPECT_GE(host.Now(), 1'000'000);
    EXPECT_GE(idles, 1);  // the last picture is offered before the end
  }
}

TEST(HeadlessHost, ProgramThatNeedsNoMoreKeysEndsNormally) {
  // The script is empty, but that alone does not end a run with the out-of-keys code; the program
  // would have to ask for a key.
  HeadlessHost host(HeadlessHost::Options{});
  EXPECT_EQ(RunHeadless(host, [] { Delay(500); }), 0);
  EXPECT_FALSE(host.RanOutOfKeys());
}

TEST(HeadlessHost, BreakStopsTheClockAndTheScript) {
  HeadlessHost::Options options;
  // The second field marks a break. Break and "b" share the time 300'000, so their order in the
  // script decides: the break comes first and "b" is never delivered.
  options.script = {{100'000, false, {'a', 30}}, {300'000, true, {}}, {300'000, false, {'b', 48}}};
  HeadlessHost host(options);
  // The body never returns from its delay, which is cut off at 300 ms instead of 2 s. RunKeeping
  // still copies the keyboard, as it does so on ProgramExit too, before the PC is gone.
  testing::Kept kept = testing::RunKeeping(host, [] { Delay(2000); });
  EXPECT_EQ(kept.run.exitCode, 255);
  EXPECT_EQ(host.Now(), 300'000);
  EXPECT_EQ(kept.keyboard.Queued(), 1u);  // "a" only
}

TEST(HeadlessHost, DisplayShowsGraphicsAndKeepsTheirLastPicture) {
  HeadlessHost::Options options;
  // Falls in the second delay, from 100 to 200 ms, when the display is already closed.
  options.shotTimes = {150'000};
  Screen shot;
  options.onShotAt = [&](Micros, const Screen& screen) { shot = screen; };
  HeadlessHost host(options);
  std::vector<int> shown;
  EXPECT_EQ(RunHeadless(host,
                        [&] {
                          EXPECT_TRUE(ThePc().host.OpenDisplay(ThePc().screen));
                          Mark(0, 9);
                          Delay(100);
                          Mark(1, 10);  // drawn, then graphics closed: still its picture
                          // No time passes between the last mark and this call, so closing must
                          // itself take the picture; otherwise pixel 1 would be missing from
                          // LastShown.
                          ThePc().host.CloseDisplay();
                          Mark(2, 11);  // text mode: never shown
                          Delay(100);
                        }),
            0);
  EXPECT_EQ(host.LastShown().At(0, 0), 9);
  EXPECT_EQ(host.LastShown().At(1, 0), 10);
  EXPECT_EQ(host.LastShown().At(2, 0), 0);
  EXPECT_TRUE(shot == Screen());  // the shot in text mode is black
}

// The program neither delays nor closes the display after drawing, so the picture has to be taken
// when the run ends.
TEST(HeadlessHost, ProgramEndingInGraphicsLeavesItsPicture) {
  HeadlessHost host(HeadlessHost::Options{});
  RunHeadless(host, [] {
    ThePc().host.OpenDisplay(ThePc().screen);
    Mark(3, 12);
  });
  EXPECT_EQ(host.LastShown().At(3, 0), 12);
}

TEST(HeadlessHost, WithoutDisplayNothingIsShown) {
  HeadlessHost::Options options;
  options.hasDisplay = false;
  HeadlessHost host(options);
  // Starts as true so that the false expected below can only come from OpenDisplay.
  bool opened = true;
  RunHeadless(host, [&] {
    opened = ThePc().host.OpenDisplay(ThePc().screen);
    Mark(0, 4);
    Delay(10);
  });
  EXPECT_FALSE(opened);
  EXPECT_TRUE(host.LastShown() == Screen());
}

TEST(HeadlessHost, TimeOfDayRunsWithTheClockAndWrapsAtMidnight) {
  HeadlessHost::Options options;
  // Ten milliseconds to a hundredth, and 1.5 s before midnight.
  options.clockStart = {23, 59, 58, 50};
  HeadlessHost host(options);
  std::vector<std::vector<int>> times;
  RunHeadless(host, [&] {
    // The delays add up. After 1009 ms the time is 23:59:59.509, shown as 50 hundredths since the
    // rest is cut off; 490 more give 59.999, shown as 99, not rounded up into the next day. One
    // more millisecond makes exactly midnight.
    for (uint16_t ms : {0, 1009, 490, 1, 60000}) {
      Delay(ms);
      TimeOfDay t = ThePc().host.TimeOfDayAt(ThePc().clock.Now());
      times.push_back({t.hour, t.minute, t.second, t.hundredths});
    }
  });
  EXPECT_EQ(times, (std::vector<std::vector<int>>{{23, 59, 58, 50},
                                                  {23, 59, 59, 50},
                                                  {23, 59, 59, 99},
                                                  {0, 0, 0, 0},
                                                  {0, 1, 0, 0}}));
}

TEST(HeadlessHost, SpeakerRecordsOnlyTonesThatSounded) {
  HeadlessHost host(HeadlessHost::Options{});
  std::vector<ToneRecord> tones = RunProgram(host, [] {
                                    Sound(440);
                                    NoSound();  // no time passed: nothing sounded
                                    Sound(500);
                                    Delay(30);
                                  }).speaker.Tones();
  ASSERT_EQ(tones.size(), 1u);
  EXPECT_EQ(tones[0].hz, 500);
  // Nothing switches this tone off, yet it is recorded: it lasts until the program ends.
  EXPECT_EQ(tones[0].duration, 30'000);
}

TEST(HeadlessHost, EveryRunStartsAfresh) {
  HeadlessHost::Options options;
  options.script = {{40'000, false, {'a', 30}}};
  HeadlessHost host(options);
  auto program = [] {
    Sound(300);
    ReadKey();
    NoSound();
  };
  // The same host is used twice. Were the clock or the script not set back, the second run would
  // not find its key at 40 ms, and its time and tone length would differ from the first.
  for (int run = 0; run < 2; ++run) {
    SCOPED_TRACE(run);
    ProgramRun ran = RunProgram(host, program);
    EXPECT_EQ(ran.exitCode, 0);
    EXPECT_EQ(host.Now(), 40'000);
    ASSERT_EQ(ran.speaker.Tones().size(), 1u);
    EXPECT_EQ(ran.speaker.Tones()[0].duration, 40'000);
  }
}

// A run inside a run (a replay beside the game) has a PC of its own; the
// outer program finds its own PC as it left it.
TEST(RunProgram, RunInsideARunHasItsOwnPc) {
  // Two hosts, so two clocks: the inner run's 5 ms do not count in the outer program's time.
  HeadlessHost outer(HeadlessHost::Options{});
  HeadlessHost inner(HeadlessHost::Options{});
  const Pc* outerPc = nullptr;
  const Pc* innerPc = nullptr;
  ProgramRun innerRun;
  ProgramRun outerRun = RunProgram(outer, [&] {
    outerPc = &ThePc();
    Sound(300);
    Delay(10);
    // ExitProgram(3) must end the inner run only. The outer body goes on after this call, with its
    // own PC current again and its 300 Hz tone still on.
    innerRun = RunProgram(inner, [&] {
      innerPc = &ThePc();
      Sound(500);
      Delay(5);
      ExitProgram(3);
    });
    EXPECT_EQ(&ThePc(), outerPc);
    // Brings the outer tone to 10 + 10 = 20 ms, the 20'000 checked below.
    Delay(10);
    NoSound();
  });
  // Both PCs are gone by now, so the pointers are only compared. The outer PC still existed while
  // the inner one ran, so two PCs cannot have had the same address.
  EXPECT_NE(innerPc, outerPc);
  EXPECT_EQ(innerRun.exitCode, 3);
  EXPECT_EQ(outerRun.exitCode, 0);
  // One tone each: the inner one alone, the outer one sounding on through the inner run.
  for (auto [run, hz, duration] :
       {std::tuple{&innerRun, 500, 5'000}, std::tuple{&outerRun, 300, 20'000}}) {
    std::vector<ToneRecord> tones = run->speaker.Tones();
    ASSERT_EQ(tones.size(), 1u);
    EXPECT_EQ(tones[0].hz, hz);
    EXPECT_EQ(tones[0].duration, duration);
  }
}

}  // namespace
}  // namespace pc
