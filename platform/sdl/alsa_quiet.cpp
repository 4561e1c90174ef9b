#include "platform/sdl/alsa_quiet.h"

#include <SDL.h>

#include <cstring>

#if __has_include(<dlfcn.h>) && defined(__linux__)
#include <dlfcn.h>
#define GERIPPEL_HAVE_DLOPEN 1
#endif

namespace pc {

#ifdef GERIPPEL_HAVE_DLOPEN
namespace {

// libasound's snd_lib_error_handler_t.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler);

void Unheard(const char*, int, const char*, int, const char*, ...) {}

}  // namespace

void QuietAlsa() {
  const char* driver = SDL_GetCurrentAudioDriver();
  if (driver == nullptr || std::strcmp(driver, "alsa") != 0) return;
  // SDL loaded the library with its driver; held here for good, so that the
  // handler stays with it when SDL lets it go.
  static void* alsa = dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD);
  if (alsa == nullptr) return;
  auto set = reinterpret_cast<SetAlsaErrorHandler>(dlsym(alsa, "snd_lib_error_set_handler"));
  if (set != nullptr) set(Unheard);
}
#else
void QuietAlsa() {}
#endif

}  // namespace pc
