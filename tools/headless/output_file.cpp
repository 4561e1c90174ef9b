/*
 * Output goes to a hidden temporary file beside its target, and a rename swaps it in at the end.
 * Open tests the path, Write makes the temporary on first use, Close flushes it and PutInPlace
 * renames it; standard output and files that are not regular are written directly and have no
 * temporary. The first error sticks: it turns later writes into no-ops and blocks the rename, so a
 * caller may check once at the end.
 */
#include "tools/headless/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "tools/headless/quoted.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

// Temporary names are unique in this process; another process's have its
// own number in them.
int temporaryCount = 0;

}  // namespace

bool OutputFile::Open(const std::string& path) {
  Discard();
  path_ = path;
  error_.clear();
  isStdout_ = path == "-";
  if (isStdout_) {
    file_ = stdout;
    return true;
  }
  struct stat info;
  bool exists = stat(path.c_str(), &info) == 0;
  if (exists && !S_ISREG(info.st_mode)) {
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) Fail(errno);
    return file_ != nullptr;
  }
  // A file the user may not write is not replaced either.
  if (exists && access(path.c_str(), W_OK) != 0) {
    Fail(errno);
    return false;
  }
  target_ = ResolvedPath(path);
  if (!OpenTemporary()) return false;
  // The trial has shown that the folder takes new files. Discard removes the temporary but also
  // clears deferred_, so the flag must be set after it.
  Discard();
  deferred_ = true;
  return true;
}

bool OutputFile::Started() {
  if (deferred_) {
    // Cleared before the attempt, so a temporary that cannot be made is not tried again.
    deferred_ = false;
    OpenTemporary();
  }
  return file_ != nullptr;
}

bool OutputFile::OpenTemporary() {
  fs::path target(target_);
  for (int attempt = 0;; ++attempt) {
    // Hidden, and cut short so that it stays within the longest name a
    // folder allows.
    std::string name = ".";
    name += target.filename().string().substr(0, 200);
    name += ".part-" + std::to_string(getpid()) + "-" + std::to_string(++temporaryCount);
    temporary_ = (target.parent_path() / name).string();
    int fd = open(temporary_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
    if (fd >= 0) {
      file_ = fdopen(fd, "wb");
      if (file_) return true;
      int errorNumber = errno;
      close(fd);
      unlink(temporary_.c_str());
      errno = errorNumber;
    }
    // Only a name already taken is worth another try, with the next number; a failed fdopen leaves
    // the loop through fd >= 0.
    if (fd >= 0 || errno != EEXIST || attempt == 100) {
      temporary_.clear();
      Fail(errno);
      return false;
    }
  }
}

bool OutputFile::Write(const void* data, size_t size) {
  if (!error_.empty() || !Started()) return false;
  if (size != 0 && std::fwrite(data, 1, size, file_) != size) Fail(errno);
  return error_.empty();
}

bool OutputFile::Close() {
  // A deferred file with nothing written is created here, so empty output still replaces the
  // target. A file never opened or already closed has nothing to do and succeeds unless an error
  // is held.
  if (!Started()) return error_.empty();
  int errorNumber = 0;
  if (std::fflush(file_) != 0) errorNumber = errno;
  if (!isStdout_ && std::fclose(file_) != 0 && errorNumber == 0) errorNumber = errno;
  file_ = nullptr;
  if (errorNumber != 0 && error_.empty()) Fail(errorNumber);
  return error_.empty();
}

bool OutputFile::PutInPlace() {
  if (!Close()) return false;
  if (!temporary_.empty() && error_.empty()) {
    if (std::rename(temporary_.c_str(), target_.c_str()) != 0) Fail(errno);
    // After a failed rename the name is kept, so that Discard still deletes the temporary.
    if (error_.empty()) temporary_.clear();
  }
  return error_.empty();
}

void OutputFile::Discard() {
  if (file_ && !isStdout_) std::fclose(file_);
  file_ = nullptr;
  if (!temporary_.empty()) unlink(temporary_.c_str());
  temporary_.clear();
  deferred_ = false;
}

void OutputFile::Fail(int errorNumber) {
  if (errorNumber == 0) errorNumber = EIO;  // a short write that left errno alone
  error_ = "cannot write " + (isStdout_ ? std::string("standard output") : Escaped(path_)) + ": " +
           std::strerror(errorNumber);
}

std::string ResolvedPath(const std::string& path) {
  constexpr int kMostLinks = 40;  // as many as the system follows
  fs::path at = path;
  std::error_code error;
  for (int i = 0; i < kMostLinks && fs::is_symlink(at, error); ++i) {
    fs::path to = fs::read_symlink(at, error);
    if (error) break;
    // A relative link counts from the link's own folder: a/shot.png pointing to b.png gives
    // a/b.png.
    at = to.is_absolute() ? to : at.parent_path() / to;
  }
  return at.string();
}

std::string WriteWholeFile(const std::string& path, const void* data, size_t size) {
  OutputFile file;
  if (file.Open(path)) {
    file.Write(data, size);
    file.PutInPlace();
  }
  return file.Error();
}

}  // namespace cli
