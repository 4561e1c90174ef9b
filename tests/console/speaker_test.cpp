/*
 * Runs short programs on a headless host and compares the tones recorded for them, with start and
 * length in microseconds, against exact lists. The same sequences run twice, once on a punctual
 * host and once on one that oversleeps, and must give identical records: times follow the
 * program's own clock, which moves by what Delay asked for and not by when the host woke.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/console.h"
#include "tests/headless/program_runner.h"

namespace pc {

// Stands in pc and not in the unnamed namespace below, because the vector comparison finds it only
// by argument-dependent lookup.
bool operator==(const ToneRecord& a, const ToneRecord& b) {
  return a.start == b.start && a.hz == b.hz && a.duration == b.duration;
}
void PrintTo(const ToneRecord& tone, std::ostream* out) {
  *out << "{" << tone.start << ", " << tone.hz << " Hz, " << tone.duration << "}";
}

namespace {

using testing::RunHeadless;

// A headless host that always wakes later than asked, as a busy desktop does.
class WakesLate : public HeadlessHost {
 public:
  using HeadlessHost::HeadlessHost;
  void Wait(WaitFor what, Micros wakeAt) override {
    // Only timed waits are stretched, by 7 ms; other waits keep their wake time.
    HeadlessHost::Wait(what, what == WaitFor::Time ? wakeAt + 7'000 : wakeAt);
  }
};

struct ToneCase {
  const char* name;
  std::function<void()> program;
  std::vector<ToneRecord> tones;
};

void PrintTo(const ToneCase& c, std::ostream* out) { *out << c.name; }

class SpeakerTimeline : public ::testing::TestWithParam<ToneCase> {};

std::vector<ToneRecord> TonesOf(HeadlessHost& host, const std::function<void()>& program) {
  ProgramRun run = RunProgram(host, program);
  // A non-fatal check, so the tones are still returned and compared after a bad exit code.
  EXPECT_EQ(run.exitCode, 0);
  return run.speaker.Tones();
}

TEST_P(SpeakerTimeline, RecordsExactTones) {
  HeadlessHost host(HeadlessHost::Options{});
  EXPECT_EQ(TonesOf(host, GetParam().program), GetParam().tones);
}

TEST_P(SpeakerTimeline, KeepsLengthsWhenTheHostWakesLate) {
  WakesLate host(HeadlessHost::Options{});
  EXPECT_EQ(TonesOf(host, GetParam().program), GetParam().tones);
}

INSTANTIATE_TEST_SUITE_P(
    Sequences, SpeakerTimeline,
    ::testing::Values(
        ToneCase{"BackToBackNotes",
                 [] {
                   for (uint16_t hz : {330, 440, 495}) {
                     Sound(hz);
                     Delay(400);
                     NoSound();
                   }
                   Delay(350);
                   // The speaker is already silent here, so neither this call nor the rest before
                   // it adds a record.
                   NoSound();
                 },
                 {{0, 330, 400'000}, {400'000, 440, 400'000}, {800'000, 495, 400'000}}},
        ToneCase{"LowFrequencyChangesNothing",
                 [] {
                   // 18 Hz is ignored and leaves silence, so the first record starts at 100'000.
                   Sound(18);
                   Delay(100);
                   Sound(440);
                   Delay(100);
                   // Also ignored, but here a tone is sounding and goes on: 440 Hz lasts 100 + 100
                   // ms. The 19 Hz below is the lowest pitch here that does sound.
                   Sound(1);
                   Delay(100);
                   NoSound();
                   Sound(19);
                   Delay(50);
                   NoSound();
                 },
                 {{100'000, 440, 200'000}, {300'000, 19, 50'000}}},
        ToneCase{"SameFrequencyTwiceIsOneTone",
                 [] {
                   Sound(220);
                   Delay(90);
                   // Repeating the pitch does not start a new record, so 90 + 90 ms make one tone
                   // of 180'000.
                   Sound(220);
                   Delay(90);
                   NoSound();
                   NoSound();
                 },
                 {{0, 220, 180'000}}},
        ToneCase{"NewFrequencyWithoutNoSound",
                 [] {
                   Sound(440);
                   Delay(100);
                   // A different pitch ends the running tone and starts the next at the same
                   // instant, with no gap.
                   Sound(880);
                   Delay(50);
                   NoSound();
                 },
                 {{0, 440, 100'000}, {100'000, 880, 50'000}}},
        ToneCase{"ZeroDelayIsNoTime",
                 [] {
                   Delay(10);
                   Sound(600);
                   Delay(0);
                   // The largest 16-bit delay; it must come through whole as 65'535'000
                   // microseconds.
                   Delay(65535);
                   NoSound();
                 },
                 {{10'000, 600, 65'535'000}}},
        ToneCase{"NoSoundWhenSilent",
                 [] {
                   NoSound();
                   Delay(5);
                   Sound(300);
                   Delay(250);
                   NoSound();
                 },
                 {{5'000, 300, 250'000}}}),
    [](const auto& info) { return std::string(info.param.name); });

// Without a NoSound the end of the program closes the record, at the clock's last value of
// 250'000.
TEST(Speaker, ToneStillOnEndsWithTheProgram) {
  HeadlessHost host(HeadlessHost::Options{});
  EXPECT_EQ(TonesOf(host,
                    [] {
                      Sound(300);
                      Delay(250);
                    }),
            (std::vector<ToneRecord>{{0, 300, 250'000}}));
}

// ReadKey moves the program clock on to the key's scripted time, so the tone starts at 2'500'000
// and not at 0.
TEST(Speaker, ToneAfterAKeyStartsWhenTheKeyCame) {
  HeadlessHost::Options options;
  options.script = {{2'500'000, false, {'a', 30}}};
  HeadlessHost host(options);
  EXPECT_EQ(TonesOf(host,
                    [] {
                      ReadKey();
                      Sound(220);
                      Delay(90);
                      NoSound();
                    }),
            (std::vector<ToneRecord>{{2'500'000, 220, 90'000}}));
}

// The expected times are plain running sums: 20, 20 + 0, 20 + 1 and 21 + 400 ms. If the host's 7
// ms of lateness leaked in, the first would already read 27'000.
TEST(Delay, MovesTheProgramClockExactly) {
  WakesLate host(HeadlessHost::Options{});
  std::vector<Micros> times;
  RunHeadless(host, [&] {
    for (uint16_t ms : {20, 0, 1, 400}) {
      Delay(ms);
      times.push_back(ThePc().clock.Now());
    }
  });
  EXPECT_EQ(times, (std::vector<Micros>{20'000, 20'000, 21'000, 421'000}));
}

}  // namespace
}  // namespace pc
