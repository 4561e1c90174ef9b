// Pictures of the screen in the --shots directory: 0001.png, 0002.png ...
// whenever the game starts to wait for input, at-MS.png at given times, and
// final.png with the last picture shown. Files of the same names are
// replaced; nothing else in the directory is touched.
//
// The numbers have four digits, as most runs need no more, and as many as
// they need past 9999 (10000.png ...): so the names of a long run sort in
// order by number (ls -v, sort -V), not by plain text. The names cannot be
// padded to the width the run needs, since nobody knows it before the run
// has ended.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "platform/clock.h"
#include "platform/raster/screen.h"

namespace cli {

class ShotWriter {
 public:
  // A name this writer may give a picture.
  static bool IsPictureName(std::string_view name);

  ShotWriter() = default;
  ShotWriter(const ShotWriter&) = delete;
  ShotWriter& operator=(const ShotWriter&) = delete;
  // A folder Prepare made is removed again when the run put nothing into it
  // (it was refused, or failed before its first picture).
  ~ShotWriter();

  // Makes `dir` ready: creates it when it is missing (its parent must exist)
  // and checks that files can be made in it. An error message, or empty.
  std::string Prepare(const std::string& dir);

  void WriteIdle(const pc::Screen& screen);
  void WriteAt(pc::Micros at, const pc::Screen& screen);
  void WriteFinal(const pc::Screen& screen);

  // The first picture that could not be written, or empty. The run stops
  // there; the pictures before it stay.
  const std::string& Error() const { return error_; }
  // How many at-MS.png pictures have been taken.
  size_t AtCount() const { return atCount_; }

 private:
  void Write(const std::string& name, const pc::Screen& screen);

  std::string dir_;
  bool made_ = false;
  int idleCount_ = 0;
  size_t atCount_ = 0;
  std::string error_;
};

}  // namespace cli
