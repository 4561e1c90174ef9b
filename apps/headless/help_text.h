// What gerippel-headless --help prints.
#pragma once

namespace cli {

extern const char* const kHelpText;

}  // namespace cli
