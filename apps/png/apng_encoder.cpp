#include "apps/png/apng_encoder.h"

#include <algorithm>
#include <numeric>

namespace png {
namespace {

constexpr pc::Micros kSecond = 1000000;
constexpr int64_t kMax16 = 0xFFFF;
constexpr uint8_t kDisposeNone = 0;
constexpr uint8_t kBlendSource = 0;

// Frame control and frame data chunks share one count, from 0.
class Sequence {
 public:
  explicit Sequence(std::vector<uint8_t>& out) : out_(out) {}

  void PutControl(const Rect& rect, Delay delay) {
    std::vector<uint8_t> data;
    PutBigEndian(data, next_++);
    for (int value : {rect.width, rect.height, rect.x, rect.y}) {
      PutBigEndian(data, static_cast<uint32_t>(value));
    }
    PutBigEndian(data, delay.num, 2);
    PutBigEndian(data, delay.den, 2);
    data.insert(data.end(), {kDisposeNone, kBlendSource});
    PutChunk(out_, "fcTL", data);
  }
  void PutData(const std::vector<uint8_t>& rows) {
    std::vector<uint8_t> data;
    data.reserve(4 + rows.size());
    PutBigEndian(data, next_++);
    data.insert(data.end(), rows.begin(), rows.end());
    PutChunk(out_, "fdAT", data);
  }

 private:
  std::vector<uint8_t>& out_;
  uint32_t next_ = 0;
};

// One pixel of `colour`: a frame that changes nothing, to go on showing a
// picture for a later part of its length.
std::vector<uint8_t> OnePixel(uint8_t colour) {
  pc::Screen screen;
  screen.Set(0, 0, colour);
  return DeflatedRows(screen, Rect{0, 0, 1, 1});
}

}  // namespace

std::vector<Delay> DelayPieces(pc::Micros length) {
  std::vector<Delay> pieces;
  for (;;) {
    pc::Micros common = std::gcd(length, kSecond);
    pc::Micros num = length / common, den = kSecond / common;
    if (num <= kMax16 && den <= kMax16) {
      pieces.push_back({static_cast<uint16_t>(num), static_cast<uint16_t>(den)});
      return pieces;
    }
    // Longer than a 16-bit count of milliseconds or finer steps holds.
    pc::Micros seconds = std::min(length / kSecond, kMax16);
    pieces.push_back({static_cast<uint16_t>(seconds), 1});
    length -= seconds * kSecond;
    if (length == 0) return pieces;
  }
}

std::vector<uint8_t> EncodeApng(const ScreenRecording& recording) {
  const std::vector<ScreenRecording::Frame>& frames = recording.Frames();
  std::vector<std::vector<Delay>> delays;
  uint32_t count = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    delays.push_back(DelayPieces(recording.Length(i)));
    count += static_cast<uint32_t>(delays.back().size());
  }

  std::vector<uint8_t> file(std::begin(kSignature), std::end(kSignature));
  PutHeaderAndPalette(file);
  std::vector<uint8_t> control;
  PutBigEndian(control, count);
  PutBigEndian(control, 1);  // played once
  PutChunk(file, "acTL", control);
  Sequence sequence(file);
  for (size_t i = 0; i < frames.size(); ++i) {
    const ScreenRecording::Frame& frame = frames[i];
    sequence.PutControl(frame.rect, delays[i][0]);
    // The first frame is the picture a viewer without animation shows too.
    if (i == 0) {
      PutChunk(file, "IDAT", frame.rows);
    } else {
      sequence.PutData(frame.rows);
    }
    for (size_t piece = 1; piece < delays[i].size(); ++piece) {
      sequence.PutControl(Rect{frame.rect.x, frame.rect.y, 1, 1}, delays[i][piece]);
      sequence.PutData(OnePixel(frame.corner));
    }
  }
  PutChunk(file, "IEND", {});
  return file;
}

}  // namespace png
