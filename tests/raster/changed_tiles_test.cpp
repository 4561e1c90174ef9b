// Which tiles of the screen a display has to be sent again.
#include "platform/raster/changed_tiles.h"

#include <gtest/gtest.h>

#include <iterator>
#include <vector>

namespace pc {
namespace {

// The colours a display shows: the low four bits of each pixel.
std::vector<int> ColoursOf(const Screen& screen) {
  std::vector<int> colours;
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) colours.push_back(screen.Data()[i] & 15);
  return colours;
}

std::vector<int> ColoursOf(const ShownCopy& copy) {
  std::vector<int> colours;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) colours.push_back(ShownCopy::At(&copy.colours[y * ShownCopy::kRowBytes], x));
  }
  return colours;
}

TEST(ChangedTilesTest, RunsOfTheTilesThatDifferAndTheCopyMadeTheSame) {
  Screen screen;
  screen.Set(5, 5, 12);
  ShownCopy shown;
  CopyAll(screen, shown);
  EXPECT_EQ(ColoursOf(shown), ColoursOf(screen));
  EXPECT_TRUE(TakeChangedTiles(screen, shown).empty());

  screen.Set(7, 0, 3);       // tile 0 of row 0, at its right edge
  screen.Set(8, 7, 3);       // tile 1 of row 0, at its bottom edge
  screen.Set(639, 479, 1);   // the last tile
  screen.Set(320, 240, 16);  // shows as 0, as before
  screen.Set(321, 240, 17);  // shows as 1: tile 40 of row 30
  screen.Set(335, 247, 2);   // tile 41 of the same row
  std::vector<TileRun> runs = TakeChangedTiles(screen, shown);
  struct Run {
    int row, first, count, left, top, right, bottom;
    bool operator==(const Run&) const = default;
  };
  const Run want[] = {{0, 0, 2, 7, 0, 9, 8}, {30, 40, 2, 321, 240, 336, 248},
                      {kTileRows - 1, kTileColumns - 1, 1, 639, 479, 640, 480}};
  ASSERT_EQ(runs.size(), std::size(want));
  for (size_t i = 0; i < runs.size(); ++i) {
    const TileRun& got = runs[i];
    EXPECT_EQ((Run{got.row, got.first, got.count, got.left, got.top, got.right, got.bottom}), want[i]) << i;
  }
  EXPECT_EQ(ColoursOf(shown), ColoursOf(screen));
  EXPECT_TRUE(TakeChangedTiles(screen, shown).empty());
}

TEST(ChangedTilesTest, EveryWayOfWritingIsSeenAndRewritingTheSameColourIsNot) {
  Screen screen;
  ShownCopy shown;
  CopyAll(screen, shown);

  screen.Set(100, 100, 0);  // the colour it had
  screen.Row(200)[0] = 0;
  EXPECT_TRUE(TakeChangedTiles(screen, shown).empty());

  screen.Row(201)[639] = 9;  // through a row
  std::vector<TileRun> runs = TakeChangedTiles(screen, shown);
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].row, 25);
  EXPECT_EQ(runs[0].first, kTileColumns - 1);

  screen.Clear(4);
  runs = TakeChangedTiles(screen, shown);
  ASSERT_EQ(runs.size(), size_t(kTileRows));
  for (const TileRun& run : runs) EXPECT_EQ(run.count, kTileColumns);
  EXPECT_EQ(ColoursOf(shown), ColoursOf(screen));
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
