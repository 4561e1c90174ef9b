#include "apps/common/std_descriptors.h"

#include <dirent.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>

namespace tools {
namespace {

// Open for writing on `file`, and not opened by this program, which opens
// all its own files close-on-exec.
bool IsInheritedWriter(int fd, const struct stat& file) {
  int descriptorFlags = fcntl(fd, F_GETFD);
  int fileFlags = fcntl(fd, F_GETFL);
  if (descriptorFlags == -1 || (descriptorFlags & FD_CLOEXEC) != 0 || fileFlags == -1 ||
      (fileFlags & O_PATH) != 0 || (fileFlags & O_ACCMODE) == O_RDONLY) {
    return false;
  }
  struct stat info;
  return fstat(fd, &info) == 0 && info.st_dev == file.st_dev && info.st_ino == file.st_ino;
}

}  // namespace

void OpenStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // A new descriptor takes the lowest free number: this one, as those
    // below it are open by now. Without /dev/null there is nothing to fill
    // the gap with, and the program goes on as it was started.
    open("/dev/null", O_RDWR);
  }
}

int InheritedWriterOf(const struct stat& file) {
  DIR* open = opendir("/proc/self/fd");
  if (!open) {
    // Without /proc only the standard descriptors can be named (/dev/fd is
    // a part of it on Linux).
    for (int fd = 0; fd <= 2; ++fd) {
      if (IsInheritedWriter(fd, file)) return fd;
    }
    return -1;
  }
  int found = -1;
  while (const dirent* entry = readdir(open)) {
    char* end = nullptr;
    long fd = std::strtol(entry->d_name, &end, 10);
    if (end == entry->d_name || *end != '\0' || fd == dirfd(open)) continue;
    if (IsInheritedWriter(static_cast<int>(fd), file)) {
      found = static_cast<int>(fd);
      break;
    }
  }
  closedir(open);
  return found;
}

}  // namespace tools
