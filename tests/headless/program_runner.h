// Runs a test's program body on a headless host, the way the game runs.
#pragma once

#include <functional>
#include <initializer_list>
#include <string_view>
#include <vector>

#include "platform/headless/headless_host.h"
#include "platform/line_input.h"
#include "platform/pc.h"
#include "platform/program.h"

namespace pc::testing {

inline int RunHeadless(HeadlessHost& host, const std::function<void()>& body) {
  return RunProgram(host, body);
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
