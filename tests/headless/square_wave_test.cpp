#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/square_wave.h"

namespace pc {
namespace {

// Rising edges: samples going from not high to high, silence before the start.
int RisingEdges(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
  int edges = 0;
  int16_t last = 0;
  for (size_t i = from; i < std::min(to, samples.size()); ++i) {
    if (samples[i] > 0 && last <= 0) ++edges;
    last = samples[i];
  }
  return edges;
}

TEST(SquareWave, ToneOf400MsIsExactly19200Samples) {
  std::vector<int16_t> samples = RenderTones({{0, 440, 400'000}});
  ASSERT_EQ(samples.size(), 19200u);
  EXPECT_EQ(RisingEdges(samples), 176);  // 440 Hz for 0.4 s
}

class FrequencyOverOneSecond : public ::testing::TestWithParam<int> {};

TEST_P(FrequencyOverOneSecond, HasThatManyCycles) {
  // 48000 samples cannot hold a whole number of periods of most of these, so
  // rounding the period would miss the count by a few cycles.
  uint16_t hz = static_cast<uint16_t>(GetParam());
  std::vector<int16_t> samples = RenderTones({{0, hz, 1'000'000}});
  EXPECT_EQ(RisingEdges(samples), hz);
}

INSTANTIATE_TEST_SUITE_P(Tones, FrequencyOverOneSecond,
                         ::testing::Values(19, 220, 264, 297, 330, 352, 396, 440, 495, 528, 594,
                                           7001, 12345));

TEST(SquareWave, LevelsAreAQuarterOfFullScaleAndSilenceIsZero) {
  std::vector<int16_t> samples = RenderTones({{100'000, 330, 100'000}}, 300'000);
  ASSERT_EQ(samples.size(), 14400u);
  for (size_t i = 0; i < samples.size(); ++i) {
    bool sounding = i >= 4800 && i < 9600;
    if (sounding) {
      ASSERT_TRUE(samples[i] == 8192 || samples[i] == -8192) << i;
    } else {
      ASSERT_EQ(samples[i], 0) << i;
    }
  }
  EXPECT_EQ(samples[4800], 8192);  // a tone starts on its high half
}

TEST(SquareWave, ChangeOfPitchKeepsThePhase) {
  // 400 Hz is 120 samples a period, 800 Hz 60. Switching after 90 samples
  // (three quarters of a 400 Hz period, in its low half) goes on from there:
  // phase 3/4 of a period at 800 Hz is still low, for 15 more samples.
  SquareWave wave;
  std::vector<int16_t> samples(200);
  wave.SetFrequency(400);
  wave.Render(samples.data(), 90);
  wave.SetFrequency(800);
  wave.Render(samples.data() + 90, 110);
  EXPECT_EQ(samples[59], 8192);
  EXPECT_EQ(samples[60], -8192);
  EXPECT_EQ(samples[104], -8192);
  EXPECT_EQ(samples[105], 8192);  // the next 800 Hz period begins
  EXPECT_EQ(samples[134], 8192);
  EXPECT_EQ(samples[135], -8192);
}

TEST(SquareWave, BackToBackTonesHaveNoGap) {
  std::vector<int16_t> samples =
      RenderTones({{0, 330, 400'000}, {400'000, 440, 400'000}, {800'000, 495, 400'000}});
  ASSERT_EQ(samples.size(), 57600u);
  for (int16_t sample : samples) ASSERT_NE(sample, 0);
  EXPECT_EQ(RisingEdges(samples, 0, 19200), 132);
  EXPECT_EQ(RisingEdges(samples, 38400, 57600), 198);
}

struct IndexCase {
  Micros at;
  int rate;
  int64_t sample;
};

class SampleIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(SampleIndex, RoundsDown) {
  EXPECT_EQ(SampleIndexAt(GetParam().at, GetParam().rate), GetParam().sample);
}

INSTANTIATE_TEST_SUITE_P(
    Times, SampleIndex,
    ::testing::Values(IndexCase{0, 48000, 0}, IndexCase{20, 48000, 0}, IndexCase{21, 48000, 1},
                      IndexCase{400'000, 48000, 19200}, IndexCase{2'850'000, 48000, 136800},
                      IndexCase{1'000'001, 44100, 44100}, IndexCase{999'999, 44100, 44099},
                      // a week of program time: no overflow
                      IndexCase{604'800'000'000, 48000, 29'030'400'000}));

}  // namespace
}  // namespace pc
