#include <gtest/gtest.h>

#include <algorithm>
#include <span>
#include <string>
#include <vector>

#include "platform/speaker_samples.h"

namespace pc {
namespace {

// The changes rendered offline into `count` samples.
std::vector<int16_t> Render(const std::vector<SpeakerChange>& changes, int64_t count) {
  std::vector<int16_t> out(static_cast<size_t>(count));
  RenderSpeaker(AtSamples(changes), {}, out);
  return out;
}

// Tones laid on a timeline, rendered from 0 to `end` (or the last tone's end).
std::vector<int16_t> RenderTones(const std::vector<ToneRecord>& tones, Micros end = 0) {
  SpeakerTimeline timeline;
  for (const ToneRecord& tone : tones) {
    timeline.Set(tone.start, tone.hz);
    timeline.Set(tone.start + tone.duration, 0);
    end = std::max(end, tone.start + tone.duration);
  }
  return Render(timeline.Changes(), SampleIndexAt(end));
}

// Rising edges: samples going from not high to high, silence before the start.
int RisingEdges(const std::vector<int16_t>& samples, size_t from = 0, size_t to = SIZE_MAX) {
  to = std::min(to, samples.size());
  int edges = 0;
  int16_t last = 0;
  for (int16_t sample : std::span(samples).subspan(from, to - from)) {
    if (sample > 0 && last <= 0) ++edges;
    last = sample;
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
                                           7001, 12345),
                         ::testing::PrintToStringParamName());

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
  // 90 samples are 1875 us.
  std::vector<int16_t> samples = Render({{0, 400}, {1875, 800}}, 200);
  EXPECT_EQ(samples[59], 8192);
  EXPECT_EQ(samples[60], -8192);
  EXPECT_EQ(samples[104], -8192);
  EXPECT_EQ(samples[105], 8192);  // the next 800 Hz period begins
  EXPECT_EQ(samples[134], 8192);
  EXPECT_EQ(samples[135], -8192);
}

TEST(SquareWave, BackToBackTonesHaveNoGap) {
  // Each note is switched off and the next on at the same moment, as a tune does.
  std::vector<int16_t> samples =
      RenderTones({{0, 330, 400'000}, {400'000, 440, 400'000}, {800'000, 495, 400'000}});
  ASSERT_EQ(samples.size(), 57600u);
  for (int16_t sample : samples) ASSERT_NE(sample, 0);
  EXPECT_EQ(RisingEdges(samples, 0, 19200), 132);
  EXPECT_EQ(RisingEdges(samples, 38400, 57600), 198);
}

TEST(SquareWave, OffAndOnAtOneSampleGoesOnButHeardSilenceStartsAfresh) {
  // 400 Hz: 60 samples high, 60 low. Off and on again within the same sample
  // (at 90 samples, in the low half) keeps the phase; after one sample of
  // silence the tone starts over on its high half.
  std::vector<int16_t> same = Render({{0, 400}, {1875, 0}, {1880, 400}}, 100);
  EXPECT_EQ(same[90], -8192);
  std::vector<int16_t> gap = Render({{0, 400}, {1875, 0}, {1900, 400}}, 100);
  EXPECT_EQ(gap[90], 0);
  EXPECT_EQ(gap[91], 8192);
}

TEST(SquareWave, RenderedInPiecesIsTheSameAsAtOnce) {
  // Pieces that end on a change, between an off and an on at one sample,
  // in the middle of a period, and one sample long.
  const std::vector<SampleChange> changes = {{100, 400}, {190, 0}, {190, 400}, {256, 800},
                                             {300, 0},   {301, 440}, {512, 0}, {1000, 19}};
  constexpr size_t kCount = 2000;
  std::vector<int16_t> whole(kCount);
  RenderSpeaker(changes, {}, whole);
  for (size_t piece : {1, 7, 64, 190, 1999}) {
    std::vector<int16_t> pieces(kCount);
    SpeakerWave wave;
    for (size_t at = 0; at < kCount; at += piece) {
      wave = RenderSpeaker(changes, wave, std::span(pieces).subspan(at, std::min(piece, kCount - at)));
    }
    EXPECT_EQ(wave.sample, 2000);
    EXPECT_EQ(wave.sounded, changes.size());
    EXPECT_TRUE(pieces == whole) << "pieces of " << piece;
  }
}

TEST(SpeakerTimeline, RecordsOnlyRealChangesAndTheTonesThatSounded) {
  SpeakerTimeline timeline;
  EXPECT_FALSE(timeline.Set(0, 0));  // silence already
  EXPECT_TRUE(timeline.Set(10, 440));
  EXPECT_FALSE(timeline.Set(20, 440));  // the same tone goes on
  EXPECT_TRUE(timeline.Set(30, 0));
  EXPECT_TRUE(timeline.Set(30, 500));  // switched off and on: a tone of no length
  EXPECT_TRUE(timeline.Set(30, 0));
  EXPECT_TRUE(timeline.Set(40, 330));
  std::vector<ToneRecord> tones = timeline.Tones();
  ASSERT_EQ(tones.size(), 1u);  // the one still sounding is not over yet
  EXPECT_EQ(tones[0].start, 10);
  EXPECT_EQ(tones[0].hz, 440);
  EXPECT_EQ(tones[0].duration, 20);
}

struct IndexCase {
  Micros at;
  int64_t sample;
};

void PrintTo(const IndexCase& c, std::ostream* out) { *out << c.at << " us"; }

class SampleIndex : public ::testing::TestWithParam<IndexCase> {};

TEST_P(SampleIndex, RoundsDown) {
  EXPECT_EQ(SampleIndexAt(GetParam().at), GetParam().sample);
}

INSTANTIATE_TEST_SUITE_P(
    Times, SampleIndex,
    ::testing::Values(IndexCase{0, 0}, IndexCase{20, 0}, IndexCase{21, 1}, IndexCase{400'000, 19200},
                      IndexCase{2'850'000, 136800}, IndexCase{1'000'001, 48000},
                      IndexCase{999'999, 47999},
                      // a week of program time: no overflow
                      IndexCase{604'800'000'000, 29'030'400'000}),
    [](const auto& info) { return "At" + std::to_string(info.param.at) + "us"; });

}  // namespace
}  // namespace pc
