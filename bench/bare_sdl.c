/* The least an SDL2 program does to show a picture the way the game does,
 * through the window's own surface (no renderer, no OpenGL). The
 * whole-process figures of the game are measured against it in the same
 * run, as most of a start is SDL's own. It is linked with the C++ runtime,
 * as the game is (bench/CMakeLists.txt).
 *
 *   bare_sdl [--size WxH | --fullscreen] [--squares FILE] [N | --sparkle]
 *
 * The window is 640x480, or WxH, or covers the whole screen (moved and
 * sized to it, as the game covers a screen without a window manager). It
 * presents one frame, all of the window. Then, for each of N key presses,
 * or with --sparkle every 20 ms until it is killed, it fills and sends the
 * next frame of FILE: one line a frame, the rectangles the game sent for it
 * as "X Y W H" each (bench/present_trace.c notes them), again from the first
 * when the last has been sent; without FILE, the whole window each time.
 * With N it opens a 48 kHz mono audio device, as the game does to play its
 * speaker; with --sparkle none, as the game's intro is silent. */
#include <SDL.h>
#include <stdio.h>
#include <stdlib.h>
#include <string.h>

#define MAX_FRAMES 4096
#define MAX_SQUARES 1024
#define SPARKLE_FRAME_MS 20

typedef struct {
  int count;
  SDL_Rect* squares;
} Frame;

static Frame frames[MAX_FRAMES];
static int frameCount = 0;

/* Reads FILE into frames; 0 when it cannot be read. */
static int ReadFrames(const char* path) {
  FILE* file = fopen(path, "r");
  if (!file) return 0;
  static char line[MAX_SQUARES * 48];
  while (frameCount < MAX_FRAMES && fgets(line, sizeof line, file)) {
    SDL_Rect squares[MAX_SQUARES];
    int count = 0, used = 0, x, y, w, h;
    for (const char* at = line; count < MAX_SQUARES && sscanf(at, "%d %d %d %d%n", &x, &y, &w, &h, &used) == 4;
         at += used) {
      squares[count++] = (SDL_Rect){x, y, w, h};
    }
    if (count == 0) continue;
    frames[frameCount].count = count;
    frames[frameCount].squares = malloc(sizeof(SDL_Rect) * (size_t)count);
    if (!frames[frameCount].squares) break;
    memcpy(frames[frameCount].squares, squares, sizeof(SDL_Rect) * (size_t)count);
    ++frameCount;
  }
  fclose(file);
  return frameCount > 0;
}

static void Silence(void* userdata, Uint8* stream, int length) {
  (void)userdata;
  memset(stream, 0, (size_t)length);
}

/* The next frame: its squares, or the whole window without any, filled with
 * a new shade and sent to the display. */
static void Present(SDL_Window* window) {
  static int next = 0, shade = 0;
  SDL_Surface* surface = SDL_GetWindowSurface(window);
  if (!surface) return;
  shade = (shade + 40) & 255;
  Uint32 color = SDL_MapRGB(surface->format, (Uint8)shade, (Uint8)shade, (Uint8)shade);
  if (frameCount == 0) {
    SDL_FillRect(surface, NULL, color);
    SDL_UpdateWindowSurface(window);
    return;
  }
  const Frame* frame = &frames[next];
  next = (next + 1) % frameCount;
  for (int i = 0; i < frame->count; ++i) SDL_FillRect(surface, &frame->squares[i], color);
  SDL_UpdateWindowSurfaceRects(window, frame->squares, frame->count);
}

/* A frame every 20 ms until the window is closed or the program killed. */
static void Sparkle(SDL_Window* window) {
  for (;;) {
    Present(window);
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
    } else if (strcmp(argv[i], "--squares") == 0 && i + 1 < argc) {
      if (!ReadFrames(argv[++i])) return 2;
    } else {
      keys = atoi(argv[i]);
    }
  }
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS | (sparkle ? 0 : SDL_INIT_AUDIO)) != 0) return 1;
  int x = SDL_WINDOWPOS_CENTERED, y = SDL_WINDOWPOS_CENTERED;
  SDL_Rect screen;
  if (fullscreen && SDL_GetDisplayBounds(0, &screen) == 0) {
    x = screen.x, y = screen.y, width = screen.w, height = screen.h;
  }
  SDL_Window* window = SDL_CreateWindow("bare", x, y, width, height, 0);
  SDL_Surface* surface = window ? SDL_GetWindowSurface(window) : NULL;
  if (!surface) return 1;

  SDL_FillRect(surface, NULL, SDL_MapRGB(surface->format, 0, 0, 0));
  SDL_UpdateWindowSurface(window);
  if (sparkle) {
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

  SDL_Event event;
  while (keys > 0 && SDL_WaitEvent(&event)) {
    if (event.type == SDL_QUIT) break;
    if (event.type == SDL_KEYDOWN) {
      Present(window);
      --keys;
    }
  }

  SDL_CloseAudioDevice(audio);
  SDL_DestroyWindow(window);
  SDL_Quit();
  return 0;
}
