// A file the tool writes, opened before the game runs so that a path that
// cannot be written is refused up front. "-" is standard output.
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

namespace cli {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile();

  // Creates or truncates the file. False, with Error() saying why, when it
  // cannot be opened for writing.
  bool Open(const std::string& path);
  bool IsOpen() const { return file_ != nullptr; }
  // False once any write has failed; later writes do nothing.
  bool Write(const void* data, size_t size);
  bool Write(const std::string& text) { return Write(text.data(), text.size()); }
  // Flushes and closes; false when anything written was lost.
  bool Close();

  const std::string& Path() const { return path_; }
  // "cannot write PATH: reason", once something failed.
  const std::string& Error() const { return error_; }

 private:
  void Fail(int errorNumber);

  std::FILE* file_ = nullptr;
  bool isStdout_ = false;
  std::string path_;
  std::string error_;
};

// Writes a whole file at once; an error message, or empty on success.
std::string WriteWholeFile(const std::string& path, const void* data, size_t size);

}  // namespace cli
