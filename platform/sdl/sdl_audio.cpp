#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

namespace pc {

bool SdlAudio::Open() {
  if (tried_) return device_ != 0;
  tried_ = true;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  SDL_AudioSpec want = {};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = Callback;
  want.userdata = this;
  SDL_AudioSpec have;
  stream_ = std::make_unique<SpeakerStream>(kMarginSamples);
  // No changes allowed: SDL converts to whatever the device wants, and the
  // callback always sees 48 kHz mono buffers of kBufferSamples.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    stream_.reset();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::SetSpeaker(Micros at, uint16_t hz) {
  speakerHz_ = hz;
  if (device_ != 0) stream_->Post(at, hz);
}

void SdlAudio::DeviceRemoved(SDL_AudioDeviceID id) {
  if (device_ != 0 && id == device_) CloseDevice();
}

void SdlAudio::Close() {
  tried_ = false;  // a program run after this one tries the device again
  if (device_ == 0) return;
  // The stream runs about a buffer behind the program; a tone queued late
  // may wait a little longer. A device that stopped taking samples is not
  // waited for long.
  constexpr int kLongestPlayOutMs = 250;
  for (int waited = 0; speakerHz_ == 0 && !stream_->Settled() && waited < kLongestPlayOutMs;
       waited += 2) {
    SDL_Delay(2);
  }
  CloseDevice();
}

void SdlAudio::CloseDevice() {
  stream_->Silence();
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  stream_.reset();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudio::Callback(void* self, Uint8* bytes, int length) {
  auto* audio = static_cast<SdlAudio*>(self);
  audio->stream_->Render(reinterpret_cast<int16_t*>(bytes), length / 2, audio->clock_.Now());
}

}  // namespace pc
