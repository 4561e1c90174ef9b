#include "tools/std_descriptors.h"

#include <fcntl.h>

#include <cerrno>

namespace tools {

void OpenStandardDescriptors() {
  for (int fd = 0; fd <= 2; ++fd) {
    if (fcntl(fd, F_GETFD) != -1 || errno != EBADF) continue;
    // A new descriptor takes the lowest free number: this one, as those
    // below it are open by now. Without /dev/null there is nothing to fill
    // the gap with, and the program goes on as it was started.
    open("/dev/null", O_RDWR);
  }
}

}  // namespace tools
