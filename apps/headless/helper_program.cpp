/*
 * Runs another program as a child process and feeds it through a pipe. Start makes the pipe and
 * spawns the child, Write pushes bytes into it, and Finish closes the pipe and collects the exit
 * status. pid_ and input_ carry the state between the calls, with -1 for "none", so the destructor
 * ends only what Finish has not.
 */
#include "apps/headless/helper_program.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string_view>

extern char** environ;

namespace cli {

std::string FindProgram(const std::string& name) {
  const char* path = std::getenv("PATH");
  std::string_view folders = path ? path : "/usr/bin:/bin";
  while (true) {
    // An empty entry means the current folder: "/usr/bin::/bin" tries /usr/bin, then ".", then
    // /bin.
    size_t colon = folders.find(':');
    std::string folder(folders.substr(0, colon));
    std::string candidate = (folder.empty() ? std::string(".") : folder) + "/" + name;
    struct stat info;
    // The regular-file test is needed because a folder can pass X_OK as well.
    if (stat(candidate.c_str(), &info) == 0 && S_ISREG(info.st_mode) &&
        access(candidate.c_str(), X_OK) == 0) {
      return candidate;
    }
    if (colon == std::string_view::npos) return "";
    folders.remove_prefix(colon + 1);
  }
}

HelperProgram::~HelperProgram() {
  if (input_ >= 0) close(input_);
  if (pid_ > 0) {
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
}

bool HelperProgram::Start(const std::string& path, const std::vector<std::string>& args, int log,
                          const std::vector<int>& files) {
  int pipeEnds[2];
  // Close-on-exec keeps the child from inheriting the write end; holding it, the child would never
  // see its input end.
  if (pipe2(pipeEnds, O_CLOEXEC) != 0) return false;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  // dup2 clears close-on-exec on the copy, so the program keeps only these.
  posix_spawn_file_actions_adddup2(&actions, pipeEnds[0], 0);
  posix_spawn_file_actions_adddup2(&actions, log, 1);
  posix_spawn_file_actions_adddup2(&actions, log, 2);
  for (size_t i = 0; i < files.size(); ++i) {
    posix_spawn_file_actions_adddup2(&actions, files[i], 3 + static_cast<int>(i));
  }
  // The tool's signal handlers remove its partial files; the program's own
  // signals are its defaults (SIGPIPE, which the tool ignores, included).
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : {SIGPIPE, SIGINT, SIGTERM, SIGHUP}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);

  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  int error = posix_spawn(&pid_, path.c_str(), &actions, &attributes, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  posix_spawnattr_destroy(&attributes);
  // With the tool's copy of the read end gone, a write fails once the child stops reading instead
  // of blocking on a full pipe.
  close(pipeEnds[0]);
  if (error != 0) {
    // posix_spawn returns its error rather than setting errno, and may leave pid_ unspecified,
    // which the destructor must not kill.
    pid_ = -1;
    close(pipeEnds[1]);
    errno = error;
    return false;
  }
  input_ = pipeEnds[1];
  return true;
}

bool HelperProgram::Write(const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0 && input_ >= 0) {
    // A pipe may take only part of the data, so the loop goes on from the first byte not yet
    // taken.
    ssize_t put = write(input_, bytes, size);
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;  // EPIPE: it stopped reading
    bytes += put;
    size -= static_cast<size_t>(put);
  }
  return input_ >= 0;
}

int HelperProgram::Finish() {
  // Closing comes before waiting: a program that reads to the end of its input would otherwise
  // never exit.
  if (input_ >= 0) close(input_);
  input_ = -1;
  int status = 0;
  while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
  }
  pid_ = -1;
  // A child ended by SIGKILL (9) gives 137.
  if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
  return WEXITSTATUS(status);
}

}  // namespace cli
