#include "tests/soak/soak_route.h"

#include "platform/pc_keys.h"

namespace soak {
namespace {

constexpr pc::Micros kSecond = 1'000'000;
// The tune is over long before the first turn's key comes.
constexpr pc::Micros kFirstTurnAt = 10 * kSecond;

void Walk(std::vector<pc::ScriptEvent>& script, pc::KeyEvent key, int steps) {
  for (int i = 0; i < steps; ++i) {
    script.push_back({kFirstTurnAt + static_cast<pc::Micros>(script.size() - 1) * kSecond, false, key});
  }
}

// One lap from (40, 40) back to it: down the left side, right along the
// bottom, up the right side, left along the top.
void Lap(std::vector<pc::ScriptEvent>& script) {
  Walk(script, pc::keys::Down, 21);
  Walk(script, pc::keys::Right, 28);
  Walk(script, pc::keys::Up, 21);
  Walk(script, pc::keys::Left, 28);
}

}  // namespace

int64_t TurnsOf(int64_t laps) { return kTurnsToFirstCorner + laps * kTurnsPerLap + kTurnsToFall; }

std::vector<pc::ScriptEvent> SoakScript(int64_t laps) {
  std::vector<pc::ScriptEvent> script;
  script.reserve(static_cast<size_t>(TurnsOf(laps)) + 2);
  script.push_back({kSecond, false, pc::keys::Enter});
  Walk(script, pc::keys::Down, 4);
  Walk(script, pc::keys::Right, 12);
  Walk(script, pc::keys::Up, 21);
  Walk(script, pc::keys::Left, 28);
  for (int64_t i = 0; i < laps; ++i) Lap(script);
  Walk(script, pc::keys::Left, kTurnsToFall);
  // The fallen screen's Enter, a second after the last turn.
  Walk(script, pc::keys::Enter, 1);
  return script;
}

}  // namespace soak
