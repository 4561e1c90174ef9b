// The screen, or a rectangle of it, as PNG data: 4-bit indexed colour with
// the 16-colour palette, so a picture keeps the screen's exact colour
// numbers. Pure: pixels in, bytes out, no files; the still pictures and the
// animation share it, and so can the page.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/screen.h"

namespace png {

struct Rect {
  int x = 0, y = 0, width = 0, height = 0;
  bool operator==(const Rect&) const = default;
};

inline constexpr Rect kWholeScreen = {0, 0, pc::kScreenWidth, pc::kScreenHeight};

// The whole PNG file of the screen.
std::vector<uint8_t> EncodePng(const pc::Screen& screen);

// The parts of a file, for the animation.
inline constexpr uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes = 4);
// A chunk is its length, its type, its data and a CRC over type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data);
// IHDR and PLTE of a 640x480 picture.
void PutHeaderAndPalette(std::vector<uint8_t>& out);
// The rows of `rect` as an image of its own size, compressed: the data of
// an IDAT chunk (or, after a sequence number, of an fdAT chunk).
std::vector<uint8_t> DeflatedRows(const pc::Screen& screen, const Rect& rect);

}  // namespace png
