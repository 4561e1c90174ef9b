// Reads the key script that the command line gives: the text of --keys, or
// the file of --keys-file ("-": standard input), in pieces.
#pragma once

#include <string>
#include <vector>

#include "platform/headless/headless_host.h"
#include "tools/headless/arguments.h"

namespace cli {

struct LoadedScript {
  std::vector<pc::ScriptEvent> events;
  // Empty when the script was read and is good; otherwise one line saying
  // where it went wrong ("keys.txt, line 3, column 7: unknown key name ...").
  std::string error;
};

LoadedScript LoadKeyScript(const Arguments& arguments);

}  // namespace cli
