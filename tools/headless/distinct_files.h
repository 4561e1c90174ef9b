// One file named twice on the command line, after following links (--keys-file
// F --wav F would write the WAV over the script; --sound-log F --wav F would
// put both into one file), is refused before anything runs.
#pragma once

#include <string>

#include "tools/headless/arguments.h"

namespace cli {

// Compares the script, the sound log, the WAV and the pictures the run may
// write into the --shots folder (0001.png ..., at-MS.png, final.png, also
// files of those names already there); "-" counts as the standard input or
// output it is. Character devices (/dev/null, a terminal) may be named any
// number of times. An error message, or empty when every file is another.
std::string CheckDistinctFiles(const Arguments& arguments);

}  // namespace cli
