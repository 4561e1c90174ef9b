/*
 * Compares screens pixel by pixel for the checks made after graphics calls. The functions change
 * nothing and give false at the first mismatch or, for the palette, after one pass. Boxes may
 * reach far off the screen, so their edges are clipped in 64 bits before they index a row.
 */
#include "fuzz/screen_checks.h"

#include <algorithm>
#include <cstring>

namespace fuzz {

bool OnlyPaletteColours(const pc::Screen& screen) {
  // Eight pixels at a time: any bit above the low four of a byte is wrong.
  const uint8_t* pixels = screen.Data();
  // Gathers every bit seen, so one pixel of 0x10 leaves its bit set. The pixel count must be a
  // multiple of 8, or the last read would pass the end.
  uint64_t high = 0;
  for (size_t i = 0; i < size_t{pc::kScreenWidth} * pc::kScreenHeight; i += 8) {
    uint64_t word;
    std::memcpy(&word, pixels + i, sizeof word);
    high |= word;
  }
  return (high & 0xF0F0F0F0F0F0F0F0u) == 0;
}

bool UnchangedOutside(const pc::Screen& before, const pc::Screen& after, Box box) {
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    const uint8_t* was = before.Row(y);
    const uint8_t* is = after.Row(y);
    if (y < box.top || y > box.bottom || box.right < 0 || box.left >= pc::kScreenWidth) {
      if (std::memcmp(was, is, pc::kScreenWidth) != 0) return false;
      continue;
    }
    // On a 640-pixel row, a box from -5 to 3 compares 0 bytes on the left and 636 from column 4.
    const int left = static_cast<int>(std::max<int64_t>(box.left, 0));
    const int right = static_cast<int>(std::min<int64_t>(box.right, pc::kScreenWidth - 1));
    if (std::memcmp(was, is, left) != 0) return false;
    if (std::memcmp(was + right + 1, is + right + 1, pc::kScreenWidth - 1 - right) != 0) return false;
  }
  return true;
}

bool FilledWith(const pc::Screen& screen, Box box, const std::array<uint8_t, 8>& pattern,
                uint8_t color) {
  // A box wholly off the screen leaves an empty range and passes.
  const int left = static_cast<int>(std::max<int64_t>(box.left, 0));
  const int right = static_cast<int>(std::min<int64_t>(box.right, pc::kScreenWidth - 1));
  const int top = static_cast<int>(std::max<int64_t>(box.top, 0));
  const int bottom = static_cast<int>(std::min<int64_t>(box.bottom, pc::kScreenHeight - 1));
  for (int y = top; y <= bottom; ++y) {
    const uint8_t* row = screen.Row(y);
    const uint8_t bits = pattern[y & 7];
    for (int x = left; x <= right; ++x) {
      const uint8_t expected = (bits & (0x80 >> (x & 7))) ? color : 0;
      if (row[x] != expected) return false;
    }
  }
  return true;
}

bool BorderKept(const pc::Screen& before, const pc::Screen& after, uint8_t border) {
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    const uint8_t* was = before.Row(y);
    const uint8_t* is = after.Row(y);
    for (int x = 0; x < pc::kScreenWidth; ++x) {
      // One-sided: other pixels may take the border's colour.
      if (was[x] == border && is[x] != border) return false;
    }
  }
  return true;
}

bool KeyboardUntouched(const pc::Pc& pc) {
  static const pc::Keyboard kEmpty;
  return std::memcmp(&pc.keyboard, &kEmpty, sizeof kEmpty) == 0;
}

}  // namespace fuzz
