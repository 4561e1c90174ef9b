/* The least an SDL2 program does to show a picture and be ready to sound: it
 * opens a 640x480 window, its renderer and a 48 kHz mono audio device, and
 * presents one frame. The whole-process figures of the game are measured
 * against it in the same run, as most of a start is SDL's own.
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

static void Present(SDL_Renderer* renderer, int shade) {
  SDL_SetRenderDrawColor(renderer, (Uint8)shade, 0, 0, 255);
  SDL_RenderClear(renderer);
  SDL_RenderPresent(renderer);
}

int main(int argc, char** argv) {
  int keys = argc > 1 ? atoi(argv[1]) : 0;
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return 1;
  SDL_Window* window = SDL_CreateWindow("bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 640, 480, 0);
  SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : NULL;
  if (!renderer) return 1;

  /* As the game asks for its speaker: 48 kHz, mono, 16 bits, 512 samples. */
  SDL_AudioSpec want, have;
  SDL_zero(want);
  want.freq = 48000;
  want.format = AUDIO_S16SYS;
  want.channels = 1;
  want.samples = 512;
  want.callback = Silence;
  SDL_AudioDeviceID audio = SDL_OpenAudioDevice(NULL, 0, &want, &have, 0);
  if (audio == 0) return 1;
  SDL_PauseAudioDevice(audio, 0);

  Present(renderer, 0);
  int shade = 0;
  SDL_Event event;
  while (keys > 0 && SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_KEYDOWN) {
      Present(renderer, shade = (shade + 40) & 255);
      --keys;
    }
  }

  SDL_CloseAudioDevice(audio);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
