// OutputFile on Windows. The same promises as on POSIX (output_file.h), in
// Windows' way: a regular file is written under a temporary name beside it,
// and that file is marked for deletion while it is written, so the system
// removes it however the tool ends (Ctrl+C, a crash, the Task Manager).
// PutInPlace unmarks it and renames it over the file through its own handle.
// What is no file on a disk (NUL, CON, a pipe) is written as it is. Windows
// has no links to follow in the shell's way, no owners to keep, and makes a
// new file only when it is whole, so none of that needs doing here.
#include <windows.h>
// After windows.h:
#include <fcntl.h>
#include <io.h>
#include <process.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <vector>

#include "apps/headless/output_file.h"
#include "apps/headless/quoted.h"
#include "apps/headless/utf8_path.h"
#include "apps/headless/wide_names.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

int temporaryCount = 0;

HANDLE HandleOf(std::FILE* file) { return reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(file))); }

bool MarkForDeletion(HANDLE file, bool deleted) {
  FILE_DISPOSITION_INFO disposition = {static_cast<BOOLEAN>(deleted)};
  return SetFileInformationByHandle(file, FileDispositionInfo, &disposition, sizeof disposition);
}

// Renames the open `file` to `to`, replacing a file of that name.
bool RenameOver(HANDLE file, const std::wstring& to) {
  std::vector<char> buffer(sizeof(FILE_RENAME_INFO) + to.size() * sizeof(wchar_t));
  auto* rename = reinterpret_cast<FILE_RENAME_INFO*>(buffer.data());
  rename->ReplaceIfExists = TRUE;
  rename->RootDirectory = nullptr;
  rename->FileNameLength = static_cast<DWORD>(to.size() * sizeof(wchar_t));
  std::memcpy(rename->FileName, to.data(), rename->FileNameLength);
  return SetFileInformationByHandle(file, FileRenameInfo, rename, static_cast<DWORD>(buffer.size()));
}

}  // namespace

bool OutputFile::Open(const std::string& path) {
  Discard();
  path_ = path;
  error_.clear();
  if (path == "-") return OpenThrough(_dup(1));
  DWORD attributes = GetFileAttributesW(Wide(path).c_str());
  if (attributes == INVALID_FILE_ATTRIBUTES) {
    DWORD error = GetLastError();
    if (error == ERROR_FILE_NOT_FOUND) return OpenNew();
    Fail(ErrnoOf(error));
    return false;
  }
  if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
    Fail(EISDIR);
    return false;
  }
  // Opened for writing as a shell's ">" opens it, only without emptying it:
  // a file the user may not write is refused now.
  int fd = _wopen(Wide(path).c_str(), _O_WRONLY | _O_BINARY | _O_NOINHERIT);
  if (fd < 0) {
    Fail(errno);
    return false;
  }
  if (GetFileType(reinterpret_cast<HANDLE>(_get_osfhandle(fd))) != FILE_TYPE_DISK) return OpenThrough(fd);
  target_ = fd;
  name_ = path;
  return true;
}

// A name not there yet: the temporary file is tried out now, so that a
// folder that is not there or cannot be written is refused before the run.
bool OutputFile::OpenNew() {
  if (Utf8Path(path_).filename().empty()) {
    Fail(EISDIR);  // "new\"
    return false;
  }
  name_ = path_;
  if (!StartWriting()) return false;
  std::fclose(out_);  // marked for deletion: gone with its handle
  out_ = nullptr;
  temporaryName_.clear();
  return true;
}

bool OutputFile::OpenThrough(int fd) {
  if (fd >= 0) out_ = _fdopen(fd, "wb");
  if (!out_) {
    Fail(errno);
    if (fd >= 0) _close(fd);
    return false;
  }
  _setmode(fd, _O_BINARY);
  through_ = true;
  return true;
}

bool OutputFile::StartWriting() {
  if (out_ || name_.empty()) return out_ != nullptr;
  fs::path target = Utf8Path(name_);
  for (int attempt = 0; attempt < 100; ++attempt) {
    std::string name = ".";
    name += target.filename().string().substr(0, 200);
    name += ".part-" + std::to_string(_getpid()) + "-" + std::to_string(++temporaryCount);
    std::string temporary = (target.parent_path() / Utf8Path(name)).string();
    HANDLE file = CreateFileW(Wide(temporary).c_str(), GENERIC_READ | GENERIC_WRITE | DELETE, 0, nullptr,
                              CREATE_NEW, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
      DWORD error = GetLastError();
      if (error == ERROR_FILE_EXISTS) continue;
      Fail(ErrnoOf(error));
      return false;
    }
    int fd = -1;
    if (!MarkForDeletion(file, true) ||
        (fd = _open_osfhandle(reinterpret_cast<intptr_t>(file), _O_RDWR | _O_BINARY)) < 0 ||
        !(out_ = _fdopen(fd, "w+b"))) {
      int errorNumber = fd < 0 ? ErrnoOf(GetLastError()) : errno;
      if (fd >= 0) {
        _close(fd);
      } else {
        CloseHandle(file);
      }
      DeleteFileW(Wide(temporary).c_str());
      Fail(errorNumber);
      return false;
    }
    temporaryName_ = temporary;
    return true;
  }
  Fail(EEXIST);
  return false;
}

bool OutputFile::PutInPlace() {
  if (!Close()) return false;
  if (through_ || !out_) return true;
  // The file's own handle would keep it from being replaced.
  if (target_ >= 0) _close(target_);
  target_ = -1;
  HANDLE file = HandleOf(out_);
  std::error_code error;
  std::wstring to = fs::absolute(Utf8Path(name_), error).wstring();
  if (!MarkForDeletion(file, false) || !RenameOver(file, to)) {
    Fail(ErrnoOf(GetLastError()));
    MarkForDeletion(file, true);
  }
  if (std::fclose(out_) != 0 && error_.empty()) Fail(errno);
  out_ = nullptr;
  temporaryName_.clear();
  return error_.empty();
}

void OutputFile::Discard() {
  if (out_) std::fclose(out_);
  out_ = nullptr;
  if (target_ >= 0) _close(target_);
  target_ = folder_ = -1;
  name_.clear();
  temporaryName_.clear();
  through_ = closed_ = false;
}

int OutputFile::Descriptor() const {
  if (through_) return out_ ? _fileno(out_) : -1;
  return target_;
}

// A new file is known by its path (NewName).
int OutputFile::NewFolder() const { return -1; }

}  // namespace cli
