#include "tools/headless/output_file.h"

#include <cerrno>
#include <cstring>

namespace cli {

OutputFile::~OutputFile() {
  if (file_ && !isStdout_) std::fclose(file_);
}

bool OutputFile::Open(const std::string& path) {
  path_ = path;
  error_.clear();
  isStdout_ = path == "-";
  file_ = isStdout_ ? stdout : std::fopen(path.c_str(), "wb");
  if (!file_) Fail(errno);
  return file_ != nullptr;
}

bool OutputFile::Write(const void* data, size_t size) {
  if (!file_ || !error_.empty()) return false;
  if (size != 0 && std::fwrite(data, 1, size, file_) != size) Fail(errno);
  return error_.empty();
}

bool OutputFile::Close() {
  if (!file_) return error_.empty();
  int errorNumber = 0;
  if (std::fflush(file_) != 0) errorNumber = errno;
  if (!isStdout_ && std::fclose(file_) != 0 && errorNumber == 0) errorNumber = errno;
  file_ = nullptr;
  if (errorNumber != 0 && error_.empty()) Fail(errorNumber);
  return error_.empty();
}

void OutputFile::Fail(int errorNumber) {
  if (errorNumber == 0) errorNumber = EIO;  // a short write that left errno alone
  error_ = "cannot write " + (isStdout_ ? std::string("standard output") : path_) + ": " +
           std::strerror(errorNumber);
}

std::string WriteWholeFile(const std::string& path, const void* data, size_t size) {
  OutputFile file;
  if (file.Open(path)) {
    file.Write(data, size);
    file.Close();
  }
  return file.Error();
}

}  // namespace cli
