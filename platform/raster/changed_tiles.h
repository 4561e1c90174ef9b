// Which parts of the screen look different from what a display (the window,
// the page) shows: the screen in tiles of 8x8 pixels, compared row by row,
// only in rows written since.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/raster/screen.h"

namespace pc {

inline constexpr int kTileSide = 8;
inline constexpr int kTileColumns = kScreenWidth / kTileSide;
inline constexpr int kTileRows = kScreenHeight / kTileSide;

// Tiles side by side in one row of tiles, all of them changed, and the box
// of the pixels in them that differ, in screen pixels (right and bottom
// not included).
struct TileRun {
  int row = 0;
  int first = 0;
  int count = 0;
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// A display's copy of the screen: the colour of each pixel as the VGA
// sees it, its low four bits, two pixels a byte, and the screen's row
// versions they were copied at.
struct ShownCopy {
  static constexpr int kRowBytes = kScreenWidth / 2;
  std::vector<uint8_t> colours = std::vector<uint8_t>(kRowBytes * kScreenHeight);
  std::array<uint64_t, kScreenHeight> versions{};

  // The colour shown at x in a packed row.
  static int At(const uint8_t* row, int x) { return row[x / 2] >> (x % 2 * 4) & 15; }
};

// The runs of tiles of `now` whose colours differ from `shown`, row by row
// and left to right; the rows that differ are copied into `shown` on the
// way. Rows not written since they were copied are not looked at.
std::vector<TileRun> TakeChangedTiles(const Screen& now, ShownCopy& shown);

// Copies all of `now` into `shown`.
void CopyAll(const Screen& now, ShownCopy& shown);

// Every tile, one run a row, all of each run changed.
std::vector<TileRun> AllTiles();

}  // namespace pc
