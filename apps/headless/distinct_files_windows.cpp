// CheckDistinctFiles on Windows: a file is known by its volume's serial
// number and its index there (NTFS's inode), which the C runtime's stat does
// not give; a new file by its folder and its name, whose case does not count
// on Windows.
#include <windows.h>
// After windows.h:
#include <io.h>

#include <cwctype>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "apps/headless/distinct_files.h"
#include "apps/headless/quoted.h"
#include "apps/headless/shot_writer.h"
#include "apps/headless/utf8_path.h"
#include "apps/headless/wide_names.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

struct Identity {
  DWORD volume = 0;
  uint64_t index = 0;
  std::wstring newName;  // in lower case
  bool operator==(const Identity&) const = default;
};

struct Named {
  std::string shown;
  std::optional<Identity> identity;  // none: a device (NUL, CON), or unknown
  std::optional<Identity> folder;    // a new file's folder
  std::string newName;
};

std::optional<Identity> IdentityOfHandle(HANDLE handle) {
  BY_HANDLE_FILE_INFORMATION info;
  if (handle == INVALID_HANDLE_VALUE || GetFileType(handle) != FILE_TYPE_DISK ||
      !GetFileInformationByHandle(handle, &info)) {
    return std::nullopt;
  }
  return Identity{info.dwVolumeSerialNumber, (uint64_t(info.nFileIndexHigh) << 32) | info.nFileIndexLow, L""};
}

// No access asked for, so that a file another program has open is seen
// too; a folder opens only with backup semantics.
std::optional<Identity> IdentityOf(const fs::path& path) {
  HANDLE handle = CreateFileW(path.empty() ? L"." : path.c_str(), 0,
                              FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE, nullptr, OPEN_EXISTING,
                              FILE_FLAG_BACKUP_SEMANTICS, nullptr);
  std::optional<Identity> identity = IdentityOfHandle(handle);
  if (handle != INVALID_HANDLE_VALUE) CloseHandle(handle);
  return identity;
}

std::optional<Identity> IdentityOfDescriptor(int fd) {
  return IdentityOfHandle(reinterpret_cast<HANDLE>(_get_osfhandle(fd)));
}

Named FromOutput(const std::string& option, const OutputFile& file) {
  std::string name = file.Path() == "-" ? "- (standard output)" : Escaped(file.Path());
  Named named{option + " " + name, {}, {}, {}};
  if (file.Descriptor() >= 0) {
    named.identity = IdentityOfDescriptor(file.Descriptor());
    return named;
  }
  fs::path path = Utf8Path(file.NewName());
  named.folder = IdentityOf(path.parent_path());
  named.newName = path.filename().string();
  if (named.folder) {
    std::wstring lower = path.filename().wstring();
    for (wchar_t& c : lower) c = static_cast<wchar_t>(std::towlower(c));
    named.identity = Identity{named.folder->volume, named.folder->index, lower};
  }
  return named;
}

std::string SameFile(const Named& a, const Named& b) {
  return a.shown + " and " + b.shown + " are the same file";
}

}  // namespace

std::string CheckDistinctFiles(const Arguments& arguments, const std::vector<NamedOutput>& outputs) {
  std::vector<Named> files;
  if (const std::optional<std::string>& path = arguments.keysFile) {
    bool isStdin = *path == "-";
    files.push_back({isStdin ? "--keys-file - (standard input)" : "--keys-file " + Escaped(*path),
                     isStdin ? IdentityOfDescriptor(0) : IdentityOf(Utf8Path(*path)),
                     {},
                     {}});
  }
  for (const auto& [option, file] : outputs) files.push_back(FromOutput(option, *file));
  for (size_t i = 0; i < files.size(); ++i) {
    for (size_t j = i + 1; j < files.size(); ++j) {
      if (files[i].identity && files[i].identity == files[j].identity) {
        return SameFile(files[i], files[j]);
      }
    }
  }
  if (!arguments.shotsDir) return "";

  std::optional<Identity> shots = IdentityOf(Utf8Path(*arguments.shotsDir));
  for (const Named& file : files) {
    if (shots && file.folder == shots && ShotWriter::IsPictureName(file.newName)) {
      return file.shown + " is the name of a picture in --shots " + Escaped(*arguments.shotsDir);
    }
  }
  // The files of pictures already there.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(Utf8Path(*arguments.shotsDir), error)) {
    if (!ShotWriter::IsPictureName(entry.path().filename().string())) continue;
    bool isLink = entry.is_symlink(error);
    Named picture{"the picture " + Escaped(entry.path().string()), IdentityOf(entry.path()), {}, {}};
    for (const Named& file : files) {
      if (!picture.identity || picture.identity != file.identity) continue;
      if (isLink) return SameFile(file, picture);
      return file.shown + " is the name of a picture in --shots " + Escaped(*arguments.shotsDir);
    }
  }
  return "";
}

}  // namespace cli
