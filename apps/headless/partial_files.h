// Files the tool has made and not yet finished: an output's temporary file,
// and an output file the run made that has no contents yet. Each is removed
// when the output is given up, and also when SIGINT, SIGTERM or SIGHUP end
// the tool, so no signal leaves a partial file behind.
#pragma once

#include <limits.h>
#include <sys/stat.h>

#include <string>

namespace cli {

// Installs the handlers: SIGINT, SIGTERM and SIGHUP remove every partial
// file and then end the tool by that same signal, as its default would.
// SIGPIPE is ignored, so a reader that goes away shows as a failed write
// (EPIPE) with its one line, not as a silent death. The first thing main
// does after the standard descriptors.
void HandleSignals();

// One partial file, known by its folder, its name and its inode: it is
// removed only while that name still is that file, so a file someone put
// there meanwhile stays.
class PartialFile {
 public:
  PartialFile() = default;
  PartialFile(const PartialFile&) = delete;
  PartialFile& operator=(const PartialFile&) = delete;
  ~PartialFile() { Remove(); }

  // `folder` is a descriptor of the folder, kept open by the caller for as
  // long as this is set.
  void Set(int folder, const std::string& name, const struct stat& file);
  // Removes the file, if it still is the one set.
  void Remove();
  // Lets the file be: it is finished.
  void Forget();

  struct Entry {
    int folder = -1;
    dev_t device = 0;
    ino_t inode = 0;
    char name[NAME_MAX + 1] = {};
  };

 private:
  Entry entry_;
  bool set_ = false;
};

}  // namespace cli
