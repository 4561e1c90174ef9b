// gerippel-headless --apng and --video, run as a user runs them: the
// animation against the pictures --shot-at takes, the video's sound
// against the WAV of the same run.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/tools/apng_reader.h"
#include "tests/tools/shell_case.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

using clitest::kBinary;
using clitest::ShellQuoted;

// The won route with time between the keys, as someone plays it: a second
// of the intro, the title while its tune plays, and the turns at a pace
// that changes, so that frames start and end at all sorts of times.
std::string TimedWonRoute() {
  std::ifstream in(GERIPPEL_SOURCE_DIR "/tests/data/routes/won.keys");
  std::string script = "+1000", key;
  for (int i = 0; in >> key; ++i) script += " " + key + " +" + std::to_string(100 + 37 * (i % 7));
  return script;
}

int ExitCodeOf(const std::string& command) {
  int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Output(const std::string& command) {
  std::string text;
  if (FILE* pipe = popen(command.c_str(), "r")) {
    char piece[4096];
    size_t got;
    while ((got = fread(piece, 1, sizeof piece, pipe)) > 0) text.append(piece, got);
    pclose(pipe);
  }
  return text;
}

TEST(AnimationBinary, ShowsAtEveryTimeWhatShotAtTakesThen) {
  ASSERT_TRUE(fs::exists(kBinary)) << kBinary << " is not built";
  clitest::ScratchDir dir;
  const std::string run = ShellQuoted(kBinary) + " --clock 20:15:10 --keys " +
                          ShellQuoted(TimedWonRoute());
  ASSERT_EQ(ExitCodeOf(run + " --apng " + ShellQuoted(dir / "won.png")), 0);
  clitest::Apng apng = clitest::ReadApng(clitest::ReadFile(dir / "won.png"));
  ASSERT_TRUE(apng.animated);
  EXPECT_EQ(apng.plays, 1u);
  ASSERT_GT(apng.frames.size(), 60u);  // the intro's sparkle, the title, the turns, the end

  // --shot-at T takes the picture as the clock reaches T, before what
  // happens at T: the animation's picture just before T. Each frame's
  // start, a millisecond after it and its middle; nothing at 0, before
  // which nothing was shown.
  std::vector<pc::Micros> times;
  for (const clitest::ApngFrame& frame : apng.frames) {
    for (pc::Micros t : {frame.start, frame.start + 1000, frame.start + frame.length / 2000 * 1000}) {
      if (t > 0 && t < apng.Length() && (times.empty() || t > times.back())) times.push_back(t);
    }
  }
  std::string list;
  for (pc::Micros t : times) {
    if (!list.empty()) list += ',';
    list += std::to_string(t / 1000);
  }
  ASSERT_EQ(ExitCodeOf(run + " --shots " + ShellQuoted(dir / "shots") + " --shot-at " + list), 0);
  int compared = 0;
  for (pc::Micros t : times) {
    std::string shot = clitest::ReadFile(dir / ("shots/at-" + std::to_string(t / 1000) + ".png"));
    ASSERT_FALSE(shot.empty()) << t / 1000 << " ms";
    clitest::Apng still = clitest::ReadApng(shot);
    ASSERT_EQ(still.frames.size(), 1u);
    EXPECT_TRUE(still.frames[0].picture == apng.At(t - 1)) << "at " << t / 1000 << " ms";
    ++compared;
  }
  EXPECT_GT(compared, 150);
  // It ends on the won screen, the run's last picture.
  EXPECT_TRUE(apng.frames.back().picture ==
              clitest::ReadApng(clitest::ReadFile(dir / "shots/final.png")).frames[0].picture);
}

std::vector<int16_t> Samples(const std::string& raw) {
  std::vector<int16_t> samples(raw.size() / 2);
  for (size_t i = 0; i < samples.size(); ++i) {
    samples[i] = static_cast<int16_t>(uint8_t(raw[2 * i]) | uint8_t(raw[2 * i + 1]) << 8);
  }
  return samples;
}

// How alike two sounds are with `b` moved by `lag` samples: 1 for the same
// shape, near 0 for another pitch.
double Correlation(const std::vector<int16_t>& a, const std::vector<int16_t>& b, long lag) {
  double ab = 0, aa = 0, bb = 0;
  for (long i = 0; i < static_cast<long>(a.size()); ++i) {
    long j = i + lag;
    double y = j >= 0 && j < static_cast<long>(b.size()) ? b[j] : 0;
    ab += a[i] * y;
    aa += double(a[i]) * a[i];
    bb += y * y;
  }
  return aa > 0 && bb > 0 ? ab / std::sqrt(aa * bb) : 0;
}

struct VideoCase {
  std::string name;
  std::string video, audio;  // the codecs ffprobe names
};

void PrintTo(const VideoCase& c, std::ostream* out) { *out << c.name; }

class VideoBinary : public ::testing::TestWithParam<VideoCase> {};

TEST_P(VideoBinary, HasTheRunsSoundAndPictures) {
  const VideoCase& c = GetParam();
  ASSERT_TRUE(fs::exists(kBinary)) << kBinary << " is not built";
  clitest::ScratchDir dir;
  const std::string video = dir / c.name;
  // The intro, the title's tune, and the beep of the first torch at turn 7.
  const std::string keys = "+500 enter +4000 down down left left left left left +700 right";
  ASSERT_EQ(ExitCodeOf(ShellQuoted(kBinary) + " --clock 12:00:00 --keys " + ShellQuoted(keys) +
                " --video " + ShellQuoted(video) + " --wav " + ShellQuoted(dir / "run.wav") +
                " --shots " + ShellQuoted(dir / "shots") + " --shot-at 400,4000 2>/dev/null"),
            124);
  std::string probe = Output("ffprobe -v error -show_entries stream=codec_name,width,height:format=duration "
                             "-of default=noprint_wrappers=1 " + ShellQuoted(video));
  EXPECT_NE(probe.find("codec_name=" + c.video), std::string::npos) << probe;
  EXPECT_NE(probe.find("codec_name=" + c.audio), std::string::npos) << probe;
  EXPECT_NE(probe.find("width=1280\nheight=960"), std::string::npos) << probe;

  std::vector<int16_t> wav = Samples(clitest::ReadFile(dir / "run.wav").substr(44));
  std::vector<int16_t> heard = Samples(Output("ffmpeg -v error -i " + ShellQuoted(video) +
                                              " -vn -ac 1 -ar 48000 -f s16le -"));
  ASSERT_GT(wav.size(), 48000u * 5);
  // As long as the run, give or take a codec's frame of sound.
  EXPECT_NEAR(static_cast<double>(heard.size()), static_cast<double>(wav.size()), 48 * 25.0);
  double duration = std::stod(probe.substr(probe.find("duration=") + 9));
  EXPECT_NEAR(duration, wav.size() / 48000.0, 0.045) << probe;
  // The same tones at the same times: the best match within 20 ms either
  // way is where it belongs, and close (a lossy codec is not bit-exact).
  long bestLag = 0;
  double best = -1;
  for (long lag = -960; lag <= 960; lag += 8) {
    double r = Correlation(wav, heard, lag);
    if (r > best) best = r, bestLag = lag;
  }
  EXPECT_LE(std::abs(bestLag), 48) << "samples off";
  EXPECT_GT(Correlation(wav, heard, 0), 0.95);

  // The picture at 0.38 s is the intro, at 3.98 s the title: the video's
  // frame at those times is the shot's picture in 2x2 blocks, give or take
  // the codec's losses.
  for (int ms : {380, 3980}) {
    std::string frame = Output("ffmpeg -v error -ss " + std::to_string(ms / 1000.0) + " -i " +
                               ShellQuoted(video) + " -frames:v 1 -vf scale=640:480:flags=neighbor "
                               "-f rawvideo -pix_fmt rgb24 -");
    ASSERT_EQ(frame.size(), 3u * pc::kScreenWidth * pc::kScreenHeight) << ms << " ms";
    const int shotAt = ms < 1000 ? 400 : 4000;
    pc::Screen shot = clitest::ReadApng(clitest::ReadFile(
        dir / ("shots/at-" + std::to_string(shotAt) + ".png"))).frames[0].picture;
    // Each pixel read as the palette's nearest colour: only some at the
    // thin lines' edges come out as another (about 0.5%; the other picture
    // differs in 3%).
    int wrong = 0;
    for (int i = 0; i < pc::kScreenWidth * pc::kScreenHeight; ++i) {
      int nearest = 0, distance = 1 << 30;
      for (int colour = 0; colour < 16; ++colour) {
        int d = 0;
        for (int k = 0; k < 3; ++k) {
          int e = int(uint8_t(frame[3 * i + k])) - int((pc::kPalette[colour] >> (16 - 8 * k)) & 0xFF);
          d += e * e;
        }
        if (d < distance) distance = d, nearest = colour;
      }
      wrong += nearest != shot.Data()[i];
    }
    EXPECT_LT(wrong, pc::kScreenWidth * pc::kScreenHeight / 100) << ms << " ms";
  }
}

INSTANTIATE_TEST_SUITE_P(Formats, VideoBinary,
                         ::testing::Values(VideoCase{"run.webm", "vp9", "opus"},
                                           VideoCase{"run.mp4", "h264", "aac"}),
                         [](const auto& info) { return info.param.name.substr(4); });

}  // namespace
}  // namespace cli
