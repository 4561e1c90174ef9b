// Writing and closing an output once it is open, the same on every system:
// through the C stream that opening it (output_file.cpp, or its Windows
// counterpart) set up.
#include <cerrno>
#include <cstdio>

#include "tools/headless/output_file.h"

namespace cli {

bool OutputFile::Write(const void* data, size_t size) {
  if (!error_.empty() || closed_ || !StartWriting()) return false;
  if (size != 0 && std::fwrite(data, 1, size, out_) != size) Fail(errno);
  return error_.empty();
}

bool OutputFile::Close() {
  if (closed_ || !error_.empty()) return error_.empty();
  // An empty output is a file too.
  if (StartWriting()) {
    if (std::fflush(out_) != 0) Fail(errno);
    if (through_) {
      if (std::fclose(out_) != 0 && error_.empty()) Fail(errno);
      out_ = nullptr;
    }
  }
  closed_ = true;
  return error_.empty();
}

}  // namespace cli
