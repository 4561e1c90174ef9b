// A file the tool writes, opened before the game runs so that a path that
// cannot be written is refused up front. "-" is standard output.
//
// The name is opened by the kernel as a shell's ">" opens it, links and the
// system's protections of shared folders included (a loop is "Too many
// levels of symbolic links"), only without emptying the file. Then:
// - What is no regular file (a terminal, /dev/null, a pipe), and a file the
//   tool was started with open for writing (standard output named as
//   /dev/stdout or /dev/fd/1), is written through that descriptor, as it is:
//   appending where the shell opened it so.
// - A regular file is written under a temporary name beside it (in the
//   folder that holds it, where a link leads) and renamed over it by
//   PutInPlace once all of it is written, with the owner and permissions
//   the file had; a failed or stopped run replaces nothing. Where a new file
//   could not keep all the old one had (other hard links to it, an owner
//   this user cannot give, an access list), or no temporary file can be
//   made beside it (a folder the user may not write), the output is kept
//   aside until it is whole and then copied into the file itself.
// - A new file appears under its name only once it is whole. Where the
//   name is a link to a file not there yet, the kernel makes that file when
//   the name is opened (so that it is known where it goes), and it is
//   removed again unless the output is put in place.
// The temporary file is made when the first byte is written, so a run that
// ends before it writes its sound makes none; partial files are removed
// also when a signal ends the tool (partial_files.h).
#pragma once

#include <cstddef>
#include <cstdio>
#include <string>

#include "apps/headless/partial_files.h"

namespace cli {

class OutputFile {
 public:
  OutputFile() = default;
  OutputFile(const OutputFile&) = delete;
  OutputFile& operator=(const OutputFile&) = delete;
  ~OutputFile() { Discard(); }

  // Opens the file. False, with Error() saying why, when it cannot be written.
  bool Open(const std::string& path);
  // False once any write has failed; later writes do nothing.
  bool Write(const void* data, size_t size);
  bool Write(const std::string& text) { return Write(text.data(), text.size()); }
  // Ends writing: flushes, and closes a descriptor written through. False
  // when anything written was lost.
  bool Close();
  // Puts the closed file in place, so that several files of a run can all
  // be written before any is replaced. False when it cannot be; the file
  // then stays as it was.
  bool PutInPlace();
  // Gives the output up without putting it in place (what the destructor does).
  void Discard();

  const std::string& Path() const { return path_; }
  // For telling files apart: the open file the output goes to, or -1 for a
  // name not there yet, which is then NewName() in the folder NewFolder().
  int Descriptor() const;
  int NewFolder() const;
  const std::string& NewName() const { return name_; }
  // "cannot write PATH: reason", once something failed.
  const std::string& Error() const { return error_; }

 private:
  bool OpenThrough(int fd);
  bool OpenNew();
  void Locate();
  bool StartWriting();
  bool Replace(int from);
  bool CopyInto(int from);
  void Fail(int errorNumber);

  std::string path_;
  std::string error_;
  std::FILE* out_ = nullptr;  // where writes go
  bool through_ = false;      // out_ is the file itself, written as it is
  bool closed_ = false;
  // A regular file: the file (-1 for a name not there yet), the folder
  // that holds it under name_ (-1 when that is not known), the temporary
  // file beside it.
  int target_ = -1;
  int folder_ = -1;
  std::string name_;
  std::string temporaryName_;
  PartialFile temporary_;
  PartialFile made_;  // the file itself, when Open made it
};

// A file without a name in TMPDIR (or /tmp), open for reading and writing:
// nothing is left of it however the tool ends. -1, with errno, when none
// can be made.
int UnnamedFile();

// Writes a whole file at once; an error message, or empty on success.
std::string WriteWholeFile(const std::string& path, const void* data, size_t size);

}  // namespace cli
