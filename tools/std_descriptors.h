// Standard input, output and error as the program finds them. A launcher or
// a daemon may start it with some of them closed; the next file the program
// or a library opens (the X connection, a sound device, an output file)
// would then get that number, and whatever is written to standard error
// would go into it.
#pragma once

namespace tools {

// Opens /dev/null for each of descriptors 0, 1 and 2 that is closed. The
// first thing main does, before anything can open a file.
void OpenStandardDescriptors();

}  // namespace tools
