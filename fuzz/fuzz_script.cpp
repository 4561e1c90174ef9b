// Fuzzes gerippel-headless's parsers: the key script, fed whole and in
// pieces of any size, and the command line with its clock and shot times.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/require.h"
#include "tools/headless/arguments.h"
#include "tools/headless/key_script.h"

namespace {

using fuzz::Require;

bool SameEvents(const std::vector<pc::ScriptEvent>& a, const std::vector<pc::ScriptEvent>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].at != b[i].at || a[i].isBreak != b[i].isBreak || !(a[i].key == b[i].key)) return false;
  }
  return true;
}

bool SameError(const std::optional<cli::ScriptError>& a, const std::optional<cli::ScriptError>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->line == b->line && a->column == b->column && a->message == b->message);
}

void CheckKeyScript(std::string_view text, uint32_t cutSeed) {
  const cli::ParsedScript whole = cli::ParseKeyScript(text);
  pc::Micros last = 0;
  for (const pc::ScriptEvent& event : whole.events) {
    Require(event.at >= last, "script events come in order of time");
    Require(event.at < cli::kMaxScriptMs * 1000, "the script's clock stays below its limit");
    last = event.at;
  }
  if (whole.error) {
    Require(whole.error->line >= 1 && whole.error->column >= 1, "an error has a position from 1");
    Require(!whole.error->message.empty(), "an error says what is wrong");
  }

  // The same script in pieces cut at arbitrary bytes, even inside a token
  // or a UTF-8 sequence, must parse the same.
  cli::KeyScriptParser parser;
  uint32_t state = cutSeed;
  size_t at = 0;
  while (at < text.size()) {
    state = state * 1664525u + 1013904223u;
    const size_t length = std::min<size_t>(text.size() - at, (state >> 24) % 9);
    parser.Feed(text.substr(at, length));
    at += length;
  }
  parser.Finish();
  Require(SameEvents(parser.Events(), whole.events), "pieces give the events of the whole");
  Require(SameError(parser.Error(), whole.error), "pieces give the error of the whole");
}

void CheckClock(std::string_view text) {
  const std::optional<pc::TimeOfDay> clock = cli::ParseClock(text);
  if (!clock) return;
  Require(clock->hour >= 0 && clock->hour <= 23 && clock->minute >= 0 && clock->minute <= 59 &&
              clock->second >= 0 && clock->second <= 59 && clock->hundredths >= 0 &&
              clock->hundredths <= 99,
          "a clock that parses is a time of day");
  char again[16];
  std::snprintf(again, sizeof again, "%02d:%02d:%02d.%02d", clock->hour, clock->minute,
                clock->second, clock->hundredths);
  const std::optional<pc::TimeOfDay> back = cli::ParseClock(again);
  Require(back && back->hour == clock->hour && back->minute == clock->minute &&
              back->second == clock->second && back->hundredths == clock->hundredths,
          "a parsed clock, written out, parses to itself");
}

void CheckShotTimes(std::string_view text) {
  const std::optional<std::vector<int64_t>> times = cli::ParseShotTimes(text);
  if (!times) return;
  Require(!times->empty(), "shot times that parse are at least one");
  std::string again;
  for (size_t i = 0; i < times->size(); ++i) {
    Require((*times)[i] >= 0 && (*times)[i] < cli::kMaxScriptMs, "a shot time lies within the script's clock");
    Require(i == 0 || (*times)[i - 1] < (*times)[i], "shot times ascend, each once");
    again += (i ? "," : "") + std::to_string((*times)[i]);
  }
  Require(cli::ParseShotTimes(again) == times, "shot times, written out, parse to themselves");
}

void CheckArguments(std::string_view text) {
  // NUL bytes separate the arguments, as in the process's argument vector.
  std::vector<std::string> args;
  size_t start = 0;
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\0', start), text.size());
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  const cli::ParsedArguments parsed = cli::ParseArguments(args);
  if (!parsed.error.empty() || parsed.arguments.help) return;
  const cli::Arguments& arguments = parsed.arguments;
  Require(arguments.keys.has_value() != arguments.keysFile.has_value(),
          "a good command line has exactly one key script");
  Require(arguments.shotAtMs.empty() || arguments.shotsDir, "shots at times need a folder");
  for (size_t i = 1; i < arguments.shotAtMs.size(); ++i) {
    Require(arguments.shotAtMs[i - 1] < arguments.shotAtMs[i], "shot times ascend, each once");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  const uint32_t cutSeed = input.ConsumeIntegral<uint32_t>();
  const std::string text = input.ConsumeRemainingBytesAsString();
  CheckKeyScript(text, cutSeed);
  CheckClock(text);
  CheckShotTimes(text);
  CheckArguments(text);
  return 0;
}
