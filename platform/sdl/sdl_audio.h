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
  // Samples per buffer, about 10.7 ms: the latency of a tone.
  static constexpr int kBufferSamples = 512;

  explicit SdlAudio(const ProgramClock& clock) : clock_(clock) {}
  SdlAudio(const SdlAudio&) = delete;
  SdlAudio& operator=(const SdlAudio&) = delete;
  ~SdlAudio() { Close(); }

  // Opens the default device once; false when there is none (and ever after).
  bool Open();
  // The speaker plays `hz` (0: off) from program time `at` on.
  void SetSpeaker(Micros at, uint16_t hz);
  // SDL reported device `id` gone: stay silent from now on.
  void DeviceRemoved(SDL_AudioDeviceID id);
  // Silences the speaker and closes the device.
  void Close();

 private:
  static void Callback(void* self, Uint8* bytes, int length);

  const ProgramClock& clock_;
  std::unique_ptr<SpeakerStream> stream_;
  SDL_AudioDeviceID device_ = 0;
  bool tried_ = false;
};

}  // namespace pc
