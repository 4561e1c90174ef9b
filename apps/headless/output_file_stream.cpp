// Writing, closing and failing an output once it is open, the same on every
// system: through the C stream that opening it (output_file.cpp, or its
// Windows counterpart) set up.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>

#include "apps/headless/output_file.h"
#include "apps/headless/quoted.h"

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

void OutputFile::Fail(int errorNumber) {
  if (errorNumber == 0) errorNumber = EIO;  // a short write that left errno alone
  error_ = "cannot write " + (path_ == "-" ? std::string("standard output") : Escaped(path_)) +
           ": " + std::strerror(errorNumber);
}

std::string WriteWholeFile(const std::string& path, const void* data, size_t size) {
  OutputFile file;
  if (file.Open(path)) {
    file.Write(data, size);
    file.PutInPlace();
  }
  return file.Error();
}

}  // namespace cli
