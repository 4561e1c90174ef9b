// The Windows build makes no videos yet: ffmpeg is run through POSIX
// descriptors and posix_spawn (video_writer.cpp, helper_program.cpp). --video
// is refused there before the run, with one line, as without ffmpeg.
#include "apps/headless/quoted.h"
#include "apps/headless/video_writer.h"

namespace cli {

std::string VideoWriter::Prepare(const std::string& path) {
  return "cannot write " + Escaped(path) + ": --video is not available in the Windows build";
}

std::string VideoWriter::Write(const png::ScreenRecording&, const pc::SpeakerTimeline&, pc::Micros) {
  return "cannot write " + Escaped(file_.Path()) + ": --video is not available in the Windows build";
}

}  // namespace cli
