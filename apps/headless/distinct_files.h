// One file named twice on the command line (--keys-file F --wav F would
// write the WAV over the script; --sound-log F --wav F would put both into
// one file) is refused before the game runs.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "apps/headless/arguments.h"
#include "apps/headless/output_file.h"

namespace cli {

// An opened output and the option that names it ("--wav").
using NamedOutput = std::pair<std::string, const OutputFile*>;

// Compares the script, the opened outputs (sound log, WAV, animation,
// video) and the pictures the run may write into the --shots folder, which
// exists by then: every name of a picture (0001.png ..., at-MS.png, final.png) in
// it, and the files of such names already there. Files are the ones the
// kernel finds, links followed; "-" is the standard input or output it is.
// Character devices (/dev/null, a terminal) may be named any number of
// times. An error message, or empty when every file is another.
std::string CheckDistinctFiles(const Arguments& arguments, const std::vector<NamedOutput>& outputs);

}  // namespace cli
