// The command line of the window game, gerippel. Plain C++: it builds
// wherever the game does.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace cli {

struct WindowArguments {
  bool help = false;
  bool version = false;
  // Where the game is written as a key script when it ends.
  std::optional<std::string> record;
  // A key script to play in the window instead of the player's keys.
  std::optional<std::string> replay;
};

struct ParsedWindowArguments {
  WindowArguments arguments;
  std::string error;  // empty when the command line is good
};

// The arguments after the program's name. --record and --replay take their
// file as the next argument or after "=" (--record=game.keys).
ParsedWindowArguments ParseWindowArguments(const std::vector<std::string>& args);

extern const char* const kWindowHelpText;

}  // namespace cli
