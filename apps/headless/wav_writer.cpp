/*
 * Produces the WAV as a header followed by samples rendered piece by piece, all handed to a
 * callback. The sample count is settled first, because the header states the sizes ahead of the
 * data. PutWav's result tells only whether the length fits; a failed write is for the callback's
 * owner to notice, as WriteWav does through the file's error.
 */
#include "apps/headless/wav_writer.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

#include "apps/headless/quoted.h"

namespace cli {
namespace {

constexpr int kChannels = 1;
constexpr int kBytesPerSample = 2;
constexpr int64_t kHeaderBytes = 44;
// The RIFF size field counts the file's bytes after its first eight.
constexpr int64_t kMaxDataBytes = 0xFFFFFFFFll - (kHeaderBytes - 8);

// Lowest byte first: 0x1234 in two bytes becomes 34 12.
void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(static_cast<uint8_t>(value >> (8 * i)));
}

// The array of 5 is four letters and the terminating zero, which is left out.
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

}  // namespace

int64_t WavLongestMs() {
  // 4294967259 / 2 gives 2147483629 samples, at 48000 a second 44739242 ms, rounded down. The
  // product with 1000 needs the 64-bit type.
  return kMaxDataBytes / kBytesPerSample * 1000 / pc::kSampleRate;
}

int64_t WavSampleCount(const pc::SpeakerTimeline& speaker, pc::Micros end) {
  if (!speaker.Changes().empty()) end = std::max(end, speaker.Changes().back().at);
  return pc::SampleIndexAt(end);
}

bool PutWav(const std::function<bool(const void*, size_t)>& put, const pc::SpeakerTimeline& speaker,
            pc::Micros end) {
  int64_t total = WavSampleCount(speaker, end);
  if (total * kBytesPerSample > kMaxDataBytes) return false;
  std::vector<uint8_t> header = Header(static_cast<uint32_t>(total * kBytesPerSample));
  // A refusal by put ends the work but still counts as true, since false means too long.
  if (!put(header.data(), header.size())) return true;

  const std::vector<pc::SampleChange> changes = pc::AtSamples(speaker.Changes());
  pc::SpeakerWave wave;
  constexpr int64_t kPiece = 4096;
  std::array<int16_t, kPiece> piece{};
  std::array<uint8_t, 2 * kPiece> bytes{};
  for (int64_t at = 0; at < total; at += kPiece) {
    // The last piece may be short: 10000 samples go out as 4096, 4096 and 1808.
    const int64_t n = std::min(kPiece, total - at);
    // The returned wave goes into the next call, so the sound carries on across the border between
    // pieces.
    wave = pc::RenderSpeaker(changes, wave, std::span(piece).first(static_cast<size_t>(n)));
    for (int64_t i = 0; i < n; ++i) {
      // Split by shifts, so the file's byte order does not depend on the machine's.
      auto sample = static_cast<uint16_t>(piece[i]);
      bytes[2 * i] = static_cast<uint8_t>(sample);
      bytes[2 * i + 1] = static_cast<uint8_t>(sample >> 8);
    }
    if (!put(bytes.data(), static_cast<size_t>(2 * n))) break;
  }
  return true;
}

std::string WriteWav(OutputFile& file, const pc::SpeakerTimeline& speaker, pc::Micros end) {
  auto put = [&file](const void* data, size_t size) { return file.Write(data, size); };
  if (!PutWav(put, speaker, end)) {
    return "cannot write " + Escaped(file.Path()) + ": " +
           std::to_string(WavSampleCount(speaker, end) / pc::kSampleRate) +
           " s of sound is more than a WAV file holds";
  }
  file.Close();
  return file.Error();
}

}  // namespace cli
