// The audio device is open only while the speaker is in use: a second after
// the last tone has sounded it closes, and the next tone opens it again; the
// next tone also opens one that went away or was missing.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <stdlib.h>

#include <chrono>
#include <string>
#include <thread>

#include "platform/speaker_timeline.h"
#include "tests/tools/scratch_dir.h"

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
  void TearDown() override {
    audio_.Close();
    SDL_Quit();
  }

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

TEST_F(SdlAudioTest, ARemovalReportedForAnEarlierDeviceLeavesTheOpenOnePlaying) {
  // The device closed when idle, its number went to the next one.
  Set(clock_.Now(), 440);
  Set(clock_.Now(), 0);
  ASSERT_TRUE(ClosesBy(clock_.Now() + SdlAudio::kIdleClose));
  Set(clock_.Now(), 330);
  ASSERT_TRUE(audio_.IsOpen());
  for (SDL_AudioDeviceID id = 1; id <= 8; ++id) audio_.DeviceRemoved(id);
  EXPECT_TRUE(audio_.IsOpen());
}

// SDL's disk driver writes the stream to the file SDL_DISKAUDIOFILE names.
// On /dev/full its first write fails and SDL reports the device lost; in a
// folder that does not exist it cannot open at all.
class LostAudioTest : public SdlAudioTest {
 protected:
  void SetUp() override {
    SdlAudioTest::SetUp();
    SDL_SetHint(SDL_HINT_AUDIODRIVER, "disk");
    // SDL's event queue, as the host keeps it, also while its audio is stopped.
    SDL_InitSubSystem(SDL_INIT_EVENTS);
  }
  void TearDown() override {
    SdlAudioTest::TearDown();
    unsetenv("SDL_DISKAUDIOFILE");
  }
  static void WriteTo(const std::string& file) { setenv("SDL_DISKAUDIOFILE", file.c_str(), 1); }

  // The device SDL reports lost within two seconds, 0 for none.
  static SDL_AudioDeviceID Removed() {
    for (int i = 0; i < 400; ++i) {
      SDL_Event event;
      while (SDL_PollEvent(&event)) {
        if (event.type == SDL_AUDIODEVICEREMOVED && !event.adevice.iscapture) return event.adevice.which;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return 0;
  }

  // The next tone opens the device, and its square wave reaches the file.
  void ExpectTheNextToneHeardIn(const std::string& file) {
    WriteTo(file);
    Set(clock_.Now(), 0);
    EXPECT_FALSE(audio_.IsOpen()) << "opened for silence";
    Set(clock_.Now(), 330);
    ASSERT_TRUE(audio_.IsOpen());
    bool heard = false;
    for (int i = 0; i < 400 && !heard; ++i) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
      heard = clitest::ReadFile(file).find_first_not_of('\0') != std::string::npos;
    }
    EXPECT_TRUE(heard) << "nothing sounded in " << file;
  }

  clitest::ScratchDir dir_;
};

TEST_F(LostAudioTest, ADeviceLostDuringAToneOpensAgainOnTheNextTone) {
  WriteTo("/dev/full");
  Set(clock_.Now(), 440);
  ASSERT_TRUE(audio_.IsOpen());
  SDL_AudioDeviceID lost = Removed();
  ASSERT_NE(lost, 0u) << "SDL did not report the device lost";
  audio_.DeviceRemoved(lost);
  EXPECT_FALSE(audio_.IsOpen());
  ExpectTheNextToneHeardIn(dir_ / "audio.raw");
}

TEST_F(LostAudioTest, ADeviceMissingAtTheFirstToneOpensOnALaterOne) {
  WriteTo(dir_ / "no-folder/audio.raw");
  Set(clock_.Now(), 440);
  EXPECT_FALSE(audio_.IsOpen());
  ExpectTheNextToneHeardIn(dir_ / "audio.raw");
}

}  // namespace
}  // namespace pc
