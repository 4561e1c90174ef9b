// The command line of gerippel-headless.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host.h"

namespace cli {

// How long a run's script may run by default, in program time: four hours.
// The intro's sparkle is the game's own loop of 20 ms frames, and it costs
// real time (a second or two for each day of program time), so a script of
// a few bytes could otherwise keep a run busy for days.
inline constexpr int64_t kDefaultMaxTimeMs = 4 * 60 * 60 * 1000;

struct Arguments {
  bool help = false;
  // Exactly one of these holds the key script (or, for a file, where it is;
  // "-" is standard input).
  std::optional<std::string> keys;
  std::optional<std::string> keysFile;
  // The time of day at program time 0; none: the real one.
  std::optional<pc::TimeOfDay> clock;
  // The latest the script's clock may reach; none: kDefaultMaxTimeMs.
  std::optional<int64_t> maxTimeMs;
  std::optional<std::string> shotsDir;
  std::vector<int64_t> shotAtMs;  // ascending, each once
  std::optional<std::string> soundLog;
  std::optional<std::string> wav;
  std::optional<std::string> apng;
  std::optional<std::string> video;  // ends in .webm or .mp4
};

struct ParsedArguments {
  Arguments arguments;
  std::string error;  // empty when the command line is good
};

// The arguments after the program's name. Options take their value as the
// next argument or after "=" (--clock=12:00:00.00).
ParsedArguments ParseArguments(const std::vector<std::string>& args);

// "HH:MM:SS" with optional hundredths ".cc"; none when malformed or out of range.
std::optional<pc::TimeOfDay> ParseClock(std::string_view text);

// "MS,MS,...": whole milliseconds, sorted, repeats dropped; none when malformed.
std::optional<std::vector<int64_t>> ParseShotTimes(std::string_view text);

}  // namespace cli
