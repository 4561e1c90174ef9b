// The 640x480 screen of colour indices that everything draws into.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>

namespace pc {

inline constexpr int kScreenWidth = 640;
inline constexpr int kScreenHeight = 480;

// It keeps track of the rows written since the last clear: a picture that
// covers part of the screen is cleared again at the cost of that part.
class Screen {
 public:
  Screen() { Clear(0); }

  static bool Contains(int x, int y) {
    return x >= 0 && x < kScreenWidth && y >= 0 && y < kScreenHeight;
  }
  // Unchecked access: callers clip first.
  uint8_t At(int x, int y) const { return pixels_[y * kScreenWidth + x]; }
  void Set(int x, int y, uint8_t color) {
    Touch(y);
    pixels_[y * kScreenWidth + x] = color;
  }
  // Sets the pixel if it lies on the screen; anything off the screen is dropped.
  void Plot(int x, int y, uint8_t color) {
    if (Contains(x, y)) Set(x, y, color);
  }
  uint8_t* Row(int y) {
    Touch(y);
    return &pixels_[y * kScreenWidth];
  }
  const uint8_t* Row(int y) const { return &pixels_[y * kScreenWidth]; }
  const uint8_t* Data() const { return pixels_.data(); }
  // Every pixel `color`. Rows untouched since a clear to the same colour
  // hold it already.
  void Clear(uint8_t color) {
    if (color != clearColor_) {
      pixels_.fill(color);
    } else if (touchedTop_ <= touchedBottom_) {
      std::fill(Row(touchedTop_), Row(touchedBottom_) + kScreenWidth, color);
    }
    changed_ = true;
    clearColor_ = color;
    touchedTop_ = kScreenHeight;
    touchedBottom_ = -1;
  }

  bool operator==(const Screen& other) const { return pixels_ == other.pixels_; }

  // Something was drawn since the display last showed the screen.
  bool Changed() const { return changed_; }
  void MarkShown() { changed_ = false; }

 private:
  // Row y may hold other pixels than the last clear's colour from now on.
  void Touch(int y) {
    changed_ = true;
    touchedTop_ = std::min(touchedTop_, y);
    touchedBottom_ = std::max(touchedBottom_, y);
  }

  std::array<uint8_t, kScreenWidth * kScreenHeight> pixels_;
  int clearColor_ = -1;  // none yet: the first clear sets every row
  int touchedTop_ = 0;
  int touchedBottom_ = kScreenHeight - 1;
  bool changed_ = true;
};

// The standard EGA/VGA default palette as 0xRRGGBB.
inline constexpr std::array<uint32_t, 16> kPalette = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};

}  // namespace pc
