// Setting a run of pixels of one row to one colour.
#pragma once

#include <cstdint>
#include <cstring>

namespace pc::raster {

// Sets row[from..to] (from <= to) to `color`. Most runs of an outline or a
// small fill are a few pixels long: two overlapping stores of the right
// width set them, where a call to memset would cost more than the pixels.
inline void SetPixelRun(uint8_t* row, int from, int to, uint8_t color) {
  uint8_t* first = row + from;
  const int count = to - from + 1;
  if (count >= 16) {
    std::memset(first, color, static_cast<size_t>(count));
    return;
  }
  const uint64_t pattern = 0x0101010101010101u * color;
  const auto storeTwice = [&](auto word) {
    word = static_cast<decltype(word)>(pattern);
    std::memcpy(first, &word, sizeof word);
    std::memcpy(first + count - sizeof word, &word, sizeof word);
  };
  if (count >= 8) {
    storeTwice(uint64_t{});
  } else if (count >= 4) {
    storeTwice(uint32_t{});
  } else if (count >= 2) {
    storeTwice(uint16_t{});
  } else {
    *first = color;
  }
}

}  // namespace pc::raster
