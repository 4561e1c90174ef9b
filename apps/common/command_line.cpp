#include "apps/common/command_line.h"

#include <algorithm>

namespace tools {

// POSIX hands the bytes over as they were given.
std::vector<std::string> CommandLineArguments(int argc, char** argv) {
  return std::vector<std::string>(argv + std::min(argc, 1), argv + argc);
}

}  // namespace tools
