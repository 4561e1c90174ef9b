// Runs a test's program body on a headless host, the way the game runs.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/console.h"
#include "platform/headless/headless_host.h"
#include "platform/line_input.h"
#include "platform/pc.h"
#include "platform/program.h"

namespace pc::testing {

// What a test's program left on its PC, kept for the checks after the run:
// the PC itself is gone by then.
struct Kept {
  ProgramRun run;
  Screen screen;
  ConsoleText console;
  Keyboard keyboard;
};

// Runs `body` as the program and keeps its PC's screen, console and keyboard
// as it left them, also when it ended through ExitProgram.
inline Kept RunKeeping(Host& host, const std::function<void()>& body) {
  Kept kept;
  auto keep = [&] {
    const Pc& pc = ThePc();
    kept.screen = pc.screen;
    kept.console = pc.console;
    kept.keyboard = pc.keyboard;
  };
  kept.run = RunProgram(host, [&] {
    try {
      body();
    } catch (const ProgramExit&) {
      keep();
      throw;
    }
    keep();
  });
  return kept;
}

inline int RunHeadless(HeadlessHost& host, const std::function<void()>& body) {
  return RunProgram(host, body).exitCode;
}

// Keys arriving one after another, `step` apart from `at` on.
inline std::vector<ScriptEvent> KeysAt(Micros at, std::initializer_list<KeyEvent> keys,
                                       Micros step = 0) {
  std::vector<ScriptEvent> script;
  for (KeyEvent key : keys) {
    script.push_back({at, false, key});
    at += step;
  }
  return script;
}

// The characters of `text` as keys (scan codes do not matter to the tests).
inline std::vector<KeyEvent> Typed(std::string_view text) {
  std::vector<KeyEvent> keys;
  for (char ch : text) keys.push_back({static_cast<uint8_t>(ch), 0});
  return keys;
}

inline HeadlessHost::Options ScriptOf(std::vector<KeyEvent> keys, Micros at = 0) {
  HeadlessHost::Options options;
  for (KeyEvent key : keys) options.script.push_back({at, false, key});
  return options;
}

}  // namespace pc::testing
