/*
 * Finds out whether two of the run's files are really one, by comparing device and inode numbers
 * instead of paths. CheckDistinctFiles describes the script and the sound outputs as Named values,
 * compares them in pairs, then holds them against the pictures in the shots folder, by name and
 * through links. It returns the first clash as a message. A file without an identity matches no
 * other by identity.
 */
#include "tools/headless/distinct_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "tools/headless/output_file.h"
#include "tools/headless/quoted.h"
#include "tools/headless/shot_writer.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

// Which file a name means: an existing one by its device and inode, a
// missing one by its folder's and its own name.
struct Identity {
  dev_t device = 0;
  ino_t inode = 0;
  // Empty for an existing file; two missing files in one folder share device and inode and differ
  // only here.
  std::string missingName;
  bool operator==(const Identity&) const = default;
};

struct Named {
  std::string shown;  // how the message names it
  std::optional<Identity> identity;  // none: a character device, or unknown
  std::optional<Identity> folder;    // the folder it is in, when known
  std::string name;                  // its name in that folder
};

std::optional<Identity> IdentityOf(const struct stat& info) {
  if (S_ISCHR(info.st_mode)) return std::nullopt;
  return Identity{info.st_dev, info.st_ino, ""};
}

std::optional<Identity> FolderIdentity(const fs::path& folder) {
  struct stat info;
  // A bare name such as out.wav has an empty parent path, which means the current folder.
  if (stat(folder.empty() ? "." : folder.c_str(), &info) != 0) return std::nullopt;
  return Identity{info.st_dev, info.st_ino, ""};
}

Named FromPath(const std::string& option, const std::string& path) {
  Named named;
  named.shown = option + " " + Escaped(path);
  struct stat info;
  fs::path place = ResolvedPath(path);
  bool exists = stat(path.c_str(), &info) == 0;
  if (exists) named.identity = IdentityOf(info);
  named.folder = FolderIdentity(place.parent_path());
  named.name = place.filename().string();
  // stat gives nothing for a file yet to be written, so the folder's numbers stand in, and two
  // spellings of one missing file can still match.
  if (!exists && named.folder) {
    named.identity = Identity{named.folder->device, named.folder->inode, named.name};
  }
  return named;
}

Named FromDescriptor(const std::string& shown, int fd) {
  Named named;
  named.shown = shown;
  struct stat info;
  // The folder and name stay unset, so the later check by picture name passes a descriptor over;
  // only its identity counts.
  if (fstat(fd, &info) == 0) named.identity = IdentityOf(info);
  return named;
}

std::string SameFile(const Named& a, const Named& b) {
  return a.shown + " and " + b.shown + " are the same file";
}

}  // namespace

std::string CheckDistinctFiles(const Arguments& arguments) {
  std::vector<Named> files;
  if (arguments.keysFile) {
    files.push_back(*arguments.keysFile == "-"
                        ? FromDescriptor("--keys-file - (standard input)", 0)
                        : FromPath("--keys-file", *arguments.keysFile));
  }
  for (const auto& [option, path] : {std::pair{"--sound-log", arguments.soundLog},
                                     std::pair{"--wav", arguments.wav}}) {
    if (!path) continue;
    files.push_back(*path == "-" ? FromDescriptor(std::string(option) + " - (standard output)", 1)
                                 : FromPath(option, *path));
  }
  for (size_t i = 0; i < files.size(); ++i) {
    for (size_t j = i + 1; j < files.size(); ++j) {
      // Two empty optionals compare equal, so the first test is needed: without it --sound-log
      // /dev/null --wav /dev/null would be refused.
      if (files[i].identity && files[i].identity == files[j].identity) {
        return SameFile(files[i], files[j]);
      }
    }
  }
  if (!arguments.shotsDir) return "";

  std::optional<Identity> shots = FolderIdentity(*arguments.shotsDir);
  if (!shots) return "";  // made by the run: nothing in it yet
  for (const Named& file : files) {
    // Goes by folder and name alone: --shots out --wav out/final.png is caught here even when
    // final.png does not exist yet.
    if (file.folder == shots && ShotWriter::IsPictureName(file.name)) {
      return file.shown + " is the name of a picture in --shots " + Escaped(*arguments.shotsDir);
    }
  }
  // A picture already there may be a link to one of the files.
  std::error_code error;
  for (const fs::directory_entry& entry : fs::directory_iterator(*arguments.shotsDir, error)) {
    std::string name = entry.path().filename().string();
    struct stat info;
    // stat follows links, so a picture name linked to the WAV gets the WAV's own identity; a
    // dangling link fails stat and is skipped.
    if (!ShotWriter::IsPictureName(name) || stat(entry.path().c_str(), &info) != 0) continue;
    Named picture;
    picture.shown = "the picture " + Escaped(entry.path().string());
    picture.identity = IdentityOf(info);
    for (const Named& file : files) {
      if (picture.identity && picture.identity == file.identity) return SameFile(file, picture);
    }
  }
  return "";
}

}  // namespace cli
