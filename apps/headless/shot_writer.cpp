/*
 * Prepare settles the folder before the first picture; the public writers then each build a name
 * and pass it to Write, which saves a PNG under dir_. The first failure stays in error_ and turns
 * later writes into no-ops, though the counters still advance.
 */
#include "apps/headless/shot_writer.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <system_error>

#include "apps/headless/png_writer.h"
#include "apps/headless/quoted.h"
#include "apps/headless/utf8_path.h"

namespace cli {

std::string ShotWriter::Prepare(const std::string& dir) {
  namespace fs = std::filesystem;
  std::error_code error;
  if (fs::exists(Utf8Path(dir), error) && !fs::is_directory(Utf8Path(dir), error)) {
    return "cannot write into " + Escaped(dir) + ": not a directory";
  }
  // False without an error when the folder was already there, so the destructor leaves a folder it
  // did not make.
  made_ = fs::create_directory(Utf8Path(dir), error);
  dir_ = dir;
  if (error) return "cannot create directory " + Escaped(dir) + ": " + error.message();
  if (access(dir.c_str(), W_OK | X_OK) != 0) {
    return "cannot write into " + Escaped(dir) + ": " + std::strerror(errno);
  }
  return "";
}

ShotWriter::~ShotWriter() {
  if (made_) rmdir(dir_.c_str());  // fails, as it should, once a picture is in it
}

void ShotWriter::WriteIdle(const pc::Screen& screen) {
  char name[32];
  std::snprintf(name, sizeof name, "%04d.png", ++idleCount_);
  Write(name, screen);
}

void ShotWriter::WriteAt(pc::Micros at, const pc::Screen& screen) {
  ++atCount_;
  // Whole milliseconds: 1234567 gives at-1234.png, and a second picture within that millisecond
  // replaces the first.
  Write("at-" + std::to_string(at / 1000) + ".png", screen);
}

bool ShotWriter::IsPictureName(std::string_view name) {
  auto digits = [](std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos;
  };
  if (name == "final.png") return true;
  if (!name.ends_with(".png")) return false;
  name.remove_suffix(4);
  if (name.starts_with("at-")) return digits(name.substr(3));
  // Matches WriteIdle's %04d, which pads but never cuts: 0001 and 10000 pass, 001 does not.
  return name.size() >= 4 && digits(name);
}

void ShotWriter::WriteFinal(const pc::Screen& screen) { Write("final.png", screen); }

void ShotWriter::Write(const std::string& name, const pc::Screen& screen) {
  if (!error_.empty()) return;
  std::string error = WritePng((Utf8Path(dir_) / name).string(), screen);
  error_ = error;
}

}  // namespace cli
