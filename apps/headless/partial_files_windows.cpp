// On Windows an output's temporary file is marked for deletion while it is
// written (output_file_windows.cpp), and no output file is made before it is
// whole: the system itself removes what is partial, however the tool ends,
// so there is no list to keep and no handler to install. Nor is there a
// SIGPIPE: a write to a pipe whose reader went away fails, with its one line.
#include "apps/headless/partial_files.h"

namespace cli {

void HandleSignals() {}

void PartialFile::Set(int, const std::string&, const struct stat&) {}
void PartialFile::Remove() {}
void PartialFile::Forget() {}

}  // namespace cli
