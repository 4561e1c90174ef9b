/*
 * Runs a program on a headless host against a scripted keyboard and hands back what it showed and
 * sounded. RunOn does the work, and both PlayGame overloads and Picture go through it. Plain key
 * lists carry no times, so Spaced turns them into a timed script before a run. The counting
 * functions at the end then measure the recorded screens.
 */
#include "tests/game/harness.h"

#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "apps/headless/key_script.h"
#include "game/main_program.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "platform/pc.h"
#include "platform/program.h"

namespace gametest {

std::vector<pc::ToneRecord> Recording::TonesOf(uint16_t hz) const {
  std::vector<pc::ToneRecord> found;
  for (const pc::ToneRecord& tone : tones) {
    if (tone.hz == hz) found.push_back(tone);
  }
  return found;
}

// With the default times, three keys arrive at 5, 10 and 15 seconds. An empty list gives an empty
// script.
std::vector<pc::ScriptEvent> Spaced(const std::vector<KeyEvent>& keys, Micros first, Micros gap) {
  std::vector<pc::ScriptEvent> script;
  for (size_t i = 0; i < keys.size(); ++i) {
    pc::ScriptEvent event;
    event.at = first + static_cast<Micros>(i) * gap;
    event.key = keys[i];
    script.push_back(event);
  }
  return script;
}

Recording RunOn(const std::function<void()>& program, std::vector<pc::ScriptEvent> script,
                const RunOptions& options) {
  // Declared before the host because the host's callbacks hold a reference to it and append to it
  // during the run.
  Recording run;
  pc::HeadlessHost::Options hostOptions;
  hostOptions.script = std::move(script);
  hostOptions.clockStart = options.clockStart;
  hostOptions.hasDisplay = options.hasDisplay;
  hostOptions.shotTimes = options.shotTimes;
  // Each idle keeps its own copy of the screen and of the global gameState, so later turns don't
  // alter what was recorded earlier.
  hostOptions.onIdle = [&run](const Screen& screen) {
    run.idles.push_back({pc::ThePc().host.Now(), screen, gameState});
  };
  hostOptions.onShotAt = [&run](Micros, const Screen& screen) { run.shots.push_back(screen); };
  pc::HeadlessHost host(std::move(hostOptions));
  pc::ProgramRun ran = pc::RunProgram(host, program);
  run.exitCode = ran.exitCode;
  run.ranOutOfKeys = host.RanOutOfKeys();
  run.tones = ran.speaker.Tones();
  run.lastShown = host.LastShown();
  return run;
}

Recording PlayGame(std::vector<pc::ScriptEvent> script, const RunOptions& options) {
  return RunOn(MainProgram, std::move(script), options);
}

Recording PlayGame(const std::vector<KeyEvent>& keys, const RunOptions& options) {
  return PlayGame(Spaced(keys), options);
}

Screen Picture(const std::function<void()>& draw) {
  // The program ends in graphics, so the host keeps its picture.
  Recording run = RunOn(
      [&] {
        int16_t driver = Detect;
        int16_t mode = 0;
        InitGraph(driver, mode, "");
        draw();
      },
      {}, {});
  return run.lastShown;
}

KeyEvent KeyNamed(const std::string& name) {
  std::optional<KeyEvent> key = pc::keys::Named(name);
  if (!key) throw std::invalid_argument("no key named " + name);
  return *key;
}

// Only the keys survive from the parsed script; their times are dropped, and Spaced sets new ones
// when the route is played. An unreadable file or a parse error throws, so a test can't go on with
// a partial route.
std::vector<KeyEvent> LoadRoute(const std::string& name) {
  std::string path = std::string(GERIPPEL_SOURCE_DIR) + "/tests/data/routes/" + name + ".keys";
  std::ifstream file(path);
  if (!file) throw std::runtime_error("cannot read " + path);
  // A route is a key script: the headless tool's reader reads it here too.
  std::stringstream text;
  text << file.rdbuf();
  cli::ParsedScript script = cli::ParseKeyScript(text.str());
  if (script.error) throw std::runtime_error(path + ": " + script.error->message);
  std::vector<KeyEvent> keys;
  for (const pc::ScriptEvent& event : script.events) keys.push_back(event.key);
  return keys;
}

// Two turns with one end screen give four keys: Enter, both turns, Enter. With endScreens 0 the
// list stops after the last turn.
std::vector<KeyEvent> Game(const std::vector<KeyEvent>& turns, int endScreens) {
  std::vector<KeyEvent> keys = {pc::keys::Enter};
  keys.insert(keys.end(), turns.begin(), turns.end());
  for (int i = 0; i < endScreens; ++i) keys.push_back(pc::keys::Enter);
  return keys;
}

std::vector<KeyEvent> Repeat(KeyEvent key, int count) { return std::vector<KeyEvent>(count, key); }

int CountColor(const Screen& screen, uint8_t color, int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      // Positions off the screen are skipped, not counted as black, so a box may hang over an
      // edge: columns 638 to 641 count only 638 and 639.
      if (pc::Screen::Contains(x, y) && screen.At(x, y) == color) ++count;
    }
  }
  return count;
}

int CountLitIn(const Screen& screen, int x1, int y1, int x2, int y2) {
  int count = 0;
  for (int y = y1; y <= y2; ++y) {
    for (int x = x1; x <= x2; ++x) {
      if (pc::Screen::Contains(x, y) && screen.At(x, y) != 0) ++count;
    }
  }
  return count;
}

int CountLit(const Screen& screen) {
  // Colour 0 is counted over the default box, the whole screen, and whatever remains is lit.
  return pc::kScreenWidth * pc::kScreenHeight - CountColor(screen, 0);
}

}  // namespace gametest
