// A file the tool writes, opened before the game runs so that a path that
// cannot be written is refused up front. "-" is standard output.
//
// The file is written under a temporary name in its folder and renamed into
// place by PutInPlace once all of it is written, so a failed or stopped run
// leaves no half-written or empty file and never replaces a file with a
// broken one. The temporary file is made when the first byte is written, so
// a run killed before it writes its sound leaves none behind. A symbolic
// link is followed: the file it names is replaced. What is no regular file
// (a device such as /dev/null, a pipe) is written as it is.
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
  ~OutputFile() { Discard(); }

  // Tries out the temporary file. False, with Error() saying why, when the
  // file cannot be written.
  bool Open(const std::string& path);
  // False once any write has failed; later writes do nothing.
  bool Write(const void* data, size_t size);
  bool Write(const std::string& text) { return Write(text.data(), text.size()); }
  // Flushes and closes; false when anything written was lost.
  bool Close();
  // Renames the closed file into place, so that several files of a run can
  // all be written before any is replaced. False when it cannot be; the
  // file then stays as it was.
  bool PutInPlace();
  // Closes without putting the file in place (what the destructor does).
  void Discard();

  const std::string& Path() const { return path_; }
  // "cannot write PATH: reason", once something failed.
  const std::string& Error() const { return error_; }

 private:
  bool OpenTemporary();
  bool Started();
  void Fail(int errorNumber);

  std::FILE* file_ = nullptr;
  bool isStdout_ = false;
  std::string path_;
  std::string target_;     // the file PutInPlace replaces
  std::string temporary_;  // empty when the file is written as it is
  bool deferred_ = false;  // the temporary file is yet to be made
  std::string error_;
};

// Where writing `path` puts the file: links followed, also to a file that
// does not exist yet.
std::string ResolvedPath(const std::string& path);

// Writes a whole file at once; an error message, or empty on success.
std::string WriteWholeFile(const std::string& path, const void* data, size_t size);

}  // namespace cli
