// The 640x480 screen of colour indices that everything draws into.
#pragma once

#include <array>
#include <cstdint>

namespace pc {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

class Screen {
 public:
  Screen() { Clear(0); }

  static bool Contains(int x, int y) {
    return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
  }
  // Unchecked access: callers clip first.
  uint8_t At(int x, int y) const { return pixels_[y * kScreenWidth + x]; }
  void Set(int x, int y, uint8_t color) {
    changed_ = true;
    ++rowVersions_[y];
    pixels_[y * kScreenWidth + x] = color;
  }
  // Sets the pixel if it lies on the screen; anything off the screen is dropped.
  void Plot(int x, int y, uint8_t color) {
    if (Contains(x, y)) Set(x, y, color);
  }
  // A row to write into: the screen counts as changed.
  uint8_t* Row(int y) {
    changed_ = true;
    ++rowVersions_[y];
    return &pixels_[y * kScreenWidth];
  }
  const uint8_t* Row(int y) const { return &pixels_[y * kScreenWidth]; }
  const uint8_t* Data() const { return pixels_.data(); }
  void Clear(uint8_t color) {
    pixels_.fill(color);
    for (uint64_t& version : rowVersions_) ++version;
    changed_ = true;
  }

  bool operator==(const Screen& other) const { return pixels_ == other.pixels_; }

  // Something was drawn since the display last showed the screen.
  bool Changed() const { return changed_; }
  void MarkShown() { changed_ = false; }
  // Counts the writes to row `y`: a row whose count is the same as before
  // has not been touched since. Never wraps round in practice.
  uint64_t RowVersion(int y) const { return rowVersions_[y]; }

 private:
  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels_;
  std::array<uint64_t, kScreenHeight> rowVersions_{};
  bool changed_ = true;
};

// The standard EGA/VGA default palette as 0xRRGGBB.
inline constexpr std::array<uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

}  // namespace pc
