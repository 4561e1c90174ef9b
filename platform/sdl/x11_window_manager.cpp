/*
 * Asks the X server whether its root window carries the property a window manager sets, through
 * Xlib functions looked up at run time. When the question cannot be put, because the window is not
 * on X or a function is not found, the answer is true. Once it can, an absent atom or property
 * gives false.
 */
#include "platform/sdl/x11_window_manager.h"

#include <SDL_syswm.h>

#if __has_include(<X11/Xlib.h>) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <dlfcn.h>
#define GERIPPEL_HAVE_XLIB 1
#endif

namespace pc {

#ifdef GERIPPEL_HAVE_XLIB

bool WindowManagerRuns(SDL_Window* window) {
  SDL_SysWMinfo info;
  // SDL reads this version to learn which layout of the struct the caller was built with, so it is
  // set before the call.
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  // The game does not link libX11; SDL has it loaded while its video runs.
  static void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
  if (xlib == nullptr) return true;
  auto internAtom = reinterpret_cast<decltype(&XInternAtom)>(dlsym(xlib, "XInternAtom"));
  auto getProperty = reinterpret_cast<decltype(&XGetWindowProperty)>(dlsym(xlib, "XGetWindowProperty"));
  auto freeData = reinterpret_cast<decltype(&XFree)>(dlsym(xlib, "XFree"));
  if (!internAtom || !getProperty || !freeData) return true;

  Display* display = info.info.x11.display;
  Atom check = internAtom(display, "_NET_SUPPORTING_WM_CHECK", True);
  if (check == None) return false;  // no program ever named it
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  int status = getProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                           &count, &after, &data);
  // A missing property still returns Success, with type None and no items, so the status alone
  // would not tell.
  bool runs = status == Success && type == XA_WINDOW && count == 1;
  if (data) freeData(data);
  return runs;
}

#else

bool WindowManagerRuns(SDL_Window*) { return true; }

#endif

}  // namespace pc
