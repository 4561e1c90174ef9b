// A game recorded on a real clock replays exactly on the virtual one, and a
// key script played on a real clock shows what the virtual clock shows: the
// same pictures, the same random numbers (the intro's frames, the won
// screen's colour), the same end.
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <vector>

#include "game/main_program.h"
#include "platform/console.h"
#include "platform/headless/headless_host.h"
#include "platform/pc.h"
#include "platform/program.h"
#include "tests/game/harness.h"

namespace gametest {
namespace {

using pc::Interrupt;
using pc::ScriptEvent;

// Something a player does on the real clock.
struct Typing {
  Micros at;
  std::optional<KeyEvent> key;       // none: an interrupt
  Interrupt interrupt = Interrupt::None;
};

// A host like the window's: its clock runs on while the program works
// (every look at it costs some time), a wait wakes late, the display
// refreshes at 60 Hz, the time of day is the real one at the moment it is
// asked, and a player types at moments of that clock.
class RealClockHost : public pc::Host {
 public:
  RealClockHost(std::vector<Typing> typing, uint32_t seed) : typing_(std::move(typing)), seed_(seed) {}

  void Start() override { now_ = 0; next_ = 0; }
  void Shutdown() override {
    if (screen_) lastShown_ = *screen_;
  }
  bool OpenDisplay(const Screen& screen) override {
    screen_ = &screen;
    return true;
  }
  void CloseDisplay() override {
    if (screen_) closed.push_back(lastShown_ = *screen_);
    screen_ = nullptr;
  }
  bool Present(const Screen*) override { return true; }
  Micros RefreshInterval() const override { return 16'667; }
  Micros Now() override { return now_ += Jitter(20, 300); }
  pc::TimeOfDay TimeOfDayAt(Micros) override { return pc::TimeOfDayAfter({13, 14, 15, 16}, now_); }
  bool Pump(pc::Keyboard& keyboard) override {
    for (; next_ < typing_.size() && typing_[next_].at <= now_; ++next_) {
      const Typing& typed = typing_[next_];
      if (typed.key) keyboard.Press(*typed.key);
      if (typed.interrupt == Interrupt::Break) keyboard.Break();
      if (typed.interrupt == Interrupt::Quit) keyboard.Quit();
    }
    return false;
  }
  void Wait(pc::WaitFor, Micros wakeAt) override {
    Micros until = next_ < typing_.size() ? std::min(wakeAt, typing_[next_].at) : wakeAt;
    if (until == pc::kForever) throw ProgramExit{99};  // the player has nothing more to type
    now_ = std::max(now_, until) + Jitter(0, 1500);
  }
  void Play(const pc::SpeakerTimeline&) override {}

  const Screen& LastShown() const { return lastShown_; }
  std::vector<Screen> closed;  // what graphics left each time they closed

 private:
  Micros Jitter(Micros least, Micros most) {
    seed_ = seed_ * 1664525u + 1013904223u;
    return least + static_cast<Micros>(seed_ >> 8) % (most - least + 1);
  }

  std::vector<Typing> typing_;
  size_t next_ = 0;
  uint32_t seed_;
  Micros now_ = 0;
  const Screen* screen_ = nullptr;
  Screen lastShown_;
};

// The headless host, keeping what graphics left each time they closed.
class VirtualClockHost : public pc::HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  bool OpenDisplay(const Screen& screen) override {
    screen_ = &screen;
    return HeadlessHost::OpenDisplay(screen);
  }
  void CloseDisplay() override {
    closed.push_back(*screen_);
    HeadlessHost::CloseDisplay();
  }
  std::vector<Screen> closed;

