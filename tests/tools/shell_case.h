// Running the built gerippel-headless from a shell, as a user would, and
// telling what it did to the files of a folder.
#pragma once

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <map>
#include <string>

#include "tests/tools/scratch_dir.h"

namespace clitest {

inline const std::string kBinary = GERIPPEL_BINARY_DIR "/gerippel-headless";

inline std::string ShellQuoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

// `line` with each three-letter mark ("{B}") replaced by its value.
inline std::string Expand(std::string line, const std::map<std::string, std::string>& marks) {
  for (const auto& [mark, value] : marks) {
    for (size_t at = 0; (at = line.find(mark, at)) != std::string::npos; at += value.size()) {
      line.replace(at, mark.size(), value);
    }
  }
  return line;
}

// Every file under `dir` as it stands: its permissions, owner, links and
// contents (a link: where it points; links are never followed).
inline void AddFileStates(const std::filesystem::path& top, const std::filesystem::path& dir,
                          std::map<std::string, std::string>& files) {
  namespace fs = std::filesystem;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    struct stat info;
    if (lstat(entry.path().c_str(), &info) != 0) continue;
    char head[64];
    std::snprintf(head, sizeof head, "%04o %u:%u %lu links: ", info.st_mode & 07777,
                  static_cast<unsigned>(info.st_uid), static_cast<unsigned>(info.st_gid),
                  static_cast<unsigned long>(info.st_nlink));
    std::string state = head;
    if (S_ISLNK(info.st_mode)) {
      state += "-> " + fs::read_symlink(entry.path()).string();
    } else if (S_ISREG(info.st_mode)) {
      state += ReadFile(entry.path().string());
    } else {
      state += S_ISDIR(info.st_mode) ? "(folder)" : "(other)";
    }
    files[entry.path().lexically_relative(top).string()] = state;
    if (S_ISDIR(info.st_mode)) AddFileStates(top, entry.path(), files);
  }
}

inline std::map<std::string, std::string> FileStates(const std::filesystem::path& dir) {
  std::map<std::string, std::string> files;
  AddFileStates(dir, dir, files);
  return files;
}

}  // namespace clitest
