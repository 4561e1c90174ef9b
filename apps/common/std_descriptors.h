// Standard input, output and error as the program finds them. A launcher or
// a daemon may start it with some of them closed; the next file the program
// or a library opens (the X connection, a sound device, an output file)
// would then get that number, and whatever is written to standard error
// would go into it.
#pragma once

#include <sys/stat.h>

namespace tools {

// Opens /dev/null for each of descriptors 0, 1 and 2 that is closed. The
// first thing main does, before anything can open a file.
void OpenStandardDescriptors();

// A descriptor the program was started with (standard output, or one the
// shell opened as 3>>log) that is open for writing on `file`; -1 when there
// is none. A name such as /dev/stdout or /dev/fd/3 opens that file afresh,
// at its start; writing through the descriptor itself instead appends where
// the shell opened it to append, and leaves what is already there.
int InheritedWriterOf(const struct stat& file);

}  // namespace tools
