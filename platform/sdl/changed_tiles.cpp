/*
 * Compares the screen with a copy of what was last shown and returns runs of changed tiles, each
 * with the pixel box round its differences. Row versions rule out untouched rows before pixels are
 * compared. The same pass updates the copy, so a repeat call with nothing drawn between finds no
 * runs.
 */
#include "platform/sdl/changed_tiles.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pc {
namespace {

// The pixels that differ in one tile, in screen pixels; none while left >= right.
struct Box {
  // Starts inside out, so the first Add sets every edge; right and bottom are exclusive.
  int left = kScreenWidth;
  int top = kScreenHeight;
  int right = 0;
  int bottom = 0;

  bool Empty() const { return left >= right; }
  void Add(int fromX, int toX, int y) {
    left = std::min(left, fromX);
    right = std::max(right, toX);
    top = std::min(top, y);
    bottom = std::max(bottom, y + 1);
  }
};

void AddRuns(int row, const std::array<Box, kTileColumns>& changed, std::vector<TileRun>& runs) {
  for (int column = 0; column < kTileColumns;) {
    if (changed[column].Empty()) {
      ++column;
      continue;
    }
    Box box;
    TileRun run{row, column, 0};
    for (; column < kTileColumns && !changed[column].Empty(); ++run.count, ++column) {
      const Box& tile = changed[column];
      box.Add(tile.left, tile.right, tile.top);
      // Add stores one past the row it is given, so the exclusive bottom goes in less one.
      box.Add(tile.left, tile.right, tile.bottom - 1);
    }
    run.left = box.left;
    run.top = box.top;
    run.right = box.right;
    run.bottom = box.bottom;
    runs.push_back(run);
  }
}

}  // namespace

std::vector<TileRun> TakeChangedTiles(const Screen& now, ShownCopy& shown) {
  std::vector<TileRun> runs;
  for (int row = 0; row < kTileRows; ++row) {
    std::array<Box, kTileColumns> changed{};
    for (int y = row * kTileSide; y < (row + 1) * kTileSide; ++y) {
      if (shown.versions[y] == now.RowVersion(y)) continue;  // most rows, most of the time
      // Recorded even when the pixels turn out equal, so the next call can skip the row.
      shown.versions[y] = now.RowVersion(y);
      const uint8_t* fresh = now.Row(y);
      uint8_t* old = shown.pixels + y * shown.pitch;
      if (std::memcmp(fresh, old, kScreenWidth) == 0) continue;
      for (int x = 0; x < kScreenWidth; x += kTileSide) {
        if (std::memcmp(fresh + x, old + x, kTileSide) == 0) continue;
        // The tile is known to differ, so both scans stop inside it: differences at 10 and 13 in
        // the tile from 8 to 15 add 10 to 14.
        int first = x, last = x + kTileSide - 1;
        while (fresh[first] == old[first]) ++first;
        while (fresh[last] == old[last]) --last;
        changed[x / kTileSide].Add(first, last + 1, y);
      }
      // Only after the tile loop, which needs the old pixels.
      std::memcpy(old, fresh, kScreenWidth);
    }
    AddRuns(row, changed, runs);
  }
  return runs;
}

// Taking the versions along with the pixels lets the next comparison skip rows not drawn since.
void CopyAll(const Screen& now, ShownCopy& shown) {
  for (int y = 0; y < kScreenHeight; ++y) {
    std::memcpy(shown.pixels + y * shown.pitch, now.Row(y), kScreenWidth);
    shown.versions[y] = now.RowVersion(y);
  }
}

std::vector<TileRun> AllTiles() {
  std::vector<TileRun> runs;
  for (int row = 0; row < kTileRows; ++row) {
    runs.push_back({row, 0, kTileColumns, 0, row * kTileSide, kScreenWidth, (row + 1) * kTileSide});
  }
  return runs;
}

}  // namespace pc
