#include "platform/sdl/speaker_stream.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

namespace pc {
namespace {

constexpr int kBuffer = 512;
constexpr int kMargin = 2 * kBuffer;
constexpr int64_t kMs = 48;  // samples per millisecond

// The tones rendered offline, from program time 0 on, as the WAV holds them.
std::vector<int16_t> RenderTones(const std::vector<ToneRecord>& tones) {
  SpeakerTimeline timeline;
  for (const ToneRecord& tone : tones) {
    timeline.Set(tone.start, tone.hz);
    timeline.Set(tone.start + tone.duration, 0);
  }
  std::vector<int16_t> out(static_cast<size_t>(SampleIndexAt(tones.back().start + tones.back().duration)));
  RenderSpeaker(AtSamples(timeline.Changes()), {}, out);
  return out;
}

// The audio thread's callbacks, one buffer every 512 samples of wall time,
// with the program's posts in between at the wall times they happen.
class StreamRun {
 public:
  // The program posts (at, hz) when the wall clock reads `postedAt`.
  void Post(Micros at, uint16_t hz, Micros postedAt) {
    RunUntil(postedAt);
    if (timeline_.Set(at, hz)) stream_.Post(timeline_.Changes().back());
  }
  void Post(Micros at, uint16_t hz) { Post(at, hz, at); }
  // Changes posted one after the other, each on time.
  void Post(std::initializer_list<SpeakerChange> changes) {
    for (const SpeakerChange& change : changes) Post(change.at, change.hz);
  }
  // Callbacks due up to wall time `until`.
  void RunUntil(Micros until) {
    while (CallbackTime(callbacks_) <= until) {
      samples_.resize(samples_.size() + kBuffer);
      stream_.Render(samples_.data() + samples_.size() - kBuffer, kBuffer,
                     CallbackTime(callbacks_));
      ++callbacks_;
    }
  }
  SpeakerStream& Stream() { return stream_; }
  const std::vector<int16_t>& Samples() const { return samples_; }
  // The stream sample that the callback running at wall time `t` starts with.
  static int64_t FirstSampleRenderedAt(Micros t) {
    int64_t k = 0;
    while (CallbackTime(k) < t) ++k;
    return k * kBuffer;
  }

 private:
  static Micros CallbackTime(int64_t k) { return k * kBuffer * 1'000'000 / kSampleRate; }

