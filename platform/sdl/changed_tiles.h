// Which parts of the screen differ from what the window shows: the screen
// in tiles of 8x8 pixels, compared row by row.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/raster/screen.h"

namespace pc {

inline constexpr int kTileSide = 8;
inline constexpr int kTileColumns = kScreenWidth / kTileSide;
inline constexpr int kTileRows = kScreenHeight / kTileSide;

// Tiles side by side in one row of tiles, all of them changed.
struct TileRun {
  int row = 0;
  int first = 0;
  int count = 0;
};

// The runs of tiles of `now` that differ from `shown` (the window's copy,
// rows `shownPitch` bytes apart), row by row and left to right; the rows
// that differ are copied into `shown` on the way.
std::vector<TileRun> TakeChangedTiles(const Screen& now, uint8_t* shown, int shownPitch);

// Every tile, one run a row.
std::vector<TileRun> AllTiles();

}  // namespace pc
