#include "platform/raster/flood_fill.h"

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

namespace pc::raster {
namespace {

// One byte per pixel: taken into the region already. The fill may write the
// border colour, or leave a pixel as it was, so the screen alone cannot tell.
class TakenMask {
 public:
  // An unused mask takes no memory.
  explicit TakenMask(bool used) : taken_(used ? kScreenWidth * kScreenHeight : 0, 0) {}

  bool Test(int x, int y) const { return taken_[y * kScreenWidth + x]; }
  void TakeRun(int y, int left, int right) {
    std::memset(&taken_[y * kScreenWidth + left], 1, static_cast<size_t>(right - left + 1));
  }

 private:
  std::vector<uint8_t> taken_;
};

// True when every pixel the fill writes has the border colour, as a solid
// fill in the border colour does: then what is filled is border itself, the
// screen alone keeps track of the region, and no mask need be cleared.
bool WritesOnlyBorder(const FillStyle& fill, uint8_t border) {
  for (uint8_t bits : fill.pattern) {
    if (bits != 0x00 && fill.color != border) return false;
    if (bits != 0xFF && border != 0) return false;
  }
  return true;
}

// A pixel to fill from, and the run of the row it was found from: that
// run is taken already, so the new run's scan back there may skip it.
struct Seed {
  int16_t x;
  int16_t y;
  int16_t fromY;
  int16_t fromLeft;
  int16_t fromRight;
};

// Where a run ends: the first byte that is `value` from `from` on (up to
// `end`), or the last one before `from`. Eight bytes are looked at in one
// step; runs longer than a few words are left to memchr.
constexpr uint64_t kLow7 = 0x7F7F7F7F7F7F7F7Fu;
constexpr int kWordLook = 8;  // words looked at before memchr takes over

// The high bit of each byte of `word` that equals `value`, and no other bit:
// no carry crosses from one byte into the next.
uint64_t MatchingBytes(uint64_t word, uint8_t value) {
  const uint64_t x = word ^ (0x0101010101010101u * value);
  return ~(((x & kLow7) + kLow7) | x | kLow7);
}

// Eight pixels as a word, the first of them in its low byte.
uint64_t LoadWord(const uint8_t* at) {
  uint64_t word;
  std::memcpy(&word, at, sizeof word);
  if constexpr (std::endian::native == std::endian::big) word = __builtin_bswap64(word);
  return word;
}

const uint8_t* FindForward(const uint8_t* from, const uint8_t* end, uint8_t value) {
  const uint8_t* wordsEnd = end - from >= 8 * kWordLook ? from + 8 * kWordLook : end;
  for (; wordsEnd - from >= 8; from += 8) {
    if (const uint64_t hits = MatchingBytes(LoadWord(from), value)) return from + std::countr_zero(hits) / 8;
  }
  if (end - from >= 8) {
    const void* hit = std::memchr(from, value, static_cast<size_t>(end - from));
    return hit ? static_cast<const uint8_t*>(hit) : end;
  }
  for (; from < end; ++from) {
    if (*from == value) return from;
  }
  return end;
}

// Searches [begin, from) from its end; null when `value` is not there.
const uint8_t* FindBackward(const uint8_t* begin, const uint8_t* from, uint8_t value) {
  for (int i = 0; i < kWordLook && from - begin >= 8; ++i) {
    from -= 8;
    if (const uint64_t hits = MatchingBytes(LoadWord(from), value)) {
      return from + 7 - std::countl_zero(hits) / 8;
    }
  }
  if (from - begin >= 8) return static_cast<const uint8_t*>(memrchr(begin, value, static_cast<size_t>(from - begin)));
  while (from > begin) {
    if (*--from == value) return from;
  }
  return nullptr;
}

// Which pixels of a row are open to the fill where the screen alone tells:
// those not of the border colour. A run ends at the next border pixel.
class NotBorder {
 public:
  explicit NotBorder(uint8_t border) : border_(border) {}