  SpeakerTimeline timeline_;
  SpeakerStream stream_{kMargin};
  std::vector<int16_t> samples_;
  int64_t callbacks_ = 0;
};

struct Stretch {
  int64_t start;
  int64_t length;
};

// Stretches of sound: a square wave is never 0 while it sounds.
std::vector<Stretch> Stretches(const std::vector<int16_t>& samples) {
  std::vector<Stretch> runs;
  for (int64_t i = 0; i < static_cast<int64_t>(samples.size()); ++i) {
    if (samples[i] == 0) continue;
    if (runs.empty() || runs.back().start + runs.back().length != i) runs.push_back({i, 0});
    ++runs.back().length;
  }
  return runs;
}

// From 1 s on, the live run's samples from `start` are those of `tones`
// rendered offline: the tones (which begin at 1 s) are shifted, not changed.
void ExpectOfflineSamples(const StreamRun& run, int64_t start, const std::vector<ToneRecord>& tones) {
  std::vector<int16_t> expected = RenderTones(tones);
  const int64_t shift = start - 1000 * kMs;
  for (int64_t i = 1000 * kMs; i < static_cast<int64_t>(expected.size()); ++i) {
    ASSERT_EQ(run.Samples()[i + shift], expected[i]) << "sample " << i;
  }
}

TEST(SpeakerStream, TonesKeepTheirExactLengthsAndMeetWithoutAGap) {
  StreamRun run;
  // The last tone after a rest of 300 ms.
  run.Post({{1'000'000, 330}, {1'400'000, 0}, {1'400'000, 440}, {1'800'000, 0}, {2'100'000, 220},
            {2'190'000, 0}});
  run.RunUntil(2'500'000);

  std::vector<Stretch> runs = Stretches(run.Samples());
  ASSERT_EQ(runs.size(), 2u);
  EXPECT_EQ(runs[0].length, 800 * kMs);
  EXPECT_EQ(runs[1].start - (runs[0].start + runs[0].length), 300 * kMs);
  EXPECT_EQ(runs[1].length, 90 * kMs);

  // Sample for sample the speaker's own recording of the same tones.
  ExpectOfflineSamples(run, runs[0].start,
                       {{1'000'000, 330, 400'000}, {1'400'000, 440, 400'000}, {2'100'000, 220, 90'000}});
}

TEST(SpeakerStream, AToneSoundsTheMarginAfterTheBufferThatFindsIt) {
  const Micros starts[] = {1'000'000, 3'000'000, 5'432'100};
  StreamRun run;
  for (Micros at : starts) {
    run.Post(at, 220);
    run.Post(at + 90'000, 0);
  }
  run.RunUntil(6'000'000);
  std::vector<Stretch> runs = Stretches(run.Samples());
  ASSERT_EQ(runs.size(), 3u);
  for (size_t i = 0; i < runs.size(); ++i) {
    int64_t found = StreamRun::FirstSampleRenderedAt(starts[i]);
    EXPECT_GE(runs[i].start, found + kMargin) << i;
    EXPECT_LE(runs[i].start, found + kBuffer + kMargin) << i;
    EXPECT_EQ(runs[i].length, 90 * kMs) << i;
  }
}

TEST(SpeakerStream, AProgramLessThanTheMarginLateKeepsEveryLength) {
  StreamRun run;
  constexpr Micros kLate = 15'000;  // delays that woke up late on a busy machine
  run.Post(1'000'000, 495);
  run.Post(1'400'000, 0, 1'400'000 + kLate);
  run.Post(1'400'000, 440, 1'400'000 + kLate);
  run.Post(2'050'000, 0, 2'050'000 + kLate);
  run.Post(2'050'000, 330, 2'050'000 + kLate);
  run.Post(2'700'000, 0, 2'700'000 + kLate);
  run.RunUntil(3'000'000);
  std::vector<Stretch> runs = Stretches(run.Samples());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].length, 1700 * kMs);
  ExpectOfflineSamples(run, runs[0].start,
                       {{1'000'000, 495, 400'000}, {1'400'000, 440, 650'000}, {2'050'000, 330, 650'000}});
}

TEST(SpeakerStream, AProgramRunningLateStartsItsToneAtOnceAndAtFullLength) {
  StreamRun run;
  // The program's clock is 200 ms behind: the beep's place is long rendered.
  run.Post(1'000'000, 220, 1'200'000);
  run.Post(1'090'000, 0, 1'200'000);
  run.RunUntil(1'500'000);
  std::vector<Stretch> runs = Stretches(run.Samples());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].start, StreamRun::FirstSampleRenderedAt(1'200'000));
  EXPECT_EQ(runs[0].length, 90 * kMs);
}

TEST(SpeakerStream, ALateChangeLengthensTheToneBeforeItAndShortensNoneAfter) {
  StreamRun run;
  run.Post(1'000'000, 330);
  // The switch to the next note comes 50 ms late, the end of it on time.
  run.Post(1'400'000, 0, 1'450'000);
  run.Post(1'400'000, 440, 1'450'000);
  run.Post(1'800'000, 0);
  run.RunUntil(2'200'000);
  std::vector<Stretch> runs = Stretches(run.Samples());
  ASSERT_EQ(runs.size(), 1u);
  // The switch sounds in the first buffer rendered after it came.
  int64_t switched = StreamRun::FirstSampleRenderedAt(1'450'000);
  EXPECT_GE(switched - runs[0].start, 400 * kMs);
  EXPECT_EQ(runs[0].start + runs[0].length - switched, 400 * kMs);
}

TEST(SpeakerStream, ALongSilenceWinsBackTheLatencyALateProgramCost) {
  StreamRun run;
  run.Post(1'000'000, 220, 1'300'000);  // 300 ms late
  run.Post(1'090'000, 0, 1'300'000);
  // A short rest keeps its length; a long one lets the next beep sound on time.
  run.Post(1'190'000, 220, 1'300'000);
  run.Post(1'280'000, 0, 1'300'000);
  run.Post(3'000'000, 220);
  run.Post(3'090'000, 0);
  run.RunUntil(3'500'000);
  std::vector<Stretch> runs = Stretches(run.Samples());
  ASSERT_EQ(runs.size(), 3u);
  EXPECT_EQ(runs[1].start - (runs[0].start + runs[0].length), 100 * kMs);
  int64_t found = StreamRun::FirstSampleRenderedAt(3'000'000);
  EXPECT_GE(runs[2].start, found + kMargin);
  EXPECT_LE(runs[2].start, found + kBuffer + kMargin);
  EXPECT_EQ(runs[2].length, 90 * kMs);
}

TEST(SpeakerStream, ARepeatedFrequencyIsTheSameToneGoingOn) {
  StreamRun run;
  run.Post({{1'000'000, 440}, {1'100'000, 440}, {1'200'000, 0}, {1'300'000, 0}});
  run.RunUntil(1'500'000);
  std::vector<Stretch> runs = Stretches(run.Samples());
  ASSERT_EQ(runs.size(), 1u);
  EXPECT_EQ(runs[0].length, 200 * kMs);
}

TEST(SpeakerStream, SilenceEndsTheSoundAtOnceAndForGood) {
  StreamRun run;
  run.Post(1'000'000, 440);
  run.RunUntil(1'100'000);
  run.Stream().Silence();
  run.Post(1'200'000, 0);
  run.Post(1'300'000, 330);
  size_t silencedAt = run.Samples().size();
  run.RunUntil(1'500'000);
  for (size_t i = silencedAt; i < run.Samples().size(); ++i) ASSERT_EQ(run.Samples()[i], 0) << i;
}

}  // namespace
}  // namespace pc
