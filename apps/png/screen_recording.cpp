/*
 * Turns a stream of timed pictures into frames that hold just what changed, and draws such frames
 * back. The newest picture waits in latest_ until a later tick proves that it was visible; then it
 * is compared with shown_, the last frame's picture, and stored if it differs. End settles the
 * last picture and the end time, which the last frame's length needs. Unpack has to be applied
 * frame by frame from the first, since each one covers only its own rectangle.
 */
#include "apps/png/screen_recording.h"

#include <zlib.h>

#include <algorithm>
#include <cstring>
#include <stdexcept>

namespace png {
namespace {

pc::Micros OnTick(pc::Micros time) { return time - time % kTick; }

// The smallest rectangle outside which `a` and `b` are the same; empty
// (width 0) when they are the same everywhere.
Rect Difference(const pc::Screen& a, const pc::Screen& b) {
  constexpr int kWidth = pc::kScreenWidth;
  int top = -1, bottom = -1, left = kWidth, right = -1;
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    const uint8_t* p = a.Row(y);
    const uint8_t* q = b.Row(y);
    if (std::memcmp(p, q, kWidth) == 0) continue;
    if (top < 0) top = y;
    bottom = y;
    // The memcmp above found a difference in this row, so both scans stop inside it without a
    // bounds check.
    int l = 0;
    while (p[l] == q[l]) ++l;
    int r = kWidth - 1;
    while (p[r] == q[r]) --r;
    left = std::min(left, l);
    right = std::max(right, r);
  }
  if (top < 0) return Rect{};
  return Rect{left, top, right - left + 1, bottom - top + 1};
}

}  // namespace

ScreenRecording::ScreenRecording() {
  shown_.Clear(0);
  latest_.Clear(0);
}

void ScreenRecording::Show(pc::Micros at, const pc::Screen& screen) {
  at = OnTick(at);
  // Pictures at 1015 and 1019 both fall on tick 1000, so the second overwrites the first
  // uncommitted.
  if (at > latestAt_) Commit();
  latest_ = screen;
  latestAt_ = at;
}

void ScreenRecording::End(pc::Micros end, const pc::Screen& final) {
  end_ = std::max(OnTick(end), latestAt_);
  // The waiting picture becomes a frame only if it was up for some time; otherwise `final` takes
  // its place.
  if (end_ > latestAt_) Commit();
  latest_ = final;
  latestAt_ = end_;
  Commit();
}

void ScreenRecording::Commit() {
  // The first frame is stored whole even if it is all black, giving later rectangles a base.
  Rect rect = frames_.empty() ? kWholeScreen : Difference(shown_, latest_);
  if (rect.width == 0) return;
  frames_.push_back(
      Frame{latestAt_, rect, latest_.At(rect.x, rect.y), DeflatedRows(latest_, rect)});
  shown_ = latest_;
}

pc::Micros ScreenRecording::Length(size_t frame) const {
  pc::Micros next = frame + 1 < frames_.size() ? frames_[frame + 1].start : end_;
  return next - frames_[frame].start;
}

void ScreenRecording::Unpack(const Frame& frame, pc::Screen& canvas) {
  const Rect& r = frame.rect;
  // Must match the layout DeflatedRows packs: a width of 5 takes 1 filter byte and 3 pixel bytes.
  const size_t rowBytes = 1 + (static_cast<size_t>(r.width) + 1) / 2;
  std::vector<uint8_t> raw(rowBytes * static_cast<size_t>(r.height));
  uLongf size = static_cast<uLongf>(raw.size());
  if (uncompress(raw.data(), &size, frame.rows.data(), static_cast<uLong>(frame.rows.size())) !=
          Z_OK ||
      size != raw.size()) {
    throw std::runtime_error("a recorded frame does not unpack");  // never, for our own data
  }
  for (int y = 0; y < r.height; ++y) {
    const uint8_t* in = raw.data() + static_cast<size_t>(y) * rowBytes + 1;
    uint8_t* out = canvas.Row(r.y + y) + r.x;
    for (int x = 0; x < r.width; ++x) out[x] = (in[x / 2] >> (x % 2 ? 0 : 4)) & 0x0F;
  }
}

}  // namespace png
