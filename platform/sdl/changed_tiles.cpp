#include "platform/sdl/changed_tiles.h"

#include <array>
#include <cstring>

namespace pc {
namespace {

void AddRuns(int row, const std::array<bool, kTileColumns>& changed, std::vector<TileRun>& runs) {
  for (int column = 0; column < kTileColumns;) {
    if (!changed[column]) {
      ++column;
      continue;
    }
    TileRun run{row, column, 0};
    while (column < kTileColumns && changed[column]) ++run.count, ++column;
    runs.push_back(run);
  }
}

}  // namespace

std::vector<TileRun> TakeChangedTiles(const Screen& now, ShownCopy& shown) {
  std::vector<TileRun> runs;
  for (int row = 0; row < kTileRows; ++row) {
    std::array<bool, kTileColumns> changed{};
    for (int y = row * kTileSide; y < (row + 1) * kTileSide; ++y) {
      if (shown.versions[y] == now.RowVersion(y)) continue;  // most rows, most of the time
      shown.versions[y] = now.RowVersion(y);
      const uint8_t* fresh = now.Row(y);
      uint8_t* old = shown.pixels + y * shown.pitch;
      if (std::memcmp(fresh, old, kScreenWidth) == 0) continue;
      for (int column = 0; column < kTileColumns; ++column) {
        int x = column * kTileSide;
        changed[column] = changed[column] || std::memcmp(fresh + x, old + x, kTileSide) != 0;
      }
      std::memcpy(old, fresh, kScreenWidth);
    }
    AddRuns(row, changed, runs);
  }
  return runs;
}

void CopyAll(const Screen& now, ShownCopy& shown) {
  for (int y = 0; y < kScreenHeight; ++y) {
    std::memcpy(shown.pixels + y * shown.pitch, now.Row(y), kScreenWidth);
    shown.versions[y] = now.RowVersion(y);
  }
}

std::vector<TileRun> AllTiles() {
  std::vector<TileRun> runs;
  for (int row = 0; row < kTileRows; ++row) runs.push_back({row, 0, kTileColumns});
  return runs;
}

}  // namespace pc
