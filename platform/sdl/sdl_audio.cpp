#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include "platform/sdl/alsa_quiet.h"

namespace pc {

bool SdlAudio::Open() {
  if (device_ != 0) return true;
  // A driver whose sound server went away (and maybe came back) since the
  // device last closed opens nothing more; started afresh it may.
  if (audioStarted_ && OpenDevice()) return true;
  StopAudio();
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  audioStarted_ = true;
  QuietAlsa();
  if (OpenDevice()) return true;
  StopAudio();
  return false;
}

bool SdlAudio::OpenDevice() {
  SDL_AudioSpec want = {};
  want.freq = kSampleRate;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = kBufferSamples;
  want.callback = Callback;
  want.userdata = this;
  SDL_AudioSpec have;
  // A fresh stream: its first tone chooses its place in the new device's
  // samples as the program's first tone does.
  stream_ = std::make_unique<SpeakerStream>(kMarginSamples);
  // No changes allowed: SDL converts to whatever the device wants, and the
  // callback always sees 48 kHz mono buffers of kBufferSamples.
  device_ = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
  if (device_ == 0) {
    stream_.reset();
    return false;
  }
  SDL_PauseAudioDevice(device_, 0);
  return true;
}

void SdlAudio::Play(const SpeakerTimeline& speaker) {
  speaker_ = &speaker;
  if (speaker.Hz() != 0) Open();
  if (device_ != 0) stream_->Post(speaker.Changes().back());
}

Micros SdlAudio::CloseIfIdle(Micros now) {
  if (device_ == 0 || SpeakerOn()) return kForever;
  const Micros due = speaker_->Changes().back().at + kIdleClose;
  if (now < due) return due;
  // A program that ran late may have its last tone still to sound.
  constexpr Micros kBufferMicros = Micros{kBufferSamples} * 1'000'000 / kSampleRate;
  if (!stream_->Settled()) return now + kBufferMicros;
  CloseDevice();
  return kForever;
}

void SdlAudio::DeviceRemoved(SDL_AudioDeviceID id) {
  // A lost device stops; the news of one closed since may come after the
  // next has opened under the same number, and that one plays on.
  if (device_ == 0 || id != device_ || SDL_GetAudioDeviceStatus(device_) != SDL_AUDIO_STOPPED) return;
  CloseDevice();
  // Its driver too: SDL's PulseAudio driver holds one connection to the
  // server for all its devices, and that connection died with the server.
  StopAudio();
}

void SdlAudio::Close() {
  if (device_ != 0) {
    // The stream runs about a buffer behind the program; a tone queued late
    // may wait a little longer. A device that stopped taking samples is not
    // waited for long.
    constexpr int kLongestPlayOutMs = 250;
    for (int waited = 0; !SpeakerOn() && !stream_->Settled() && waited < kLongestPlayOutMs;
         waited += 2) {
      SDL_Delay(2);
    }
    CloseDevice();
  }
  StopAudio();
}

void SdlAudio::CloseDevice() {
  stream_->Silence();
  SDL_CloseAudioDevice(device_);
  device_ = 0;
  stream_.reset();
}

void SdlAudio::StopAudio() {
  if (audioStarted_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
  audioStarted_ = false;
}

void SdlAudio::Callback(void* self, Uint8* bytes, int length) {
  auto* audio = static_cast<SdlAudio*>(self);
  audio->stream_->Render(reinterpret_cast<int16_t*>(bytes), length / 2, audio->clock_.Now());
}

}  // namespace pc
