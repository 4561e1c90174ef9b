/*
 * Finds what to redraw by packing each rewritten screen row to two pixels a byte and comparing it
 * with the display's copy, first whole, then tile by tile. The differing pixels grow one box per
 * tile, and neighbouring changed tiles are joined into runs. TakeChangedTiles updates the copy as
 * it compares, so each difference is reported once and the caller must draw the runs it gets.
 */
#include "platform/raster/changed_tiles.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pc {
namespace {

// The pixels that differ in one tile, in screen pixels; none while left >= right.
struct Box {
  // Starts inside out, so the first Merge takes over the other box's edges unchanged.
  int left = kScreenWidth;
  int top = kScreenHeight;
  int right = 0;
  int bottom = 0;

  bool Empty() const { return left >= right; }
  // Grows to hold `other` as well.
  void Merge(const Box& other) {
    left = std::min(left, other.left);
    right = std::max(right, other.right);
    top = std::min(top, other.top);
    bottom = std::max(bottom, other.bottom);
  }
  // Grows to hold pixels fromX to toX (not included) of row y.
  void Add(int fromX, int toX, int y) { Merge({fromX, y, toX, y + 1}); }
};

void AddRuns(int row, const std::array<Box, kTileColumns>& changed, std::vector<TileRun>& runs) {
  for (int column = 0; column < kTileColumns;) {
    if (changed[column].Empty()) {
      ++column;
      continue;
    }
    Box box;
    TileRun run{row, column, 0};
    for (; column < kTileColumns && !changed[column].Empty(); ++run.count, ++column) box.Merge(changed[column]);
    run.left = box.left;
    run.top = box.top;
    run.right = box.right;
    run.bottom = box.bottom;
    runs.push_back(run);
  }
}

// A row of the screen as the window's copy keeps it.
void Pack(const uint8_t* row, uint8_t* packed) {
  // The even pixel goes in the low half, as ShownCopy::At reads it: colours 3 and 10 pack to 0xA3.
  for (int i = 0; i < ShownCopy::kRowBytes; ++i) packed[i] = static_cast<uint8_t>((row[2 * i] & 15) | (row[2 * i + 1] & 15) << 4);
}

}  // namespace

std::vector<TileRun> TakeChangedTiles(const Screen& now, ShownCopy& shown) {
  std::vector<TileRun> runs;
  for (int row = 0; row < kTileRows; ++row) {
    std::array<Box, kTileColumns> changed{};
    for (int y = row * kTileSide; y < (row + 1) * kTileSide; ++y) {
      if (shown.versions[y] == now.RowVersion(y)) continue;  // most rows, most of the time
      // Noted even if the colours turn out equal, so the row is not packed again until its version
      // changes.
      shown.versions[y] = now.RowVersion(y);
      uint8_t fresh[ShownCopy::kRowBytes];
      Pack(now.Row(y), fresh);
      uint8_t* old = &shown.colours[y * ShownCopy::kRowBytes];
      if (std::memcmp(fresh, old, sizeof fresh) == 0) continue;
      for (int x = 0; x < kScreenWidth; x += kTileSide) {
        if (std::memcmp(fresh + x / 2, old + x / 2, kTileSide / 2) == 0) continue;
        // The tile is known to differ, so both scans stop inside it: differences at 10 and 13 give
        // first 10, last 13.
        int first = x, last = x + kTileSide - 1;
        while (ShownCopy::At(fresh, first) == ShownCopy::At(old, first)) ++first;
        while (ShownCopy::At(fresh, last) == ShownCopy::At(old, last)) --last;
        changed[x / kTileSide].Add(first, last + 1, y);
      }
      // Only after the tile loop, which still reads the old colours.
      std::memcpy(old, fresh, sizeof fresh);
    }
    AddRuns(row, changed, runs);
  }
  return runs;
}

void CopyAll(const Screen& now, ShownCopy& shown) {
  for (int y = 0; y < kScreenHeight; ++y) {
    Pack(now.Row(y), &shown.colours[y * ShownCopy::kRowBytes]);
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
