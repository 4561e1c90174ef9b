// The PC speaker on the computer's audio device: 48 kHz, 16-bit, mono, in
// small buffers, fed from the speaker's timeline. Without a device the
// program goes on in silence.
#pragma once

#include <SDL_audio.h>

#include <memory>

#include "platform/sdl/program_clock.h"
#include "platform/sdl/speaker_stream.h"

namespace pc {

class SdlAudio {
 public:
  // Samples per buffer: 10 ms. A whole number of milliseconds also keeps
  // SDL's disk driver, which sleeps whole milliseconds per buffer, at the
  // pace of real time.
  static constexpr int kBufferSamples = 480;
  // How late the program may post a change before a tone grows longer: two
  // buffers, for a busy machine. A tone sounds about 30 ms after its call.
  static constexpr int kMarginSamples = 2 * kBufferSamples;

  explicit SdlAudio(const ProgramClock& clock) : clock_(clock) {}
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() { Close(); }

  // Opens the default device, once per program; false when there is none
  // (and from then on).
  bool Open();
  // The speaker plays `hz` (0: off) from program time `at` on.
  void SetSpeaker(Micros at, uint16_t hz);
  // SDL reported device `id` gone: stay silent from now on.
  void DeviceRemoved(SDL_AudioDeviceID id);
  // Closes the device. A speaker the program has switched off first plays
  // out what is still queued, so the last tone keeps its length; one still
  // sounding stops at once.
  void Close();

 private:
  static void Callback(void* self, Uint8* bytes, int length);
  void CloseDevice();

  const ProgramClock& clock_;
  std::unique_ptr<SpeakerStream> stream_;
  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
  uint16_t speakerHz_ = 0;
};

}  // namespace pc
