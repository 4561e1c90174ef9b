/*
 * Turns a list of tones into a mono 16-bit PCM file. WriteWav works out the total sample count
 * first, since the header carries the data size and goes out before any sound. It then renders one
 * square wave in pieces through SampleStream into the caller's output file, and the samples played
 * must add up to that total. The output is closed at the end, but putting it in place is left to
 * the caller.
 */
#include "tools/headless/wav_writer.h"

#include <algorithm>
#include <array>

namespace cli {
namespace {

constexpr int kChannels = 1;
constexpr int kBytesPerSample = 2;
constexpr int64_t kHeaderBytes = 44;
// The RIFF size field counts the file's bytes after its first eight.
constexpr int64_t kMaxDataBytes = 0xFFFFFFFFll - (kHeaderBytes - 8);

// Lowest byte first, with `bytes` at most 4: 48000 (0xBB80) in 4 bytes gives 80 BB 00 00.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

void PutTag(std::vector<uint8_t>& out, const char (&tag)[5]) {
  for (int i = 0; i < 4; ++i) out.push_back(static_cast<uint8_t>(tag[i]));
}

std::vector<uint8_t> Header(uint32_t dataBytes) {
  std::vector<uint8_t> header;
  PutTag(header, "RIFF");
  PutLittleEndian(header, dataBytes + static_cast<uint32_t>(kHeaderBytes - 8), 4);
  PutTag(header, "WAVE");
  PutTag(header, "fmt ");
  PutLittleEndian(header, 16, 4);  // the size of a plain PCM format block
  PutLittleEndian(header, 1, 2);   // PCM
  PutLittleEndian(header, kChannels, 2);
  PutLittleEndian(header, pc::kSampleRate, 4);
  PutLittleEndian(header, pc::kSampleRate * kChannels * kBytesPerSample, 4);  // bytes per second
  PutLittleEndian(header, kChannels * kBytesPerSample, 2);                   // bytes per frame
  PutLittleEndian(header, 8 * kBytesPerSample, 2);                           // bits per sample
  PutTag(header, "data");
  PutLittleEndian(header, dataBytes, 4);
  return header;
}

// Renders the wave piece by piece into the file.
class SampleStream {
 public:
  explicit SampleStream(OutputFile& file) : file_(file) {}

  void Play(pc::SquareWave& wave, int64_t count) {
    while (count > 0) {
      size_t n = static_cast<size_t>(std::min<int64_t>(count, kPiece));
      wave.Render(samples_.data(), n);
      for (size_t i = 0; i < n; ++i) {
        auto sample = static_cast<uint16_t>(samples_[i]);
        // The low byte goes first whatever the machine's own order: -2 is 0xFFFE and becomes FE
        // FF.
        bytes_[2 * i] = static_cast<uint8_t>(sample);
        bytes_[2 * i + 1] = static_cast<uint8_t>(sample >> 8);
      }
      file_.Write(bytes_.data(), 2 * n);
      count -= static_cast<int64_t>(n);
    }
  }

 private:
  static constexpr size_t kPiece = 4096;
  OutputFile& file_;
  std::array<int16_t, kPiece> samples_{};
  std::array<uint8_t, 2 * kPiece> bytes_{};
};

}  // namespace

int64_t WavSampleCount(const std::vector<pc::ToneRecord>& tones, pc::Micros end) {
  for (const pc::ToneRecord& tone : tones) end = std::max(end, tone.start + tone.duration);
  return pc::SampleIndexAt(end);
}

std::string WriteWav(OutputFile& file, const std::vector<pc::ToneRecord>& tones, pc::Micros end) {
  int64_t total = WavSampleCount(tones, end);
  // Compared in 64 bits, before the cast below could cut the size to 32 bits and before a byte is
  // written.
  if (total * kBytesPerSample > kMaxDataBytes) {
    return "cannot write " + file.Path() + ": " + std::to_string(total / pc::kSampleRate) +
           " s of sound is more than a WAV file holds";
  }
  std::vector<uint8_t> header = Header(static_cast<uint32_t>(total * kBytesPerSample));
  file.Write(header.data(), header.size());

  // Tone by tone as RenderTones lays them out: silence in the gaps, and
  // back-to-back tones go on from one phase.
  pc::SquareWave wave;
  SampleStream stream(file);
  int64_t at = 0;
  for (const pc::ToneRecord& tone : tones) {
    // A tone that starts before the previous one ended is cut to begin at `at`: when samples up to
    // 100 are played, a tone from 50 to 150 plays 100 to 150, and one from 50 to 80 plays nothing.
    int64_t first = std::max(at, pc::SampleIndexAt(tone.start));
    int64_t last = std::max(first, pc::SampleIndexAt(tone.start + tone.duration));
    if (first > at) {
      wave.SetFrequency(0);
      stream.Play(wave, first - at);
    }
    wave.SetFrequency(tone.hz);
    stream.Play(wave, last - first);
    at = last;
  }
  wave.SetFrequency(0);
  stream.Play(wave, total - at);
  // The results of the writes above need no check: the first failure stays in Error() and makes
  // later writes do nothing.
  file.Close();
  return file.Error();
}

}  // namespace cli
