/* The least an SDL2 program does to show a picture the way the game does,
 * through the window's own surface (no renderer, no OpenGL), and be ready
 * to sound: it opens a window, a 48 kHz mono audio device, and presents one
 * frame. The whole-process figures of the game are measured against it in
 * the same run, as most of a start is SDL's own. It is linked with the C++
 * runtime, as the game is (bench/CMakeLists.txt).
 *
 *   bare_sdl [--size WxH | --fullscreen] [N | --sparkle]
 *
 * The window is 640x480, or WxH, or covers the whole screen (moved and
 * sized to it, as the game covers a screen without a window manager). It
 * presents one frame and ends, or then presents a new frame, all of the
 * window, for each of N key presses. With --sparkle it sends, every 20 ms
 * until it is killed, as many squares as a frame of the game's intro does,
 * each the size of one of the game's tiles in a 4:3 box filling the window
 * (the game itself sends smaller ones where only part of a tile changed):
 * about the least a program pays for such frames. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

static void Silence(void* userdata, Uint8* stream, int length) {
  (void)userdata;
  memset(stream, 0, (size_t)length);
}

/* A picture: the surface filled, and all of it sent to the display. */
static void Present(SDL_Window* window, int shade) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, (Uint8)shade, (Uint8)shade, (Uint8)shade));
  SDL_UpdateWindowSurface(window);
}

/* About as many rectangles as the intro's frames send, once its fixed
 * letters have filled in. */
#define SPARKLE_SQUARES 20
#define SPARKLE_FRAME_MS 20

/* Squares at random places, filled and sent, a frame every 20 ms. */
static void Sparkle(SDL_Window* window) {
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  int side = 8 * (surface->h * 4 / 3 < surface->w ? surface->h : surface->w * 3 / 4) / 480;
  if (side < 1 || side >= surface->w || side >= surface->h) return;
  SDL_Rect squares[SPARKLE_SQUARES];
  for (;;) {
    for (int i = 0; i < SPARKLE_SQUARES; ++i) {
      SDL_Rect square = {rand() % (surface->w - side), rand() % (surface->h - side), side, side};
      SDL_FillRect(surface, &square, (Uint32)rand());
      squares[i] = square;
    }
    SDL_UpdateWindowSurfaceRects(window, squares, SPARKLE_SQUARES);
    Uint32 wake = SDL_GetTicks() + SPARKLE_FRAME_MS;
    SDL_Event event;
    while (!SDL_TICKS_PASSED(SDL_GetTicks(), wake)) {
      if (SDL_WaitEventTimeout(&event, (int)(wake - SDL_GetTicks())) && event.type == SDL_QUIT) return;
    }
  }
}

int main(int argc, char** argv) {
  int width = 640, height = 480, fullscreen = 0, keys = 0, sparkle = 0;
  for (int i = 1; i < argc; ++i) {
    if (strcmp(argv[i], "--fullscreen") == 0) {
      fullscreen = 1;
    } else if (strcmp(argv[i], "--sparkle") == 0) {
      sparkle = 1;
    } else if (strcmp(argv[i], "--size") == 0 && i + 1 < argc) {
      if (sscanf(argv[++i], "%dx%d", &width, &height) != 2) return 2;
    } else {
      keys = atoi(argv[i]);
    }
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_AUDIO | SDL_INIT_EVENTS) != 0) return 1;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  SDL_Rect screen;
  if (fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
    x = screen.x, y = screen.y, width = screen.w, height = screen.h;
  }
  SDL_Window* window = SDL_CreateWindow("bare", x, y, width, height, 0);
  if (!window || !SDL_GetWindowSurface(window)) return 1;

  if (sparkle) {  /* silent, as the game's intro is */
    Present(window, 0);
    Sparkle(window);
    SDL_Quit();
    return 0;
  }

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

  Present(window, 0);
  int shade = 0;
  SDL_Event event;
  while (keys > 0 && SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_KEYDOWN) {
      Present(window, shade = (shade + 40) & 255);
      --keys;
    }
  }

  SDL_CloseAudioDevice(audio);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
