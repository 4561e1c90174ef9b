#include "platform/sdl/wayland.h"

#include <SDL_config.h>

#if defined(SDL_VIDEO_DRIVER_WAYLAND) && __has_include(<dlfcn.h>)
#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#define GERIPPEL_HAVE_WAYLAND 1
#endif

namespace pc {

#ifdef GERIPPEL_HAVE_WAYLAND
namespace {

using LogHandler = void (*)(const char* format, va_list arguments);

bool holding = false;
std::string firstHeld;

// libwayland's own handler does the same when nothing is held.
void OnWaylandMessage(const char* format, va_list arguments) {
  if (!holding) {
    std::vfprintf(stderr, format, arguments);
    return;
  }
  if (!firstHeld.empty()) return;
  char text[512];
  std::vsnprintf(text, sizeof text, format, arguments);
  firstHeld = text;
  while (!firstHeld.empty() && (firstHeld.back() == '\n' || firstHeld.back() == '\r')) firstHeld.pop_back();
}

}  // namespace

void HoldWaylandMessages() {
  // The library SDL loads by the same name; held here for good, so the
  // handler stays with it when SDL lets it go.
  static void* library = dlopen("libwayland-client.so.0", RTLD_LAZY | RTLD_LOCAL);
  if (library == nullptr) return;
  auto setHandler = reinterpret_cast<void (*)(LogHandler)>(dlsym(library, "wl_log_set_handler_client"));
  if (setHandler == nullptr) return;
  setHandler(OnWaylandMessage);
  holding = true;
}

std::string ReleaseWaylandMessages() {
  holding = false;
  std::string first;
  first.swap(firstHeld);
  return first;
}

#else

void HoldWaylandMessages() {}
std::string ReleaseWaylandMessages() { return {}; }

#endif

}  // namespace pc
