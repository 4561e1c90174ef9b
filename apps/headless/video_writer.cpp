/*
 * Makes a video in two stages: Prepare picks the format, finds ffmpeg and opens the user's file,
 * and Write relies on all three after the run. Write renders the sound into an unnamed file,
 * starts ffmpeg, feeds it pictures through a pipe and waits for it to end. Only then is the video
 * copied from a second unnamed file to the user's. A third collects ffmpeg's messages, whose last
 * line goes into the error.
 */
#include "apps/headless/video_writer.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <vector>

#include "apps/headless/helper_program.h"
#include "apps/headless/quoted.h"
#include "apps/headless/wav_writer.h"

namespace cli {
namespace {

// In microseconds. kFrameRate has to name the same rate (1,000,000 / 20,000 = 50), or the pictures
// drift from the sound.
constexpr pc::Micros kFrameLength = 20000;  // 50 frames a second
constexpr char kFrameRate[] = "50";
constexpr size_t kFrameBytes = 3 * pc::kScreenWidth * pc::kScreenHeight;

// Closes a descriptor when it goes.
struct Descriptor {
  int fd = -1;
  ~Descriptor() {
    if (fd >= 0) close(fd);
  }
};

bool WriteAll(int fd, const void* data, size_t size) {
  const char* bytes = static_cast<const char*>(data);
  while (size > 0) {
    ssize_t put = write(fd, bytes, size);
    // Interrupted before anything was written, so the same bytes are tried again.
    if (put < 0 && errno == EINTR) continue;
    if (put <= 0) return false;
    bytes += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

// The last line the program wrote, for the one line of an error.
std::string LastLine(int log) {
  std::string text;
  std::array<char, 4096> piece;
  ssize_t got;
  // pread takes its own position, so the log is read from its start wherever writing left the
  // descriptor's offset.
  for (off_t at = 0; (got = pread(log, piece.data(), piece.size(), at)) > 0; at += got) {
    text.append(piece.data(), static_cast<size_t>(got));
  }
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  size_t start = text.find_last_of("\r\n");
  return start == std::string::npos ? text : text.substr(start + 1);
}

// The numbers 3 and 4 in here stand for the sound and the output, in the order Write passes the
// descriptors to Start.
std::vector<std::string> Arguments(VideoFormat format) {
  std::vector<std::string> args = {
      "ffmpeg", "-nostdin", "-hide_banner", "-loglevel", "error",
      // The output is the tool's own new file, already there as /dev/fd/4.
      "-y",
      "-f", "rawvideo", "-pixel_format", "rgb24",
      "-video_size", std::to_string(pc::kScreenWidth) + "x" + std::to_string(pc::kScreenHeight),
      "-framerate", kFrameRate, "-i", "pipe:0",
      "-f", "wav", "-i", "pipe:3",
      "-map", "0:v:0", "-map", "1:a:0",
      "-vf", "scale=iw*2:ih*2:flags=neighbor", "-pix_fmt", "yuv420p"};
  std::vector<std::string> codecs;
  if (format == VideoFormat::WebM) {
    codecs = {"-c:v", "libvpx-vp9", "-crf", "18", "-b:v", "0", "-deadline", "realtime",
              "-cpu-used", "8", "-row-mt", "1", "-c:a", "libopus", "-b:a", "96k", "-f", "webm"};
  } else {
    // faststart moves the index to the front once the video is complete, which needs an output
    // that can seek: a file, not a pipe.
    codecs = {"-c:v", "libx264", "-preset", "medium", "-crf", "20", "-tune", "animation",
              "-c:a", "aac", "-b:a", "128k", "-movflags", "+faststart", "-f", "mp4"};
  }
  args.insert(args.end(), codecs.begin(), codecs.end());
  args.push_back("file:/dev/fd/4");
  return args;
}

// Hands ffmpeg the display's pictures at 50 frames a second, and the
// run's last picture after them where the last of those missed it.
bool PutFrames(HelperProgram& ffmpeg, const png::ScreenRecording& recording) {
  const std::vector<png::ScreenRecording::Frame>& frames = recording.Frames();
  // Rounded up, and at least one picture: an end at 50000 gives 3 frames, at 0, 20000 and 40000.
  pc::Micros count = std::max<pc::Micros>(1, (recording.EndTime() + kFrameLength - 1) / kFrameLength);
  pc::Screen canvas;
  std::vector<uint8_t> rgb(kFrameBytes);
  size_t next = 0;
  auto put = [&] {
    uint8_t* out = rgb.data();
    for (const uint8_t* pixel = canvas.Data(); out < rgb.data() + rgb.size(); ++pixel) {
      uint32_t colour = pc::kPalette[*pixel & 0x0F];
      *out++ = static_cast<uint8_t>(colour >> 16);
      *out++ = static_cast<uint8_t>(colour >> 8);
      *out++ = static_cast<uint8_t>(colour);
    }
    return ffmpeg.Write(rgb.data(), rgb.size());
  };
  for (pc::Micros frame = 0; frame < count; ++frame) {
    // Every change due by now goes onto the same canvas in order. When several fall within one
    // frame only the last state is sent, and when none does the picture is repeated.
    for (; next < frames.size() && frames[next].start <= frame * kFrameLength; ++next) {
      png::ScreenRecording::Unpack(frames[next], canvas);
    }
    if (!put()) return false;
  }
  // Changes after the last frame's time are still waiting here: with an end at 50000 and a change
  // at 45000, the last frame was at 40000, so one more is sent.
  if (next == frames.size()) return true;
  for (; next < frames.size(); ++next) png::ScreenRecording::Unpack(frames[next], canvas);
  return put();
}

}  // namespace

std::string VideoWriter::Prepare(const std::string& path) {
  // A path with another ending gets WebM.
  format_ = VideoFormatOf(path).value_or(VideoFormat::WebM);
  ffmpeg_ = FindProgram("ffmpeg");
  if (ffmpeg_.empty()) {
    return "cannot write " + Escaped(path) +
           ": --video needs ffmpeg, which is not installed (Debian package ffmpeg)";
  }
  if (!file_.Open(path)) return file_.Error();
  return "";
}

std::string VideoWriter::Write(const png::ScreenRecording& recording,
                               const pc::SpeakerTimeline& speaker, pc::Micros end) {
  const std::string failed = "cannot write " + Escaped(file_.Path()) + ": ";
  Descriptor wav{UnnamedFile()}, video{UnnamedFile()}, log{UnnamedFile()};
  if (wav.fd < 0 || video.fd < 0 || log.fd < 0) {
    return failed + "no temporary file for ffmpeg: " + std::strerror(errno);
  }
  bool wavWritten = true;
  auto putWav = [&](const void* data, size_t size) {
    // Once false it stays false. PutWav returns true even when a write fails, so this flag is what
    // tells a full disk from a sound that is too long.
    return wavWritten = wavWritten && WriteAll(wav.fd, data, size);
  };
  if (!PutWav(putWav, speaker, end)) {
    return failed + "more sound than a WAV file holds";
  }
  // Writing left the offset at the end, and ffmpeg's inherited descriptor shares it; without the
  // rewind it would find no sound.
  if (!wavWritten || lseek(wav.fd, 0, SEEK_SET) != 0) {
    return failed + "no room for its sound in a temporary file: " + std::strerror(errno);
  }

  HelperProgram ffmpeg;
  if (!ffmpeg.Start(ffmpeg_, Arguments(format_), log.fd, {wav.fd, video.fd})) {
    return failed + "cannot run " + Escaped(ffmpeg_) + ": " + std::strerror(errno);
  }
  bool allTaken = PutFrames(ffmpeg, recording);
  // Called even when the pictures were not all taken, since the exit status and the complete log
  // are there only after ffmpeg has ended.
  int code = ffmpeg.Finish();
  if (code != 0 || !allTaken) {
    std::string why = LastLine(log.fd);
    return failed + "ffmpeg failed (exit status " + std::to_string(code) + ")" +
           (why.empty() ? "" : ": " + why);
  }

  std::vector<char> piece(1 << 16);
  ssize_t got;
  off_t at = 0;
  for (; (got = pread(video.fd, piece.data(), piece.size(), at)) > 0; at += got) {
    if (!file_.Write(piece.data(), static_cast<size_t>(got))) break;
  }
  if (got < 0) return failed + "cannot read ffmpeg's output: " + std::strerror(errno);
  // A failed first write also leaves at at 0, so the file's own error is checked to keep it from
  // being reported as missing output.
  if (at == 0 && file_.Error().empty()) return failed + "ffmpeg wrote nothing";
  file_.Close();
  return file_.Error();
}

}  // namespace cli
