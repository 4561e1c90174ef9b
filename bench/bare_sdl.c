/* The least an SDL2 program does to show a 640x480 picture and be ready to
 * sound: it opens a 640x480 window, its renderer, a streaming texture and a
 * 48 kHz mono audio device, and presents one frame of the texture. The
 * whole-process figures of the game are measured against it in the same run,
 * as most of a start is SDL's own.
 *
 *   bare_sdl        presents one frame and ends
 *   bare_sdl N      then presents a new frame for each of N key presses
 */
#include <SDL.h>
#include <stdlib.h>
#include <string.h>

static void Silence(void* userdata, Uint8* stream, int length) {
  (void)userdata;
  memset(stream, 0, (size_t)length);
}

/* A picture, as the game shows one: the pixels written into the texture,
 * the texture copied onto the window. */
static void Present(SDL_Renderer* renderer, SDL_Texture* texture, int shade) {
  void* pixels;
  int pitch;
  if (SDL_LockTexture(texture, NULL, &pixels, &pitch) == 0) {
    memset(pixels, shade, (size_t)pitch * 480);
    SDL_UnlockTexture(texture);
  }
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, NULL, NULL);
  SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
  int keys = argc > 1 ? atoi(argv[1]) : 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
  SDL_Texture* texture = renderer ? SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888,
                                                      SDL_TEXTUREACCESS_STREAMING, 640, 480)
                                  : NULL;
  if (!texture) return 1;

  /* As the game asks for its speaker: 48 kHz, mono, 16 bits, 10 ms buffers. */
  SDL_AudioSpec want, have;
  SDL_zero(want);
  want.freq = 48000;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 480;
  want.callback = Silence;
  SDL_AudioDeviceID audio = SDL_OpenAudioDevice(NULL, 0, &want, &have, 0);
  if (audio == 0) return 1;
  SDL_PauseAudioDevice(audio, 0);

  Present(renderer, texture, 0);
  int shade = 0;
  SDL_Event event;
  while (keys > 0 && SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_KEYDOWN) {
      Present(renderer, texture, shade = (shade + 40) & 255);
      --keys;
    }
  }

  SDL_CloseAudioDevice(audio);
  SDL_DestroyTexture(texture);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
