#include "platform/sdl/x11_late_wakeups.h"

#if __has_include(<X11/Xlib.h>)
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>
#define GERIPPEL_HAVE_XLIB 1
#endif

namespace pc {

#ifdef GERIPPEL_HAVE_XLIB
namespace {

using ErrorHandler = int (*)(Display*, XErrorEvent*);
using SetErrorHandler = ErrorHandler (*)(ErrorHandler);

// Xlib's own handler, which prints the error and ends the program.
ErrorHandler xlibDefault = nullptr;

int OnXError(Display* display, XErrorEvent* error) {
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return xlibDefault ? xlibDefault(display, error) : 0;
}

}  // namespace

void IgnoreMessagesToVanishedWindows() {
  // The game does not link libX11; SDL loads it with its video and may unload
  // it after. Held here for good, so the handler stays with the library.
  static void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
  if (xlib == nullptr) return;
  auto setHandler = reinterpret_cast<SetErrorHandler>(dlsym(xlib, "XSetErrorHandler"));
  if (setHandler == nullptr) return;
  setHandler(nullptr);  // Xlib's default back, whatever was set before ...
  xlibDefault = setHandler(OnXError);  // ... and handed to us
}

#else

void IgnoreMessagesToVanishedWindows() {}

#endif

}  // namespace pc
