#include "apps/headless/output_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <vector>

#include "apps/common/std_descriptors.h"
#include "apps/headless/quoted.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

constexpr int kOpenFlags = O_WRONLY | O_NOCTTY | O_CLOEXEC;
// Where a file system keeps a file's access list (setfacl).
constexpr char kAccessList[] = "system.posix_acl_access";

// Temporary names are unique in this process; another process's have its
// own number in them.
int temporaryCount = 0;

bool SameFile(const struct stat& a, const struct stat& b) {
  return a.st_dev == b.st_dev && a.st_ino == b.st_ino;
}

// Opens the file `path` names for writing as a shell's ">" does, only
// without O_TRUNC; `made` says that the kernel made it, where `path` is a
// link to a file not there yet.
int OpenLikeShell(const std::string& path, bool& made) {
  struct stat before;
  bool existed = stat(path.c_str(), &before) == 0;
  int fd = open(path.c_str(), kOpenFlags | O_CREAT, 0666);
  made = fd >= 0 && !existed;
  return fd;
}

// Gives the new file `fd` the owner, the group and the permissions of
// `old`, and nothing more: no access list it took from its folder, no
// set-user-ID bit (a write to the old file clears that too). False where
// this user cannot give them.
bool TakeOver(int fd, const struct stat& old) {
  struct stat info;
  if (fstat(fd, &info) != 0) return false;
  if ((info.st_uid != old.st_uid || info.st_gid != old.st_gid) &&
      fchown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  if (fremovexattr(fd, kAccessList) != 0 && errno != ENODATA && errno != ENOTSUP) return false;
  return fchmod(fd, old.st_mode & 0777) == 0;
}

}  // namespace

int UnnamedFile() {
  const char* folder = std::getenv("TMPDIR");
  std::string dir = folder && *folder ? folder : "/tmp";
  int fd = open(dir.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, 0600);
  if (fd >= 0 || (errno != EOPNOTSUPP && errno != EISDIR)) return fd;
  // A file system without unnamed files: a name, dropped at once.
  std::string name = dir + "/.gerippel-headless-XXXXXX";
  fd = mkostemp(name.data(), O_CLOEXEC);
  if (fd >= 0) unlink(name.c_str());
  return fd;
}

bool OutputFile::Open(const std::string& path) {
  Discard();
  path_ = path;
  error_.clear();
  if (path == "-") return OpenThrough(fcntl(STDOUT_FILENO, F_DUPFD_CLOEXEC, 3));
  struct stat file;
  if (lstat(path.c_str(), &file) != 0 && errno == ENOENT) return OpenNew();
  bool made = false;
  int fd = OpenLikeShell(path, made);
  if (fd < 0 || fstat(fd, &file) != 0) {
    Fail(errno);
    if (fd >= 0) close(fd);
    return false;
  }
  if (!S_ISREG(file.st_mode)) return OpenThrough(fd);
  if (int inherited = tools::InheritedWriterOf(file); inherited >= 0) {
    close(fd);
    return OpenThrough(fcntl(inherited, F_DUPFD_CLOEXEC, 3));
  }
  target_ = fd;
  Locate();
  if (made && folder_ >= 0) made_.Set(folder_, name_, file);
  return true;
}

