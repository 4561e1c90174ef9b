/*
 * Tests the files that a run leaves of its sound: the tone log, the WAV file, and the OutputFile
 * both are written through. The order is Open, then writing, then PutInPlace; until that last call
 * the new contents are not under the file's name. For the WAV tests, tones become a speaker
 * timeline, WriteWav writes it, and Wav reads the bytes back to compare them with samples rendered
 * in one go.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "apps/headless/sound_log.h"
#include "apps/headless/wav_writer.h"
#include "tests/tools/scratch_dir.h"

namespace cli {
namespace {

using pc::ToneRecord;

TEST(SoundLog, MillisecondsHaveDecimalsOnlyWhereNeeded) {
  // Microseconds go in and milliseconds come out, with trailing zeros dropped: 1,500 gives 1.5 and
  // 20 gives 0.02. A negative time keeps its sign.
  const std::pair<pc::Micros, std::string> cases[] = {
      {0, "0"},          {90'000, "90"},        {1'500, "1.5"},
      {125, "0.125"},    {20, "0.02"},          {1'000'001, "1000.001"},
      {3'600'000'000, "3600000"}, {-2'500, "-2.5"},
  };
  for (const auto& [micros, text] : cases) EXPECT_EQ(FormatMs(micros), text) << micros;
}

TEST(SoundLog, OneLinePerToneInOrder) {
  clitest::ScratchDir dir;
  OutputFile file;
  ASSERT_TRUE(file.Open(dir / "tones.txt"));
  // A record is start, pitch and duration, with both times in microseconds: 250'500 is logged as
  // 250.5.
  EXPECT_EQ(WriteSoundLog(file, {{1'000'000, 264, 400'000}, {1'400'000, 297, 250'500}, {5'000'020, 220, 90'000}}),
            "");
  ASSERT_TRUE(file.PutInPlace());
  EXPECT_EQ(clitest::ReadFile(dir / "tones.txt"), "1000 264 400\n1400 297 250.5\n5000.02 220 90\n");
}

TEST(OutputFile, RefusesAPathThatCannotBeWritten) {
  clitest::ScratchDir dir;
  OutputFile file;
  EXPECT_FALSE(file.Open(dir / "no/such/dir.txt"));
  EXPECT_EQ(file.Error(), "cannot write " + dir / "no/such/dir.txt" + ": No such file or directory");
  // The same object is opened again after a failure, and its error must now be that of the second
  // path.
  EXPECT_FALSE(file.Open(dir.Path().string()));  // a directory
  EXPECT_NE(file.Error().find("Is a directory"), std::string::npos) << file.Error();
}

TEST(OutputFile, ReportsAWriteThatIsLost) {
  OutputFile file;
  // On Linux, every write to /dev/full fails for want of space. Written bytes may wait in a
  // buffer, so the loss is asked for at Close.
  ASSERT_TRUE(file.Open("/dev/full"));
  file.Write(std::string(100'000, 'x'));
  EXPECT_FALSE(file.Close());
  EXPECT_NE(file.Error().find("No space left on device"), std::string::npos) << file.Error();
}

TEST(OutputFile, ReplacesAFileOnlyWhenItIsWrittenWhole) {
  clitest::ScratchDir dir;
  clitest::WriteFile(dir / "target.txt", "old");
  // The link's target is relative, so it is looked up in the link's own folder.
  std::filesystem::create_symlink("target.txt", dir / "link.txt");
  auto files = [&] {
    std::set<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(dir.Path())) {
      names.insert(entry.path().filename().string());
    }
    return names;
  };
  const std::set<std::string> before = files();
  {
    OutputFile file;
    ASSERT_TRUE(file.Open(dir / "link.txt"));
    file.Write("new");
    // Close finishes the writing but replaces nothing: the target still reads "old" afterwards.
    ASSERT_TRUE(file.Close());
    EXPECT_EQ(clitest::ReadFile(dir / "target.txt"), "old");
    EXPECT_EQ(files().size(), before.size() + 1);  // the temporary file
  }  // never put in place
  // Leaving the scope without PutInPlace removes the temporary file, so the listing is the same as
  // before.
  EXPECT_EQ(files(), before);
  EXPECT_EQ(clitest::ReadFile(dir / "target.txt"), "old");

  // Through the link, the file it names is replaced; the link stays.
  OutputFile file;
  ASSERT_TRUE(file.Open(dir / "link.txt"));
  file.Write("new");
  ASSERT_TRUE(file.PutInPlace());
  // PutInPlace leaves no temporary file behind either.
  EXPECT_EQ(files(), before);
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.txt"));
  EXPECT_EQ(clitest::ReadFile(dir / "target.txt"), "new");
}

struct Wav {
  std::string bytes;
  // The copy allows any offset, aligned or not. It takes the host's byte order, so it matches the
  // file's little-endian fields on a little-endian host. At least 4 bytes must follow `at`.
  uint32_t U32(size_t at) const {
    uint32_t v;
    std::memcpy(&v, bytes.data() + at, 4);
    return v;
  }
  uint16_t U16(size_t at) const {
    uint16_t v;
    std::memcpy(&v, bytes.data() + at, 2);
    return v;
  }
  std::vector<int16_t> Samples() const {
    // Without this, the unsigned subtraction below would wrap to a huge size for a file shorter
    // than its header.
    if (bytes.size() < 44) return {};
    std::vector<int16_t> samples((bytes.size() - 44) / 2);
    std::memcpy(samples.data(), bytes.data() + 44, samples.size() * 2);
    return samples;
  }
};

// The tones as the program would have switched the speaker.
pc::SpeakerTimeline Timeline(const std::vector<ToneRecord>& tones) {
  pc::SpeakerTimeline timeline;
  for (const ToneRecord& tone : tones) {
    timeline.Set(tone.start, tone.hz);
    // For back-to-back tones the timeline gets two changes at one time: a tone from 250,000
    // lasting 400,000 sets 0 at 650,000, and the next then sets its pitch there.
    timeline.Set(tone.start + tone.duration, 0);
  }
  return timeline;
}

// The whole timeline rendered at once, as the window's stream would play it from time 0.
std::vector<int16_t> RenderedAtOnce(const pc::SpeakerTimeline& timeline, pc::Micros end) {
  std::vector<int16_t> out(static_cast<size_t>(WavSampleCount(timeline, end)));
  pc::RenderSpeaker(pc::AtSamples(timeline.Changes()), {}, out);
  return out;
}

Wav WrittenWav(const clitest::ScratchDir& dir, const std::vector<ToneRecord>& tones, pc::Micros end) {
  OutputFile file;
  EXPECT_TRUE(file.Open(dir / "sound.wav"));
  EXPECT_EQ(WriteWav(file, Timeline(tones), end), "");
  // The file has to be in place before it is read back. Each call replaces the sound.wav of the
  // call before.
  EXPECT_TRUE(file.PutInPlace());
  return Wav{clitest::ReadFile(dir / "sound.wav")};
}

TEST(WavWriter, HeaderSays48KHzMono16Bit) {
  clitest::ScratchDir dir;
  Wav wav = WrittenWav(dir, {{0, 440, 400'000}}, 1'000'000);
  // One second is 48,000 samples of 2 bytes, after a header of 44. A shorter file must stop here,
  // as the reads below check no bounds.
  ASSERT_EQ(wav.bytes.size(), 44u + 2 * 48'000);
  EXPECT_EQ(wav.bytes.substr(0, 4), "RIFF");
  // The RIFF size leaves out the first 8 bytes, the tag and the size field itself.
  EXPECT_EQ(wav.U32(4), wav.bytes.size() - 8);
  EXPECT_EQ(wav.bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(wav.U32(16), 16u);
  EXPECT_EQ(wav.U16(20), 1);  // PCM
  EXPECT_EQ(wav.U16(22), 1);  // mono
  EXPECT_EQ(wav.U32(24), 48'000u);
  // Bytes per second: 48,000 samples of 2 bytes.
  EXPECT_EQ(wav.U32(28), 96'000u);
  EXPECT_EQ(wav.U16(32), 2);
  EXPECT_EQ(wav.U16(34), 16);
  EXPECT_EQ(wav.bytes.substr(36, 4), "data");
  EXPECT_EQ(wav.U32(40), 96'000u);
}

TEST(WavWriter, SamplesAreTheRealHostsSquareWave) {
  // Gaps, back-to-back tones, starts between samples, and a run that ends
  // later than its last tone (silence) or earlier (the tone is kept whole).
  const std::vector<ToneRecord> tones = {
      {250'000, 264, 400'000}, {650'000, 297, 400'000}, {1'050'010, 330, 123'457},
      {2'000'000, 220, 90'000}, {2'090'000, 19, 1'000}};
  clitest::ScratchDir dir;
  for (pc::Micros end : {pc::Micros{5'000'000}, pc::Micros{100'000}}) {
    Wav wav = WrittenWav(dir, tones, end);
    std::vector<int16_t> expected = RenderedAtOnce(Timeline(tones), end);
    // The last tone ends at 2,090,000 + 1,000 = 2,091,000. An end of 5,000,000 is later and gives
    // 240,000 samples; an end of 100,000 is before even the first tone, yet the file runs to
    // 2,091,000, which is 100,368 samples.
    EXPECT_EQ(static_cast<int64_t>(expected.size()), pc::SampleIndexAt(std::max(end, pc::Micros{2'091'000})));
    EXPECT_EQ(wav.U32(40), expected.size() * 2);
    EXPECT_TRUE(wav.Samples() == expected) << "end " << end;
  }
  // Longer than the generator writes at once, to cross its pieces.
  EXPECT_TRUE(WrittenWav(dir, {{0, 440, 10'000'000}}, 0).Samples() ==
              RenderedAtOnce(Timeline({{0, 440, 10'000'000}}), 0));
}

TEST(WavWriter, SilentRunIsSilence) {
  clitest::ScratchDir dir;
  Wav wav = WrittenWav(dir, {}, 20'000);
  // 20 ms at 48 samples a millisecond make 960.
  EXPECT_EQ(wav.Samples(), std::vector<int16_t>(960, 0));
  // No tones and no time leave the header alone.
  EXPECT_EQ(WrittenWav(dir, {}, 0).bytes.size(), 44u);
}

TEST(WavWriter, RefusesSoundLongerThanTheFormatHolds) {
  clitest::ScratchDir dir;
  OutputFile file;
  ASSERT_TRUE(file.Open(dir / "long.wav"));
  constexpr pc::Micros kHour = 3'600'000'000;
  // 13 hours are 46,800,000 ms, past the limit though the only tone lasts 1 ms: the run's end
  // counts, not just its tones.
  std::string error = WriteWav(file, Timeline({{0, 220, 1000}}), 13 * kHour);
  EXPECT_NE(error.find("more than a WAV file holds"), std::string::npos) << error;
  EXPECT_EQ(clitest::ReadFile(dir / "long.wav"), "");
  // WavLongestMs() fits the format's sizes to the millisecond.
  constexpr int64_t kMostBytes = 0xFFFFFFFFll - 36;
  // A millisecond takes 96 bytes, so 44,739,242 ms need 4,294,967,232 of the 4,294,967,259 bytes
  // there are. One more millisecond would pass that.
  EXPECT_LE(pc::SampleIndexAt(WavLongestMs() * 1000) * 2, kMostBytes);
  EXPECT_GT(pc::SampleIndexAt((WavLongestMs() + 1) * 1000) * 2, kMostBytes);
  OutputFile justBeyond;
  ASSERT_TRUE(justBeyond.Open(dir / "beyond.wav"));
  EXPECT_NE(WriteWav(justBeyond, Timeline({}), (WavLongestMs() + 1) * 1000).find("more than"),
            std::string::npos);
}

}  // namespace
}  // namespace cli
