// The audio device is open only while the speaker is in use: a second after
// the last tone has sounded it closes, and the next tone opens it again.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/speaker_timeline.h"

namespace pc {
namespace {

class SdlAudioTest : public ::testing::Test {
 protected:
  // SDL's dummy driver: a device on any machine, its callback at the pace of
  // real time.
  void SetUp() override {
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
    clock_.Start();
  }
  void TearDown() override { audio_.Close(); }

  // Asks as the host's waits do, at program time `now`, until the device
  // closes or two seconds of real time have passed.
  bool ClosesBy(Micros now) {
    for (int i = 0; i < 400; ++i) {
      if (audio_.CloseIfIdle(now) == kForever) return !audio_.IsOpen();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }

  // The speaker changes as the program makes them, played as the host plays them.
  void Set(Micros at, uint16_t hz) {
    if (speaker_.Set(at, hz)) audio_.Play(speaker_);
  }

  WallClock clock_;
  SpeakerTimeline speaker_;
  SdlAudio audio_{clock_};
};

TEST_F(SdlAudioTest, ClosesASecondAfterTheLastToneAndTheNextToneOpensItAgain) {
  const Micros at = clock_.Now();
  Set(at, 440);
  ASSERT_TRUE(audio_.IsOpen());
  EXPECT_EQ(audio_.CloseIfIdle(at + 10 * SdlAudio::kIdleClose), kForever) << "closed while sounding";
  EXPECT_TRUE(audio_.IsOpen());

  const Micros off = at + 20'000;
  Set(off, 0);
  const Micros due = off + SdlAudio::kIdleClose;
  EXPECT_EQ(audio_.CloseIfIdle(off), due);
  EXPECT_EQ(audio_.CloseIfIdle(due - 1), due);
  EXPECT_TRUE(audio_.IsOpen());
  EXPECT_TRUE(ClosesBy(due));

  // The next tone opens it again.
  const Micros next = clock_.Now();
  Set(next, 330);
  EXPECT_TRUE(audio_.IsOpen());
  Set(next + 20'000, 0);
  EXPECT_EQ(audio_.CloseIfIdle(next + 20'000), next + 20'000 + SdlAudio::kIdleClose);
}

TEST_F(SdlAudioTest, NothingToCloseBeforeTheFirstTone) {
  EXPECT_EQ(audio_.CloseIfIdle(clock_.Now() + 10 * SdlAudio::kIdleClose), kForever);
  EXPECT_FALSE(audio_.IsOpen());
}

}  // namespace
}  // namespace pc