 private:
  const Screen* screen_ = nullptr;
};

struct Ended {
  int exitCode = -1;
  Screen lastShown;
  std::vector<Screen> closed;  // the intro's last picture first
  uint32_t randomSeed = 0;  // where the random numbers stood at the end
  pc::KeyScript keys;       // when recorded
  bool ranOutOfKeys = false;
};

Ended Run(pc::Host& host, const pc::RunOptions& options) {
  Ended ended;
  auto keepSeed = [&] { ended.randomSeed = pc::ThePc().randomSeed; };
  pc::ProgramRun run = pc::RunProgram(
      host,
      [&] {
        try {
          MainProgram();
        } catch (const ProgramExit&) {
          keepSeed();
          throw;
        }
        keepSeed();
      },
      options);
  ended.exitCode = run.exitCode;
  ended.keys = run.keys;
  ended.ranOutOfKeys = run.ranOutOfKeys;
  return ended;
}

Ended OnRealClock(std::vector<Typing> typing, const pc::RunOptions& options, uint32_t seed = 7) {
  RealClockHost host(std::move(typing), seed);
  Ended ended = Run(host, options);
  ended.lastShown = host.LastShown();
  ended.closed = host.closed;
  return ended;
}

Ended OnVirtualClock(const pc::KeyScript& script) {
  pc::HeadlessHost::Options options;
  options.script = script.events;
  options.clockStart = script.clock.value_or(pc::TimeOfDay{});
  VirtualClockHost host(std::move(options));
  Ended ended = Run(host, {});
  ended.lastShown = host.LastShown();
  ended.closed = host.closed;
  ended.ranOutOfKeys = host.RanOutOfKeys();
  return ended;
}

// The won route as a player types it: the intro's key after `introMs`, the
// turns in bursts while the tune plays and after, the end screen's Enter
// late; `extra` goes in among them.
std::vector<Typing> WonRoute(Micros introMs, std::vector<Typing> extra = {}) {
  std::vector<KeyEvent> keys = LoadRoute("won");
  std::vector<Typing> typing;
  Micros at = introMs * kMs;
  for (size_t i = 0; i < keys.size(); ++i) {
    typing.push_back({at, keys[i]});
    at += i == 0 ? 1700 * kMs : i % 7 == 0 ? 900 * kMs : 61 * kMs;
  }
  typing.insert(typing.end(), extra.begin(), extra.end());
  std::stable_sort(typing.begin(), typing.end(), [](const Typing& a, const Typing& b) { return a.at < b.at; });
  return typing;
}

pc::RunOptions Recording() {
  pc::RunOptions options;
  options.recordKeys = true;
  return options;
}

void ExpectSameGame(const Ended& window, const Ended& replay) {
  EXPECT_EQ(replay.exitCode, window.exitCode);
  EXPECT_EQ(replay.randomSeed, window.randomSeed);
  EXPECT_TRUE(replay.lastShown == window.lastShown) << "the last pictures differ";
  EXPECT_TRUE(replay.closed == window.closed) << "the intro's last pictures differ";
}

TEST(KeyTape, AGameRecordedOnARealClockReplaysExactlyOnTheVirtualOne) {
  // Intro keys at many moments: where a real clock's frames have drifted
  // well away from the virtual clock's 20 ms ones, and some that the window
  // sees only as the intro looks for a key, after a delay.
  for (Micros introMs = 1; introMs < 6000; introMs += 97) {
    SCOPED_TRACE(introMs);
    Ended window = OnRealClock(WonRoute(introMs), Recording(), static_cast<uint32_t>(introMs));
    ASSERT_EQ(window.exitCode, 0);
    ASSERT_TRUE(window.keys.clock.has_value());
    EXPECT_EQ(window.keys.events.size(), LoadRoute("won").size());
    ExpectSameGame(window, OnVirtualClock(window.keys));
  }
}

TEST(KeyTape, ARecordedBreakOrQuitEndsTheReplayAtTheSamePoint) {
  struct Case {
    const char* where;
    Typing interrupt;
  };
  const Case cases[] = {
      {"intro, Ctrl+Break", {1234 * kMs, std::nullopt, Interrupt::Break}},
      {"intro, close button", {987 * kMs, std::nullopt, Interrupt::Quit}},
      {"tune", {2300 * kMs, std::nullopt, Interrupt::Break}},
      {"turn read", {9000 * kMs, std::nullopt, Interrupt::Break}},
      {"with a key in the same moment", {500 * kMs, KeyEvent{'x', 45}, Interrupt::Break}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    Ended window = OnRealClock(WonRoute(500, {c.interrupt}), Recording());
    ASSERT_EQ(window.exitCode, 255);
    ASSERT_FALSE(window.keys.events.empty());
    EXPECT_TRUE(window.keys.events.back().isBreak);
    Ended replay = OnVirtualClock(window.keys);
    EXPECT_EQ(replay.exitCode, 255);
    EXPECT_EQ(replay.randomSeed, window.randomSeed);
    // A quit shows no "^C" in the window; the script's break does, in a key read.
    if (c.interrupt.interrupt == Interrupt::Break) {
      EXPECT_TRUE(replay.lastShown == window.lastShown) << "the last pictures differ";
    }
  }
}

// The won route as a script: the intro's Enter at `introMs`, then the keys
// one after another.
pc::KeyScript WonScript(Micros introMs) {
  pc::KeyScript script;
  script.clock = pc::TimeOfDay{21, 7, 9, 41};
  Micros at = introMs * kMs;
  for (KeyEvent key : LoadRoute("won")) {
    script.events.push_back({at, false, key});
    at += 250 * kMs;
  }
  return script;
}

TEST(KeyTape, AScriptPlayedOnARealClockShowsWhatTheVirtualClockShows) {
  for (Micros introMs : {0, 20, 1990, 2500, 7003}) {
    SCOPED_TRACE(introMs);
    pc::KeyScript script = WonScript(introMs);
    pc::RunOptions playing;
    playing.playKeys = &script;
    ExpectSameGame(OnVirtualClock(script), OnRealClock({}, playing, static_cast<uint32_t>(introMs)));
  }
}

TEST(KeyTape, APlayedScriptIgnoresTypedKeysButNotABreak) {
  pc::KeyScript script = WonScript(2500);
  pc::RunOptions playing;
  playing.playKeys = &script;
  std::vector<Typing> keys = {{100 * kMs, KeyEvent{'a', 30}}, {4000 * kMs, pc::keys::Left},
                              {8000 * kMs, pc::keys::Enter}};
  ExpectSameGame(OnVirtualClock(script), OnRealClock(keys, playing));

  keys.push_back({9000 * kMs, std::nullopt, Interrupt::Break});
  EXPECT_EQ(OnRealClock(keys, playing).exitCode, 255);
}

TEST(KeyTape, APlayedScriptThatStopsEarlyEndsAsOnTheVirtualClock) {
  pc::KeyScript script = WonScript(1500);
  script.events.resize(5);
  pc::RunOptions playing;
  playing.playKeys = &script;
  Ended window = OnRealClock({}, playing);
  EXPECT_EQ(window.exitCode, pc::kOutOfKeysExitCode);
  EXPECT_TRUE(window.ranOutOfKeys);
  ExpectSameGame(OnVirtualClock(script), window);
}

}  // namespace
}  // namespace gametest
