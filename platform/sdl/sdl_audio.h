// The PC speaker on the computer's audio device: 48 kHz, 16-bit, mono, in
// small buffers, fed from the speaker's timeline. Without a device the
// program goes on in silence, and each tone tries the device again: sound
// comes back once the audio server has started, or started again after it
// went away.
//
// The device is open only while the speaker is in use: a second after its
// last tone it closes, so that no audio thread wakes for every buffer while
// the program waits, and the next tone opens it again.
#pragma once

#include <SDL_audio.h>

#include <memory>

#include "platform/sdl/speaker_stream.h"
#include "platform/sdl/wall_clock.h"

namespace pc {

class SdlAudio {
 public:
  // Samples per buffer: 4 ms. A whole number of milliseconds also keeps
  // SDL's disk driver, which sleeps whole milliseconds per buffer, at the
  // pace of real time.
  static constexpr int kBufferSamples = 192;
  // How late the program may post a change before a tone grows longer:
  // 5 ms, several times what a delay's wake-up takes on an idle machine. A
  // tone sounds a buffer and this margin, 9 ms, after its call.
  static constexpr int kMarginSamples = 240;
  // Silence this long, after the last tone has played out, closes the device.
  static constexpr Micros kIdleClose = 1'000'000;

  explicit SdlAudio(const WallClock& clock) : clock_(clock) {}
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() { Close(); }

  // Opens the default device unless it is open; false when there is none.
  bool Open();
  bool IsOpen() const { return device_ != 0; }
  // The speaker's newest change: the first tone opens the device.
  void Play(const SpeakerTimeline& speaker);
  // Closes the device once the speaker has been off for kIdleClose and every
  // change has sounded. Returns when to ask again: kForever while there is
  // nothing to close.
  Micros CloseIfIdle(Micros now);
  // SDL reported device `id` gone: silent until the next tone opens one.
  void DeviceRemoved(SDL_AudioDeviceID id);
  // Closes the device and SDL's audio. A speaker the program has switched
  // off first plays out what is still queued, so the last tone keeps its
  // length; one still sounding stops at once.
  void Close();

 private:
  static void Callback(void* self, Uint8* bytes, int length);
  bool OpenDevice();
  void CloseDevice();
  void StopAudio();

  bool SpeakerOn() const { return speaker_ != nullptr && speaker_->Hz() != 0; }

  const WallClock& clock_;
  const SpeakerTimeline* speaker_ = nullptr;
  std::unique_ptr<SpeakerStream> stream_;
  SDL_AudioDeviceID device_ = 0;
  bool audioStarted_ = false;  // SDL's audio subsystem
};

}  // namespace pc
