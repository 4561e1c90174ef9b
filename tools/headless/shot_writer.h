// Pictures of the screen in the --shots directory: 0001.png, 0002.png ...
// whenever the game starts to wait for input, at-MS.png at given times, and
// final.png with the last picture shown. Files of the same names are
// replaced; nothing else in the directory is touched.
#pragma once

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/raster/screen.h"

namespace cli {

class ShotWriter {
 public:
  // Makes `dir` ready: creates it when it is missing (its parent must exist)
  // and checks that files can be made in it. An error message, or empty.
  std::string Prepare(const std::string& dir);

  void WriteIdle(const pc::Screen& screen);
  void WriteAt(pc::Micros at, const pc::Screen& screen);
  void WriteFinal(const pc::Screen& screen);

  // The first picture that could not be written, or empty.
  const std::string& Error() const { return error_; }

 private:
  void Write(const std::string& name, const pc::Screen& screen);

  std::string dir_;
  int idleCount_ = 0;
  std::string error_;
};

}  // namespace cli