  bool operator()(const uint8_t* row, int x, int /*y*/) const { return row[x] != border_; }
  // The last open pixel of the run that starts open at `x`, looking right.
  int RunEnd(const uint8_t* row, int x, int /*y*/) const {
    return static_cast<int>(FindForward(row + x, row + kScreenWidth, border_) - row) - 1;
  }
  // The first open pixel of the run that ends open at `x`, looking left.
  int RunStart(const uint8_t* row, int x, int /*y*/) const {
    const uint8_t* hit = FindBackward(row, row + x, border_);
    return hit ? static_cast<int>(hit - row) + 1 : 0;
  }
  void Take(int /*y*/, int /*left*/, int /*right*/) {}

 private:
  uint8_t border_;
};

// With a mask: open pixels are neither border nor taken yet.
class NotBorderNorTaken {
 public:
  explicit NotBorderNorTaken(uint8_t border) : border_(border), taken_(true) {}

  bool operator()(const uint8_t* row, int x, int y) const { return row[x] != border_ && !taken_.Test(x, y); }
  int RunEnd(const uint8_t* row, int x, int y) const {
    while (x < kScreenWidth - 1 && (*this)(row, x + 1, y)) ++x;
    return x;
  }
  int RunStart(const uint8_t* row, int x, int y) const {
    while (x > 0 && (*this)(row, x - 1, y)) --x;
    return x;
  }
  void Take(int y, int left, int right) { taken_.TakeRun(y, left, right); }

 private:
  uint8_t border_;
  TakenMask taken_;
};

// The fill from (x, y), an open pixel on the screen, with `open` telling
// which pixels are still to be filled.
template <class Open>
void FillRegion(Screen& screen, int x, int y, const FillStyle& fill, Open& open) {
  // Kept from fill to fill: most fills are small, and many are drawn.
  thread_local std::vector<Seed> stack;
  stack.clear();
  const auto s16 = [](int v) { return static_cast<int16_t>(v); };
  // The seed's own row has no run taken yet: an empty one off the screen.
  stack.push_back({s16(x), s16(y), s16(y), s16(kScreenWidth), s16(-1)});
  while (!stack.empty()) {
    const Seed seed = stack.back();
    stack.pop_back();
    const int row = seed.y;
    const uint8_t* pixels = screen.Row(row);
    if (!open(pixels, seed.x, row)) continue;

    // The whole open run through the seed.
    const int left = open.RunStart(pixels, seed.x, row);
    const int right = open.RunEnd(pixels, seed.x, row);
    open.Take(row, left, right);
    FillSpan(screen, row, left, right, fill);

    // One seed for each open run above and below it, found in columns
    // from..to of the next row: the whole run's width, but for the run
    // the seed came from.
    struct Stretch {
      int next, from, to;
    };
    Stretch stretches[3];
    int count = 0;
    for (int next : {row - 1, row + 1}) {
      if (next < 0 || next >= kScreenHeight) continue;
      if (next == seed.fromY && seed.fromY != row) {
        stretches[count++] = {next, left, std::min<int>(right, seed.fromLeft - 1)};
        stretches[count++] = {next, std::max<int>(left, seed.fromRight + 1), right};
      } else {
        stretches[count++] = {next, left, right};
      }
    }
    for (int i = 0; i < count; ++i) {
      const auto [next, from, to] = stretches[i];
      const uint8_t* nextPixels = screen.Row(next);
      for (int px = from; px <= to; ++px) {
        if (!open(nextPixels, px, next)) continue;
        stack.push_back({s16(px), s16(next), s16(row), s16(left), s16(right)});
        px = open.RunEnd(nextPixels, px, next);
      }
    }
  }
}

}  // namespace

void FloodFill(Screen& screen, int x, int y, uint8_t border, const FillStyle& fill) {
  if (!Screen::Contains(x, y) || screen.At(x, y) == border) return;
  if (WritesOnlyBorder(fill, border)) {
    NotBorder open(border);
    FillRegion(screen, x, y, fill, open);
  } else {
    NotBorderNorTaken open(border);
    FillRegion(screen, x, y, fill, open);
  }
}

}  // namespace pc::raster
