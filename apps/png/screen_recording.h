// What a display showed over a run, change by change, for the animation and
// the video: each picture that stayed on the display for some time, kept as
// the rectangle in which it differs from the picture before, deflated as PNG
// rows. Pure: pictures in, frames out; the headless tool and the page can
// both record.
//
// Times are program time, taken down to a tick of 20 µs: the finest step in
// which an animated PNG gives every length exactly, as a 16-bit fraction of
// a second (whole milliseconds, all the game's times, included). A picture replaced at the same tick was never
// seen and is not kept; a picture the same as the one before is no new frame.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "apps/png/png_encoder.h"
#include "platform/clock.h"
#include "platform/raster/screen.h"

namespace png {

inline constexpr pc::Micros kTick = 20;

class ScreenRecording {
 public:
  struct Frame {
    pc::Micros start = 0;       // shown from here until the next frame's start or the end
    Rect rect;                  // the whole screen for the first frame
    uint8_t corner = 0;         // the colour at the rectangle's top-left pixel
    std::vector<uint8_t> rows;  // DeflatedRows of the rectangle
  };

  // The display shows black from time 0 until the first picture.
  ScreenRecording();

  // The display shows `screen` from `at` on; `at` never goes back.
  void Show(pc::Micros at, const pc::Screen& screen);
  // The run ended at `end`, and `final` is the picture it leaves. That
  // picture is the last frame even where it came at the very end (a run
  // whose last key the game had just drawn when the keys ran out), so the
  // recording ends on it; then that frame lasts no time.
  void End(pc::Micros end, const pc::Screen& final);

  const std::vector<Frame>& Frames() const { return frames_; }
  // How long a frame lasts; only after End.
  pc::Micros Length(size_t frame) const;
  pc::Micros EndTime() const { return end_; }

  // Draws `frame` onto `canvas`, which shows the frame before it.
  static void Unpack(const Frame& frame, pc::Screen& canvas);

 private:
  // `latest_` has been shown for some time: it becomes a frame if it differs.
  void Commit();

  std::vector<Frame> frames_;
  pc::Screen shown_;   // the last frame's picture
  pc::Screen latest_;  // shown from latestAt_ on, not a frame yet
  pc::Micros latestAt_ = 0;
  pc::Micros end_ = 0;
};

}  // namespace png
