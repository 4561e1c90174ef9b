/*
 * Reads the window game's command line into a WindowArguments, stopping at the first error.
 * ParseWindowArguments walks the arguments once, splits off a value after "=" and finds the field
 * that the name stands for. A failed parse still carries the arguments filled so far, so a caller
 * has to look at the error first.
 */
#include "apps/window/window_arguments.h"

#include <string_view>

#include "apps/headless/quoted.h"

namespace cli {

// The header's extern declaration gives this constant external linkage; without that include main
// could not link to it.
const char* const kWindowHelpText = R"(Usage: gerippel [--record FILE | --replay FILE]

Plays Das Gerippel in a window, with the sound of a PC speaker. Without
options the game starts at once.

  --record FILE   play as always and, when the game ends (by its end, by
                  Ctrl+Break, by the close button or a signal), write it to
                  FILE as a key script: every key with its time, and the
                  time of day it started. gerippel-headless --keys-file FILE
                  plays the same game again, picture for picture. FILE is
                  replaced only once it is whole.
  --replay FILE   play the key script in FILE in the window, at its own
                  pace and with its sound; keys typed meanwhile are ignored,
                  but Ctrl+Break and the close button end it
  -h, --help      show this help
  --version       show the version

Exit status: 0 after a game, 1 when graphics cannot be started, 2 for a bad
command line, a key script that cannot be read or has an error, or a record
that cannot be written (after a game that ended with 0), 124 when a replayed
script ran out while the game waited for a key, 255 after Ctrl+Break, the
close button or a signal.
)";

ParsedWindowArguments ParseWindowArguments(const std::vector<std::string>& args) {
  ParsedWindowArguments parsed;
  WindowArguments& out = parsed.arguments;
  auto fail = [&](std::string message) {
    parsed.error = std::move(message);
    return parsed;
  };
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    if (arg == "--help" || arg == "-h") {
      // Ends the parse at once: later arguments go unread, and the final test for both options is
      // skipped.
      out.help = true;
      return parsed;
    }
    if (arg == "--version") {
      out.version = true;
      return parsed;
    }
    std::string_view name = arg;
    std::optional<std::string> value;
    // Splits at the first equals sign: --record=a=b names the file a=b.
    if (size_t equals = arg.find('='); arg.starts_with("--") && equals != std::string::npos) {
      name = std::string_view(arg).substr(0, equals);
      value = arg.substr(equals + 1);
    }
    // Pointing at the field lets both options share the tests below.
    std::optional<std::string>* field = name == "--record"   ? &out.record
                                        : name == "--replay" ? &out.replay
                                                             : nullptr;
    if (!field) {
      if (arg.starts_with("-") && arg != "-") return fail("unknown option " + Quoted(name));
      return fail("unexpected argument " + Quoted(arg));
    }
    if (!value) {
      if (i + 1 == args.size()) return fail(std::string(name) + " needs a file name");
      // Taken whatever it looks like: --record --replay records to a file named --replay.
      value = args[++i];
    }
    // Catches --record= as well as an empty next argument.
    if (value->empty()) return fail(std::string(name) + " needs a file name");
    if (*field) return fail(std::string(name) + " is given twice");
    *field = *value;
  }
  if (out.record && out.replay) return fail("give either --record or --replay, not both");
  return parsed;
}

}  // namespace cli
