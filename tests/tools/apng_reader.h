// A small reader of the tool's PNG and animated PNG files for the tests, on
// its own and not the encoder's: it checks the CRCs, composes each frame
// over the canvas at its offset by its dispose and blend operations, and
// knows when each frame starts. It reads 4-bit indexed pictures with
// unfiltered rows, as the tool writes them.
#pragma once

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/clock.h"
#include "platform/raster/screen.h"

namespace clitest {

struct ApngFrame {
  pc::Micros start = 0;
  pc::Micros length = 0;
  int x = 0, y = 0, width = 0, height = 0;
  pc::Screen picture;  // the canvas once this frame is drawn
};

struct Apng {
  bool animated = false;  // it has acTL
  uint32_t plays = 0;
  std::vector<ApngFrame> frames;
  pc::Micros Length() const {
    return frames.empty() ? 0 : frames.back().start + frames.back().length;
  }
  // The picture shown at `time`: the last frame that started by then.
  const pc::Screen& At(pc::Micros time) const {
    size_t shown = 0;
    for (size_t i = 0; i < frames.size() && frames[i].start <= time; ++i) shown = i;
    return frames[shown].picture;
  }
};

namespace apng_detail {

inline uint32_t Big(const uint8_t* p) {
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Draws `width` x `height` pixels, deflated PNG rows, onto `canvas` at x, y.
inline void Draw(const std::vector<uint8_t>& deflated, int x, int y, int width, int height,
                 pc::Screen& canvas) {
  const size_t rowBytes = 1 + (static_cast<size_t>(width) + 1) / 2;
  std::vector<uint8_t> raw(rowBytes * height + 1);
  uLongf size = raw.size();
  ASSERT_EQ(uncompress(raw.data(), &size, deflated.data(), deflated.size()), Z_OK);
  ASSERT_EQ(size, rowBytes * height) << "rows of the wrong size";
  ASSERT_TRUE(x >= 0 && y >= 0 && x + width <= pc::kScreenWidth && y + height <= pc::kScreenHeight);
  for (int row = 0; row < height; ++row) {
    const uint8_t* in = &raw[row * rowBytes];
    ASSERT_EQ(in[0], 0) << "row " << row << " is filtered";
    for (int column = 0; column < width; ++column) {
      uint8_t byte = in[1 + column / 2];
      canvas.Set(x + column, y + row, column % 2 ? byte & 0x0F : byte >> 4);
    }
  }
}

}  // namespace apng_detail

// Reads a PNG or animated PNG file; test failures for anything amiss.
inline Apng ReadApng(const std::string& file) {
  using apng_detail::Big;
  Apng apng;
  const std::string signature = "\x89PNG\r\n\x1A\n";
  EXPECT_EQ(file.substr(0, 8), signature);
  const auto* bytes = reinterpret_cast<const uint8_t*>(file.data());
  pc::Screen canvas;
  canvas.Clear(0);
  ApngFrame pending;  // the frame whose fcTL came, waiting for its data
  bool hasPending = false;
  std::vector<uint8_t> data;
  uint32_t sequence = 0;
  pc::Micros time = 0;
  auto finishFrame = [&] {
    if (!hasPending) return;
    apng_detail::Draw(data, pending.x, pending.y, pending.width, pending.height, canvas);
    pending.picture = canvas;
    time += pending.length;
    apng.frames.push_back(pending);
    hasPending = false;
    data.clear();
  };
  size_t at = 8;
  while (at + 12 <= file.size()) {
    uint32_t length = Big(bytes + at);
    if (at + 12 + length > file.size()) break;
    std::string type = file.substr(at + 4, 4);
    const uint8_t* body = bytes + at + 8;
    EXPECT_EQ(Big(body + length), crc32(0, bytes + at + 4, 4 + length)) << type;
    if (type == "IHDR") {
      EXPECT_EQ(Big(body), uint32_t{pc::kScreenWidth});
      EXPECT_EQ(Big(body + 4), uint32_t{pc::kScreenHeight});
      EXPECT_EQ(body[8], 4);  // bits per pixel
      EXPECT_EQ(body[9], 3);  // indexed colour
    } else if (type == "acTL") {
      apng.animated = true;
      apng.plays = Big(body + 4);
    } else if (type == "fcTL") {
      finishFrame();
      EXPECT_EQ(Big(body), sequence++);
      pending = ApngFrame{};
      pending.start = time;
      pending.width = static_cast<int>(Big(body + 4));
      pending.height = static_cast<int>(Big(body + 8));
      pending.x = static_cast<int>(Big(body + 12));
      pending.y = static_cast<int>(Big(body + 16));
      int num = body[20] << 8 | body[21];
      int den = body[22] << 8 | body[23];
      if (den == 0) den = 100;
      EXPECT_EQ(1000000LL * num % den, 0) << "a delay of no whole microseconds";
      pending.length = 1000000LL * num / den;
      EXPECT_EQ(body[24], 0) << "dispose op";
      EXPECT_EQ(body[25], 0) << "blend op";
      hasPending = true;
    } else if (type == "IDAT") {
      if (!hasPending) {  // a still picture, or a first image outside the animation
        pending = ApngFrame{};
        pending.width = pc::kScreenWidth;
        pending.height = pc::kScreenHeight;
        hasPending = true;
      }
      data.insert(data.end(), body, body + length);
    } else if (type == "fdAT") {
      EXPECT_EQ(Big(body), sequence++);
      data.insert(data.end(), body + 4, body + length);
    }
    at += 12 + length;
  }
  EXPECT_EQ(at, file.size()) << "bytes after the last chunk";
  finishFrame();
  return apng;
}

}  // namespace clitest
