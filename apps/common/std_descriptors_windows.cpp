#include <windows.h>
// After windows.h:
#include <fcntl.h>
#include <io.h>

#include <cstdio>

#include "apps/common/std_descriptors.h"

namespace tools {

// A windowed program has no console: started from Explorer its standard
// streams lead nowhere. Started from a console (cmd, PowerShell) it joins
// that console, so its messages show there and the console's Ctrl+C, Ctrl+Break
// and closing reach it. Streams still without a file are opened on NUL, so
// that what is written to them is dropped and the first file the program
// opens does not take their numbers. Redirected streams stay as they are.
// All three are binary, as on POSIX: a WAV or a script through a pipe keeps
// its bytes (no CRLF for LF, no end at Ctrl+Z), and messages end in \n.
void OpenStandardDescriptors() {
  bool console = GetConsoleWindow() != nullptr || AttachConsole(ATTACH_PARENT_PROCESS);
  struct Stream {
    std::FILE* file;
    const char* device;
    const char* mode;
  };
  const Stream streams[] = {{stdin, "CONIN$", "r"}, {stdout, "CONOUT$", "w"}, {stderr, "CONOUT$", "w"}};
  for (int fd = 0; fd <= 2; ++fd) {
    intptr_t handle = _get_osfhandle(fd);
    if (handle != -1 && handle != -2) continue;
    if (!(console && std::freopen(streams[fd].device, streams[fd].mode, streams[fd].file))) {
      std::freopen("NUL", streams[fd].mode, streams[fd].file);
    }
  }
  for (int fd = 0; fd <= 2; ++fd) _setmode(fd, _O_BINARY);
}

}  // namespace tools
