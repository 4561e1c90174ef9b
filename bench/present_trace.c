/* Loaded into a program with LD_PRELOAD, it writes to $GERIPPEL_BENCH_TRACE a
 * line for each moment the whole-process figures measure, stamped with the
 * monotonic clock in nanoseconds:
 *   present NS            SDL_UpdateWindowSurface(Rects) or SDL_RenderPresent
 *                         has returned: a frame is shown
 *   squares NS X Y W H... the rectangles SDL_UpdateWindowSurfaceRects sent,
 *                         written just before that frame's present line
 *   key NS                SDL has handed the program a key press
 *   audio-init NS         the program starts SDL's audio
 *   audio NS SAMPLES      the audio callback was asked for SAMPLES samples
 * So the game and the bare SDL program are measured the same way, from
 * outside, without a line of their own for it. */
#define _GNU_SOURCE
#include <SDL.h>
#include <dlfcn.h>
#include <fcntl.h>
#include <stdio.h>
#include <stdlib.h>
#include <time.h>
#include <unistd.h>

static int traceFd = -2;

/* The trace file, opened at the first line. */
static int TraceFile(void) {
  if (traceFd == -2) {
    const char* path = getenv("GERIPPEL_BENCH_TRACE");
    traceFd = path ? open(path, O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644) : -1;
  }
  return traceFd;
}

static void Trace(const char* what, long long extra) {
  if (TraceFile() < 0) return;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[96];
  long long ns = (long long)now.tv_sec * 1000000000LL + now.tv_nsec;
  int length = extra >= 0 ? snprintf(line, sizeof line, "%s %lld %lld\n", what, ns, extra)
                          : snprintf(line, sizeof line, "%s %lld\n", what, ns);
  /* One write per line: lines from the audio thread never tear. */
  if (write(traceFd, line, (size_t)length) < 0) traceFd = -1;
}

static void* Next(const char* name) { return dlsym(RTLD_NEXT, name); }

void SDL_RenderPresent(SDL_Renderer* renderer) {
  static void (*real)(SDL_Renderer*);
  if (!real) real = (void (*)(SDL_Renderer*))Next("SDL_RenderPresent");
  real(renderer);
  Trace("present", -1);
}

int SDL_UpdateWindowSurface(SDL_Window* window) {
  static int (*real)(SDL_Window*);
  if (!real) real = (int (*)(SDL_Window*))Next("SDL_UpdateWindowSurface");
  int result = real(window);
  Trace("present", -1);
  return result;
}

/* The rectangles of a frame, one line, so that a plain program can send the
 * same ones (bare_sdl --squares). */
static void TraceSquares(const SDL_Rect* rects, int count) {
  if (TraceFile() < 0 || count <= 0) return;
  size_t size = 48 + (size_t)count * 48, used = 0;
  char* line = malloc(size);
  if (!line) return;
  struct timespec now;
  clock_gettime(CLOCK_MONOTONIC, &now);
  used += (size_t)snprintf(line, size, "squares %lld", (long long)now.tv_sec * 1000000000LL + now.tv_nsec);
  for (int i = 0; i < count; ++i) {
    used += (size_t)snprintf(line + used, size - used, " %d %d %d %d", rects[i].x, rects[i].y, rects[i].w, rects[i].h);
  }
  line[used++] = '\n';
  if (write(traceFd, line, used) < 0) traceFd = -1;
  free(line);
}

int SDL_UpdateWindowSurfaceRects(SDL_Window* window, const SDL_Rect* rects, int count) {
  static int (*real)(SDL_Window*, const SDL_Rect*, int);
  if (!real) real = (int (*)(SDL_Window*, const SDL_Rect*, int))Next("SDL_UpdateWindowSurfaceRects");
  int result = real(window, rects, count);
  TraceSquares(rects, count);
  Trace("present", -1);
  return result;
}

static void TraceKeys(int got, const SDL_Event* event) {
  if (got && event && event->type == SDL_KEYDOWN) Trace("key", -1);
}

/* SDL_PollEvent and SDL_WaitEvent: the same wrapper for either. */
#define TRACE_KEYS_OF(name)                                \
  int name(SDL_Event* event) {                             \
    static int (*real)(SDL_Event*);                        \
    if (!real) real = (int (*)(SDL_Event*))Next(#name);    \
    int got = real(event);                                 \
    TraceKeys(got, event);                                 \
    return got;                                            \
  }
TRACE_KEYS_OF(SDL_PollEvent)
TRACE_KEYS_OF(SDL_WaitEvent)

int SDL_WaitEventTimeout(SDL_Event* event, int timeout) {
  static int (*real)(SDL_Event*, int);
  if (!real) real = (int (*)(SDL_Event*, int))Next("SDL_WaitEventTimeout");
  int got = real(event, timeout);
  TraceKeys(got, event);
  return got;
}

static int (*realInitSubSystem)(Uint32);

int SDL_InitSubSystem(Uint32 flags) {
  if (!realInitSubSystem) realInitSubSystem = (int (*)(Uint32))Next("SDL_InitSubSystem");
  if (flags & SDL_INIT_AUDIO) Trace("audio-init", -1);
  return realInitSubSystem(flags);
}

int SDL_Init(Uint32 flags) {
  static int (*real)(Uint32);
  if (!real) real = (int (*)(Uint32))Next("SDL_Init");
  if (flags & SDL_INIT_AUDIO) Trace("audio-init", -1);
  return real(flags);
}

/* The program's own callback, called through one that notes the time. One
 * device is enough for what is measured. */
static SDL_AudioCallback programCallback;
static int bytesPerSample = 2;

static void TimedCallback(void* userdata, Uint8* stream, int length) {
  Trace("audio", length / bytesPerSample);
  programCallback(userdata, stream, length);
}

SDL_AudioDeviceID SDL_OpenAudioDevice(const char* device, int iscapture, const SDL_AudioSpec* desired,
                                      SDL_AudioSpec* obtained, int allowedChanges) {
  static SDL_AudioDeviceID (*real)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int);
  if (!real) {
    real = (SDL_AudioDeviceID(*)(const char*, int, const SDL_AudioSpec*, SDL_AudioSpec*, int))Next(
        "SDL_OpenAudioDevice");
  }
  if (iscapture || !desired || !desired->callback) {
    return real(device, iscapture, desired, obtained, allowedChanges);
  }
  SDL_AudioSpec wrapped = *desired;
  programCallback = desired->callback;
  bytesPerSample = (SDL_AUDIO_BITSIZE(desired->format) / 8) * (desired->channels ? desired->channels : 1);
  wrapped.callback = TimedCallback;
  return real(device, iscapture, &wrapped, obtained, allowedChanges);
}
