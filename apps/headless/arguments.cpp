/*
 * Turns the arguments after the program's name into an Arguments record or a single error message.
 * ParseArguments walks them once, finds each option in kOptions and hands its value to Store,
 * which fills the matching field and refuses a second use. Rules that tie several options together
 * are checked after the walk, when the order of the options no longer matters. Parsing ends at the
 * first error, and fields stored before it stay filled, so a caller has to look at the error
 * before using the arguments.
 */
#include "apps/headless/arguments.h"

#include <algorithm>

#include "apps/headless/key_script.h"
#include "apps/headless/quoted.h"
#include "apps/headless/video_writer.h"

namespace cli {
namespace {

// A run of decimal digits, at most `maxDigits` of them; none when there are none.
std::optional<int64_t> Digits(std::string_view text, size_t maxDigits) {
  // The length limit also guards the sum below against overflow: the callers allow at most 12
  // digits, which fit easily in int64_t. Leading zeros count towards the limit. Signs and spaces
  // are refused like any other character that is not a digit.
  if (text.empty() || text.size() > maxDigits) return std::nullopt;
  int64_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

// Options that take a value, and where each puts it.
enum class Option { Keys, KeysFile, Clock, MaxTime, Shots, ShotAt, SoundLog, Wav, Apng, Video };

struct OptionName {
  std::string_view name;
  Option option;
};

// A new option needs an enumerator, a row here and a case in Store. --help and -h are missing
// because they take no value; ParseArguments tests for them itself.
constexpr OptionName kOptions[] = {
    {"--keys", Option::Keys},         {"--keys-file", Option::KeysFile},
    {"--clock", Option::Clock},       {"--max-time", Option::MaxTime},
    {"--shots", Option::Shots},       {"--shot-at", Option::ShotAt},
    {"--sound-log", Option::SoundLog}, {"--wav", Option::Wav},
    {"--apng", Option::Apng},         {"--video", Option::Video},
};

// Stores one option's value; an error message when it is bad.
std::string Store(Option option, std::string_view name, const std::string& value,
                  Arguments& out) {
  // Whether an option was given is told by the optional, not by its text, so an empty --keys=
  // counts as given and a second --keys is refused.
  auto once = [&](std::optional<std::string>& field) -> std::string {
    if (field) return std::string(name) + " is given twice";
    field = value;
    return "";
  };
  // The empty value is refused before the test for a repeat; "-" passes as a name like any other.
  auto path = [&](std::optional<std::string>& field, std::string_view what) -> std::string {
    if (value.empty()) return std::string(name) + " needs " + std::string(what);
    return once(field);
  };
  switch (option) {
    case Option::Keys: return once(out.keys);
    case Option::KeysFile: return path(out.keysFile, "a file name (or - for standard input)");
    case Option::Shots: return path(out.shotsDir, "a directory name");
    case Option::SoundLog: return path(out.soundLog, "a file name");
    case Option::Wav: return path(out.wav, "a file name");
    case Option::Apng: return path(out.apng, "a file name");
    case Option::Video:
      if (!VideoFormatOf(value)) {
        return "bad --video " + Quoted(value) + ": the name must end in .webm or .mp4";
      }
      return once(out.video);
    case Option::Clock: {
      if (out.clock) return "--clock is given twice";
      // A failed parse leaves the field empty, which is what the next test looks for.
      out.clock = ParseClock(value);
      if (!out.clock) {
        return "bad --clock " + Quoted(value) + ": expected HH:MM:SS or HH:MM:SS.cc, e.g. 13:05:00.00";
      }
      return "";
    }
    case Option::MaxTime: {
      if (out.maxTimeMs) return "--max-time is given twice";
      // Twelve digits can still exceed the script's limit, hence the second test. A number that is
      // too large stays in the field, but the error returned here ends the parsing.
      out.maxTimeMs = Digits(value, 12);
      if (!out.maxTimeMs || *out.maxTimeMs >= kMaxScriptMs) {
        return "bad --max-time " + Quoted(value) + ": expected whole milliseconds below " +
               std::to_string(kMaxScriptMs) + ", e.g. 86400000 for a day";
      }
      return "";
    }
    case Option::ShotAt: {
      // An empty list can stand for "not given" because ParseShotTimes never returns one: even an
      // empty value is an error there.
      if (!out.shotAtMs.empty()) return "--shot-at is given twice";
      std::optional<std::vector<int64_t>> times = ParseShotTimes(value);
      if (!times) {
        return "bad --shot-at " + Quoted(value) + ": expected whole milliseconds, e.g. 500,1000,2500";
      }
      out.shotAtMs = std::move(*times);
      return "";
    }
  }
  return "";
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& args) {
  ParsedArguments parsed;
  Arguments& out = parsed.arguments;
  // Returns a copy of the whole result, including the options stored so far.
  auto fail = [&](std::string message) {
    parsed.error = std::move(message);
    return parsed;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Help ends the parsing at once and skips the checks after the loop, so --help alone does not
    // complain about missing keys. An error in an earlier argument is still reported first.
    if (arg == "--help" || arg == "-h") {
      out.help = true;
      return parsed;
    }
    std::string_view name = arg;
    std::optional<std::string> value;
    // Only the first "=" splits, so --wav=a=b.wav names the file a=b.wav. The view in name points
    // into args, which does not change, so it stays valid when the index moves on to the value.
    if (size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
      name = std::string_view(arg).substr(0, equals);
      value = arg.substr(equals + 1);
    }
    const OptionName* known = nullptr;
    for (const OptionName& option : kOptions) {
      if (option.name == name) known = &option;
    }
    if (!known) {
      // The name alone is quoted here, without a value given after "=". A lone "-" is no option
      // and gets the message below.
      if (arg.starts_with("-") && arg != "-") return fail("unknown option " + Quoted(name));
      return fail("unexpected argument " + Quoted(arg));
    }
    if (!value) {
      if (i + 1 == args.size()) return fail(std::string(name) + " needs a value");
      // The next argument is taken whatever it looks like: in "--keys --help" the script is the
      // text --help, and no help is shown.
      value = args[++i];
    }
    if (std::string error = Store(known->option, name, *value, out); !error.empty()) {
      return fail(error);
    }
  }
  if (out.keys && out.keysFile) return fail("give either --keys or --keys-file, not both");
  if (!out.keys && !out.keysFile) return fail("no keys: give --keys SCRIPT or --keys-file FILE");
  if (!out.shotAtMs.empty() && !out.shotsDir) {
    return fail("--shot-at needs --shots DIR to put the pictures in");
  }
  std::vector<std::string_view> toStdout;
  // An option not given compares unequal to "-". --video is not in the list because its name must
  // have an ending, which "-" lacks.
  for (const auto& [option, file] :
       {std::pair{"--sound-log", &out.soundLog}, {"--wav", &out.wav}, {"--apng", &out.apng}}) {
    if (*file == "-") toStdout.push_back(option);
  }
  if (toStdout.size() > 1) {
    return fail(std::string(toStdout[0]) + " and " + std::string(toStdout[1]) +
                " cannot both go to standard output");
  }
  return parsed;
}

std::optional<pc::TimeOfDay> ParseClock(std::string_view text) {
  // Starts at 0, not empty, so that a time without a fraction is valid; a dot with nothing after
  // it makes it empty, and the time is refused below.
  std::optional<int64_t> hundredths = 0;
  if (size_t dot = text.find('.'); dot != std::string_view::npos) {
    std::string_view fraction = text.substr(dot + 1);
    hundredths = Digits(fraction, 2);
    // A single digit counts tenths: ".5" gives 50 hundredths, while ".05" gives 5.
    if (hundredths && fraction.size() == 1) *hundredths *= 10;  // ".5" is half a second
    text = text.substr(0, dot);
  }
  size_t colon1 = text.find(':');
  if (colon1 == std::string_view::npos) return std::nullopt;
  size_t colon2 = text.find(':', colon1 + 1);
  if (colon2 == std::string_view::npos) return std::nullopt;
  std::string_view minuteText = text.substr(colon1 + 1, colon2 - colon1 - 1);
  std::string_view secondText = text.substr(colon2 + 1);
  // Minutes and seconds need exactly two digits, but the hour may have one: 9:05:00 is accepted
  // and 9:5:00 is not. A third colon ends up in the seconds and fails there.
  if (minuteText.size() != 2 || secondText.size() != 2) return std::nullopt;
  std::optional<int64_t> hour = Digits(text.substr(0, colon1), 2);
  std::optional<int64_t> minute = Digits(minuteText, 2);
  std::optional<int64_t> second = Digits(secondText, 2);
  if (!hour || !minute || !second || !hundredths || *hour > 23 || *minute > 59 || *second > 59) {
    return std::nullopt;
  }
  return pc::TimeOfDay{static_cast<int>(*hour), static_cast<int>(*minute),
                       static_cast<int>(*second), static_cast<int>(*hundredths)};
}

std::optional<std::vector<int64_t>> ParseShotTimes(std::string_view text) {
  std::vector<int64_t> times;
  while (true) {
    size_t comma = text.find(',');
    // Without a comma, substr takes all that is left. Empty items, as in "500,,1000" or after a
    // last comma, fail in Digits.
    std::optional<int64_t> ms = Digits(text.substr(0, comma), 12);
    if (!ms || *ms >= kMaxScriptMs) return std::nullopt;
    times.push_back(*ms);
    if (comma == std::string_view::npos) break;
    text.remove_prefix(comma + 1);
  }
  // unique drops only neighbours that are equal, so the sort must come first: 1000,500,1000
  // becomes 500,1000.
  std::sort(times.begin(), times.end());
  times.erase(std::unique(times.begin(), times.end()), times.end());
  return times;
}

}  // namespace cli
