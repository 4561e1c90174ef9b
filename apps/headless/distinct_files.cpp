/*
 * Finds out whether two names on the command line lead to one file, by comparing what the kernel
 * says about them instead of their spelling. The script and the outputs are first compared with
 * each other, then with the picture names that could be created in the --shots folder, and last
 * with the pictures already in it. The first clash found becomes the message. The outputs must be
 * open by then, since each supplies either a descriptor or its folder and new name.
 */
#include "apps/headless/distinct_files.h"

#include <sys/stat.h>

#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

#include "apps/headless/quoted.h"
#include "apps/headless/shot_writer.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

// Which file it is: one there by its device and inode, a new one by its
// folder's and its own name.
struct Identity {
  // All three fields are compared together. A file that exists has an empty newName, so a new
  // file, which carries its folder's device and inode, is never taken for the folder itself.
  dev_t device = 0;
  ino_t inode = 0;
  std::string newName;
  bool operator==(const Identity&) const = default;
};

struct Named {
  std::string shown;                 // how the message names it
  std::optional<Identity> identity;  // none: a character device, or unknown
  // Set only together with an identity that has a newName; CheckDistinctFiles relies on this when
  // it reads the name through identity.
  std::optional<Identity> folder;    // a new file's folder
};

std::optional<Identity> IdentityOf(int statResult, const struct stat& info) {
  // The result is tested first because info is not filled in when the call failed. Character
  // devices get no identity, so they never clash.
  if (statResult != 0 || S_ISCHR(info.st_mode)) return std::nullopt;
  return Identity{info.st_dev, info.st_ino, ""};
}

Named FromOutput(const std::string& option, const OutputFile& file) {
  std::string name = file.Path() == "-" ? "- (standard output)" : Escaped(file.Path());
  Named named{option + " " + name, {}, {}};
  struct stat info;
  // With a descriptor the open file itself is asked. Otherwise the name is looked up relative to
  // the folder's descriptor, with links followed, and only if nothing is found there does the
  // folder with the name stand for the file.
  if (file.Descriptor() >= 0) {
    named.identity = IdentityOf(fstat(file.Descriptor(), &info), info);
  } else if (fstatat(file.NewFolder(), file.NewName().c_str(), &info, 0) == 0) {
    named.identity = IdentityOf(0, info);  // made by now, by another output's link
  } else if (fstat(file.NewFolder(), &info) == 0) {
    named.folder = IdentityOf(0, info);
    named.identity = Identity{info.st_dev, info.st_ino, file.NewName()};
  }
  return named;
}

std::string SameFile(const Named& a, const Named& b) {
  return a.shown + " and " + b.shown + " are the same file";
}

}  // namespace

std::string CheckDistinctFiles(const Arguments& arguments, const std::vector<NamedOutput>& outputs) {
  std::vector<Named> files;
  struct stat info;
  if (const std::optional<std::string>& path = arguments.keysFile) {
    bool isStdin = *path == "-";
    int found = isStdin ? fstat(0, &info) : stat(path->c_str(), &info);
    files.push_back({isStdin ? "--keys-file - (standard input)" : "--keys-file " + Escaped(*path),
                     IdentityOf(found, info),
                     {}});
  }
  for (const auto& [option, file] : outputs) files.push_back(FromOutput(option, *file));
  for (size_t i = 0; i < files.size(); ++i) {
    for (size_t j = i + 1; j < files.size(); ++j) {
      // Testing one side is enough, as an empty identity never equals a filled one. Without the
      // test, two unknown files or two devices would count as the same.
      if (files[i].identity && files[i].identity == files[j].identity) {
        return SameFile(files[i], files[j]);
      }
    }
  }
  if (!arguments.shotsDir) return "";

  std::optional<Identity> shots = IdentityOf(stat(arguments.shotsDir->c_str(), &info), info);
  for (const Named& file : files) {
    // Catches an output that does not exist yet, such as --wav DIR/0001.png, which the scan of the
    // folder below could not find.
    if (shots && file.folder == shots && ShotWriter::IsPictureName(file.identity->newName)) {
      return file.shown + " is the name of a picture in --shots " + Escaped(*arguments.shotsDir);
    }
  }
  // The files of pictures already there.
  std::error_code error;
  // With the error argument, a folder that cannot be opened gives an empty range instead of an
  // exception.
  for (const fs::directory_entry& entry : fs::directory_iterator(*arguments.shotsDir, error)) {
    if (!ShotWriter::IsPictureName(entry.path().filename().string())) continue;
    struct stat own;
    // lstat looks at the entry itself, while the stat below follows it to the file that is
    // compared. For a link the message names both sides, because the output's own name may look
    // nothing like a picture's.
    bool isLink = lstat(entry.path().c_str(), &own) == 0 && S_ISLNK(own.st_mode);
    Named picture{"the picture " + Escaped(entry.path().string()),
                  IdentityOf(stat(entry.path().c_str(), &info), info),
                  {}};
    for (const Named& file : files) {
      if (!picture.identity || picture.identity != file.identity) continue;
      if (isLink) return SameFile(file, picture);
      return file.shown + " is the name of a picture in --shots " + Escaped(*arguments.shotsDir);
    }
  }
  return "";
}

}  // namespace cli
