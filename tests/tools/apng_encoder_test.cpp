#include "apps/png/apng_encoder.h"

#include <gtest/gtest.h>

#include <numeric>
#include <string>
#include <vector>

#include "tests/tools/apng_reader.h"

namespace png {
namespace {

// A picture of one colour with a box of another.
pc::Screen Box(uint8_t background, int x, int y, int width, int height, uint8_t colour) {
  pc::Screen screen;
  screen.Clear(background);
  for (int row = y; row < y + height; ++row) {
    for (int column = x; column < x + width; ++column) screen.Set(column, row, colour);
  }
  return screen;
}

clitest::Apng Encoded(const ScreenRecording& recording) {
  std::vector<uint8_t> file = EncodeApng(recording);
  return clitest::ReadApng(std::string(file.begin(), file.end()));
}

TEST(DelayPieces, AddUpToTheLengthExactlyInFewSixteenBitFractions) {
  struct Case {
    pc::Micros length;
    std::vector<Delay> pieces;
  };
  const Case cases[] = {
      {0, {{0, 1}}},
      {20000, {{1, 50}}},
      {90000, {{9, 100}}},
      {1234000, {{617, 500}}},
      {20, {{1, 50000}}},
      {999980, {{49999, 50000}}},
      {65535000, {{13107, 200}}},
      {70001000, {{70, 1}, {1, 1000}}},     // past 65.535 s, not whole seconds
      {86400000000, {{65535, 1}, {20865, 1}}},  // a day
  };
  for (const Case& c : cases) {
    std::vector<Delay> pieces = DelayPieces(c.length);
    EXPECT_EQ(pieces, c.pieces) << c.length << " µs";
    // Whatever the pieces, they add up to the length to the microsecond.
    pc::Micros sum = 0;
    for (Delay piece : pieces) sum += 1000000LL * piece.num / piece.den;
    EXPECT_EQ(sum, c.length);
  }
}

TEST(ApngEncoder, EachPictureShowsForItsTimeAsItsChangedRectangle) {
  const pc::Screen first = Box(1, 0, 0, 0, 0, 0);
  const pc::Screen second = Box(1, 101, 50, 7, 3, 14);  // an odd place and width
  const pc::Screen third = Box(1, 600, 470, 40, 10, 4);
  ScreenRecording recording;
  recording.Show(0, first);
  recording.Show(20000, second);
  recording.Show(110000, third);
  recording.End(1000000, third);

  clitest::Apng apng = Encoded(recording);
  EXPECT_TRUE(apng.animated);
  EXPECT_EQ(apng.plays, 1u);
  ASSERT_EQ(apng.frames.size(), 3u);
  // The first frame is the whole picture; each later one the smallest
  // rectangle that holds its change (here both boxes, the old and the new).
  EXPECT_EQ(apng.frames[0].width, pc::kScreenWidth);
  EXPECT_EQ(apng.frames[1].x, 101);
  EXPECT_EQ(apng.frames[1].y, 50);
  EXPECT_EQ(apng.frames[1].width, 7);
  EXPECT_EQ(apng.frames[1].height, 3);
  EXPECT_EQ(apng.frames[2].x, 101);
  EXPECT_EQ(apng.frames[2].width, 640 - 101);
  EXPECT_EQ(apng.frames[2].height, 480 - 50);
  EXPECT_EQ(apng.Length(), 1000000);
  const std::pair<pc::Micros, const pc::Screen*> shown[] = {
      {0, &first},       {19999, &first},  {20000, &second},
      {109999, &second}, {110000, &third}, {999999, &third}};
  for (const auto& [time, picture] : shown) EXPECT_TRUE(apng.At(time) == *picture) << time << " µs";
}

TEST(ApngEncoder, KeepsOnlyWhatWasSeenAndEndsOnTheFinalPicture) {
  const pc::Screen a = Box(0, 10, 10, 5, 5, 2);
  const pc::Screen b = Box(0, 300, 200, 5, 5, 3);
  const pc::Screen c = Box(0, 300, 200, 5, 5, 9);
  const pc::Screen black;
  ScreenRecording recording;
  recording.Show(0, black);
  recording.Show(0, a);      // replaces black at the same moment: black never showed
  recording.Show(5000, a);   // the same picture again: no new frame
  recording.Show(8000, b);
  recording.Show(8000, a);   // b and back at one moment: a goes on
  recording.Show(9000, c);
  recording.Show(12000, black);  // text mode at the end, which shows no time
  recording.End(12000, c);        // the picture the run left

  clitest::Apng apng = Encoded(recording);
  ASSERT_EQ(apng.frames.size(), 2u);
  EXPECT_EQ(apng.frames[0].length, 9000);
  EXPECT_TRUE(apng.frames[0].picture == a);
  EXPECT_EQ(apng.frames[1].length, 3000);
  EXPECT_TRUE(apng.frames[1].picture == c);

  // A key drawn just as the run ends: its picture closes the animation and lasts no time.
  ScreenRecording cut;
  cut.Show(0, a);
  cut.Show(7000, b);
  cut.End(7000, b);
  apng = Encoded(cut);
  ASSERT_EQ(apng.frames.size(), 2u);
  EXPECT_EQ(apng.frames[1].start, 7000);
  EXPECT_EQ(apng.frames[1].length, 0);
  EXPECT_TRUE(apng.frames[1].picture == b);
}

TEST(ApngEncoder, APictureLongerThanASixteenBitDelaySplitsWithoutChangingIt) {
  const pc::Screen a = Box(0, 10, 10, 5, 5, 2);
  const pc::Screen b = Box(0, 33, 44, 5, 5, 12);
  ScreenRecording recording;
  recording.Show(0, a);
  recording.Show(1000, b);
  recording.End(1000 + 70001000, b);

  clitest::Apng apng = Encoded(recording);
  ASSERT_EQ(apng.frames.size(), 3u);
  EXPECT_EQ(apng.frames[1].length, 70000000);
  EXPECT_EQ(apng.frames[2].length, 1000);
  EXPECT_EQ(apng.frames[2].width * apng.frames[2].height, 1);
  EXPECT_TRUE(apng.frames[2].picture == b);
  EXPECT_EQ(apng.Length(), 70002000);
}

TEST(ApngEncoder, WithoutAnyPictureIsBlackForTheWholeRun) {
  ScreenRecording recording;
  recording.End(3000, pc::Screen());
  clitest::Apng apng = Encoded(recording);
  ASSERT_EQ(apng.frames.size(), 1u);
  EXPECT_EQ(apng.frames[0].length, 3000);
  EXPECT_TRUE(apng.frames[0].picture == pc::Screen());
}

}  // namespace
}  // namespace png
