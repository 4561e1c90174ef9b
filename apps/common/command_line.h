// The program's arguments as UTF-8 text, whatever the system hands them over
// as: on Windows the wide command line, as the narrow one would lose every
// character outside the ANSI code page (a name in Cyrillic, an emoji).
#pragma once

#include <string>
#include <vector>

namespace tools {

// The arguments after the program's name.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

}  // namespace tools