// A name not there yet, not even as a link: the file is made under it
// when it is whole. Its folder must let the user make files in it.
bool OutputFile::OpenNew() {
  fs::path name = path_;
  fs::path parent = name.parent_path();
  name_ = name.filename().string();
  if (name_.empty()) {
    Fail(EISDIR);  // "new/"
    return false;
  }
  folder_ = open(parent.empty() ? "." : parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
  if (folder_ < 0 || faccessat(folder_, ".", W_OK | X_OK, AT_EACCESS) != 0) {
    Fail(errno);
    return false;
  }
  return true;
}

bool OutputFile::OpenThrough(int fd) {
  if (fd >= 0) out_ = fdopen(fd, "wb");
  if (!out_) {
    Fail(errno);
    if (fd >= 0) close(fd);
    return false;
  }
  through_ = true;
  return true;
}

// The folder that holds the file, and its name there: the kernel's own name
// for the open file, or else the name given where that is no link. Either
// counts only while it names this very file, so the temporary file goes
// beside the file and replaces it, never a link or another file.
void OutputFile::Locate() {
  struct stat file;
  if (fstat(target_, &file) != 0) return;
  std::vector<fs::path> names;
  std::string link = "/proc/self/fd/" + std::to_string(target_);
  std::error_code error;
  fs::path kernelName = fs::read_symlink(link, error);
  if (!error) names.push_back(kernelName);
  names.push_back(path_);
  for (const fs::path& name : names) {
    fs::path parent = name.parent_path();
    int folder = open(parent.empty() ? "." : parent.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (folder < 0) continue;
    struct stat there;
    std::string base = name.filename().string();
    if (fstatat(folder, base.c_str(), &there, AT_SYMLINK_NOFOLLOW) == 0 && SameFile(there, file)) {
      folder_ = folder;
      name_ = base;
      return;
    }
    close(folder);
  }
}

bool OutputFile::StartWriting() {
  if (out_ || (folder_ < 0 && target_ < 0)) return out_ != nullptr;
  // A file that replaces another takes its permissions when it is whole; a
  // new one has a new file's permissions from the start.
  mode_t mode = target_ >= 0 ? 0600 : 0666;
  int fd = -1;
  for (int attempt = 0; folder_ >= 0 && fd < 0 && attempt < 100; ++attempt) {
    // Hidden, and cut short so that it stays within the longest name a
    // folder allows.
    std::string name = ".";
    name += name_.substr(0, 200);
    name += ".part-" + std::to_string(getpid()) + "-" + std::to_string(++temporaryCount);
    fd = openat(folder_, name.c_str(), O_RDWR | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    struct stat info;
    if (fd >= 0 && fstat(fd, &info) == 0) {
      temporaryName_ = name;
      temporary_.Set(folder_, name, info);
    }
    if (fd < 0 && errno != EEXIST) break;
  }
  // None beside the file (a folder the user may not write): the output
  // waits elsewhere to be copied into the file.
  if (fd < 0 && target_ >= 0) fd = UnnamedFile();
  if (fd >= 0) out_ = fdopen(fd, "w+b");
  if (!out_) {
    Fail(errno);
    if (fd >= 0) close(fd);
    temporary_.Remove();
    temporaryName_.clear();
  }
  return out_ != nullptr;
}

bool OutputFile::PutInPlace() {
  if (!Close()) return false;
  if (through_ || !out_) return true;
  int from = fileno(out_);
  if (target_ < 0) {
    if (renameat(folder_, temporaryName_.c_str(), folder_, name_.c_str()) == 0) {
      temporary_.Forget();
    } else {
      Fail(errno);
    }
  } else if (Replace(from) || CopyInto(from)) {
    made_.Forget();
  }
  if (std::fclose(out_) != 0 && error_.empty()) Fail(errno);
  out_ = nullptr;
  return error_.empty();
}

// Renames the temporary file over the file, where the new file keeps all
// the old one had: its owner and permissions, its only name.
bool OutputFile::Replace(int from) {
  struct stat old, there;
  if (temporaryName_.empty() || fstat(target_, &old) != 0 || old.st_nlink != 1 ||
      fgetxattr(target_, kAccessList, nullptr, 0) >= 0 || !TakeOver(from, old) ||
      fstatat(folder_, name_.c_str(), &there, AT_SYMLINK_NOFOLLOW) != 0 || !SameFile(there, old) ||
      renameat(folder_, temporaryName_.c_str(), folder_, name_.c_str()) != 0) {
    return false;
  }
  temporary_.Forget();
  return true;
}

// Writes the whole output into the file itself, which so keeps its inode
// and with it its links, owner, permissions and access list. Where the file
// system can, the room is taken first, so that a full disk leaves the file
// as it was; the signals that end the tool wait until the copy is done.
bool OutputFile::CopyInto(int from) {
  struct stat whole, old;
  int errorNumber = fstat(from, &whole) == 0 && fstat(target_, &old) == 0 ? 0 : errno;
  sigset_t ending, before;
  sigemptyset(&ending);
  for (int signal : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&ending, signal);
  sigprocmask(SIG_BLOCK, &ending, &before);
  if (errorNumber == 0 && whole.st_size > old.st_size &&
      fallocate(target_, 0, 0, whole.st_size) != 0 &&
      (errno == ENOSPC || errno == EDQUOT || errno == EFBIG)) {
    errorNumber = errno;
    if (ftruncate(target_, old.st_size) != 0) errorNumber = errno;
  }
  std::vector<char> piece(64 * 1024);
  for (off_t at = 0; errorNumber == 0 && at < whole.st_size;) {
    ssize_t got = pread(from, piece.data(), piece.size(), at);
    ssize_t put = got > 0 ? pwrite(target_, piece.data(), static_cast<size_t>(got), at) : got;
    if (put <= 0) errorNumber = put < 0 ? errno : EIO;
    at += put;
  }
  if (errorNumber == 0 && ftruncate(target_, whole.st_size) != 0) errorNumber = errno;
  sigprocmask(SIG_SETMASK, &before, nullptr);
  temporary_.Remove();
  if (errorNumber != 0) Fail(errorNumber);
  return errorNumber == 0;
}

void OutputFile::Discard() {
  if (out_) std::fclose(out_);
  out_ = nullptr;
  temporary_.Remove();
  made_.Remove();
  if (target_ >= 0) close(target_);
  if (folder_ >= 0) close(folder_);
  target_ = folder_ = -1;
  name_.clear();
  temporaryName_.clear();
  through_ = closed_ = false;
}

int OutputFile::Descriptor() const {
  if (through_) return out_ ? fileno(out_) : -1;
  return target_;
}

int OutputFile::NewFolder() const { return Descriptor() < 0 ? folder_ : -1; }

}  // namespace cli
