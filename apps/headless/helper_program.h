// Another program the tool runs to do a job for it (ffmpeg for --video):
// found on PATH, started without a shell from an argument vector, fed
// through a pipe to its standard input. POSIX; a Windows counterpart would
// sit beside this file.
#pragma once

#include <sys/types.h>

#include <cstddef>
#include <string>
#include <vector>

namespace cli {

// Where PATH finds the program `name` (an executable regular file), as
// execvp would look for it; empty when nowhere.
std::string FindProgram(const std::string& name);

class HelperProgram {
 public:
  HelperProgram() = default;
  HelperProgram(const HelperProgram&) = delete;
  HelperProgram& operator=(const HelperProgram&) = delete;
  // Stops a program still running: it is killed and waited for.
  ~HelperProgram();

  // Starts `path` with `args` (args[0] its name) and the environment of
  // the tool. Its standard input is a pipe that Write fills, its standard
  // output and error go to `log`, and `files` are its descriptors 3, 4 and
  // so on. False, with errno, when it cannot start.
  bool Start(const std::string& path, const std::vector<std::string>& args, int log,
             const std::vector<int>& files);
  // False once the program has stopped reading.
  bool Write(const void* data, size_t size);
  // Closes its input and waits for it to end: its exit code, or 128 plus
  // the signal that ended it.
  int Finish();

 private:
  pid_t pid_ = -1;
  int input_ = -1;
};

}  // namespace cli
