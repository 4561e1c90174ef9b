// --video: the run as a video file with its sound, made by ffmpeg (Debian's
// package ffmpeg), which only this needs. The name says the format: .webm
// is VP9 with Opus, .mp4 H.264 with AAC, both as browsers play them.
//
// The pictures are the display's at 50 frames a second, the intro's own
// pace: the frame at time t shows what the display showed at t. They go
// to ffmpeg through a pipe as raw RGB, and are scaled up twice, each pixel
// a 2x2 block, so the codecs' half-resolution colour keeps every pixel's
// colour. A last frame shows the picture the run left where the 50 a second
// missed it (a key drawn just as the keys ran out). The sound is the WAV's
// (--wav), from a file ffmpeg reads. ffmpeg writes into a file of the
// tool's own without a name; the user's path never reaches it, and the
// video is written to that path as the other outputs are (output_file.h).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "apps/headless/output_file.h"
#include "apps/png/screen_recording.h"
#include "platform/speaker_timeline.h"

namespace cli {

enum class VideoFormat { WebM, Mp4 };

// By the name's ending, in any letter case; none for another.
std::optional<VideoFormat> VideoFormatOf(std::string_view path);

class VideoWriter {
 public:
  // Before the run: finds ffmpeg and opens the file. An error message, or empty.
  std::string Prepare(const std::string& path);
  OutputFile& File() { return file_; }
  // After the run, which ended at `end`: makes the video and writes it,
  // not yet in place. An error message, or empty.
  std::string Write(const png::ScreenRecording& recording, const pc::SpeakerTimeline& speaker,
                    pc::Micros end);

 private:
  std::string ffmpeg_;
  VideoFormat format_ = VideoFormat::WebM;
  OutputFile file_;
};

}  // namespace cli
