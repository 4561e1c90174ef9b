// Which tiles of the screen the window has to be sent again.
#include "platform/sdl/changed_tiles.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace pc {
namespace {

std::vector<uint8_t> CopyOf(const Screen& screen) {
  std::vector<uint8_t> copy(kScreenWidth * kScreenHeight);
  std::memcpy(copy.data(), screen.Data(), copy.size());
  return copy;
}

TEST(ChangedTilesTest, RunsOfTheTilesThatDifferAndTheCopyMadeTheSame) {
  Screen screen;
  std::vector<uint8_t> shown = CopyOf(screen);
  EXPECT_TRUE(TakeChangedTiles(screen, shown.data(), kScreenWidth).empty());

  screen.Set(7, 0, 3);      // tile 0 of row 0, at its right edge
  screen.Set(8, 7, 3);      // tile 1 of row 0, at its bottom edge
  screen.Set(639, 479, 1);  // the last tile
  screen.Set(320, 240, 16); // tile 40 of row 30
  screen.Set(335, 247, 2);  // tile 41 of the same row
  std::vector<TileRun> runs = TakeChangedTiles(screen, shown.data(), kScreenWidth);
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[0].row, 0);
  EXPECT_EQ(runs[0].first, 0);
  EXPECT_EQ(runs[0].count, 2);
  EXPECT_EQ(runs[1].row, 30);
  EXPECT_EQ(runs[1].first, 40);
  EXPECT_EQ(runs[1].count, 2);
  EXPECT_EQ(runs[2].row, kTileRows - 1);
  EXPECT_EQ(runs[2].first, kTileColumns - 1);
  EXPECT_EQ(runs[2].count, 1);
  EXPECT_EQ(shown, CopyOf(screen));
  EXPECT_TRUE(TakeChangedTiles(screen, shown.data(), kScreenWidth).empty());
}

TEST(ChangedTilesTest, AllTilesIsOneRunARow) {
  std::vector<TileRun> runs = AllTiles();
  ASSERT_EQ(runs.size(), size_t(kTileRows));
  for (int row = 0; row < kTileRows; ++row) {
    EXPECT_EQ(runs[row].row, row);
    EXPECT_EQ(runs[row].first, 0);
    EXPECT_EQ(runs[row].count, kTileColumns);
  }
}

}  // namespace
}  // namespace pc
