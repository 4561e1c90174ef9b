// Plays whole games and single pictures on the headless PC and records what
// a player would see and hear.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/game_state.h"
#include "platform/headless/headless_host.h"
#include "platform/pc_keys.h"

namespace gametest {

using pc::KeyEvent;
using pc::Micros;
using pc::Screen;

inline constexpr Micros kMs = 1000;
inline constexpr Micros kSecond = 1000 * kMs;

// The program waited for input and nothing was queued: what the screen
// showed and the game's state at that moment.
struct Idle {
  Micros at;
  Screen screen;
  GameState state;
};

struct Recording {
  int exitCode = -1;
  bool ranOutOfKeys = false;
  std::vector<pc::ToneRecord> tones;
  std::vector<Idle> idles;
  std::vector<Screen> shots;  // one per shot time, in order
  Screen lastShown;

  // Tones of this frequency, in order.
  std::vector<pc::ToneRecord> TonesOf(uint16_t hz) const;
};

struct RunOptions {
  pc::TimeOfDay clockStart{};
  std::vector<Micros> shotTimes;
  bool hasDisplay = true;
};

// Keys that arrive one by one: the first at `first`, then one every `gap`.
// The gap is longer than any turn or screen takes, so the program waits for
// each key and every wait is one Idle.
std::vector<pc::ScriptEvent> Spaced(const std::vector<KeyEvent>& keys, Micros first = 5 * kSecond,
                                    Micros gap = 5 * kSecond);

// Runs a program on the headless PC.
Recording RunOn(const std::function<void()>& program, std::vector<pc::ScriptEvent> script,
                const RunOptions& options = {});
// Runs the game's main program on the headless PC.
Recording PlayGame(std::vector<pc::ScriptEvent> script, const RunOptions& options = {});
Recording PlayGame(const std::vector<KeyEvent>& keys, const RunOptions& options = {});

// Opens graphics, runs `draw`, and returns the screen as the program left it.
Screen Picture(const std::function<void()>& draw);

// A route from tests/data/routes (the name without ".keys"): key names
// separated by white space.
std::vector<KeyEvent> LoadRoute(const std::string& name);
// A key by the name the route files use.
KeyEvent KeyNamed(const std::string& name);

// The keys typed after the intro has ended the title wait: Enter, the turns, Enter.
std::vector<KeyEvent> Game(const std::vector<KeyEvent>& turns, int endScreens = 1);
std::vector<KeyEvent> Repeat(KeyEvent key, int count);

// Pixels of one colour within the box from (x1, y1) to (x2, y2), inclusive.
int CountColor(const Screen& screen, uint8_t color, int x1 = 0, int y1 = 0, int x2 = pc::kScreenWidth - 1,
               int y2 = pc::kScreenHeight - 1);
// Pixels that are not black, on the whole screen or within a box.
int CountLit(const Screen& screen);
int CountLitIn(const Screen& screen, int x1, int y1, int x2, int y2);

}  // namespace gametest
