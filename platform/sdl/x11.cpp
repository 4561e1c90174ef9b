#include "platform/sdl/x11.h"

#include <SDL_syswm.h>
#include <SDL_timer.h>

#if __has_include(<X11/Xlib.h>) && defined(SDL_VIDEO_DRIVER_X11)
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <dlfcn.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#define GERIPPEL_HAVE_XLIB 1
#endif

namespace pc {

#ifdef GERIPPEL_HAVE_XLIB
namespace {

// The game does not link libX11; SDL loads it with its video and may unload
// it after. Held here for good, so the handlers stay with the library.
void* Xlib() {
  static void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_LOCAL);
  return xlib;
}

template <typename Function>
Function* XlibFunction(const char* name) {
  return Xlib() ? reinterpret_cast<Function*>(dlsym(Xlib(), name)) : nullptr;
}

// Xlib's own handler, which prints the error and ends the program.
XErrorHandler xlibDefault = nullptr;
std::atomic<unsigned long> ownWindow{0};
// Our window once another program destroyed it: what SDL still asks of it,
// to the end, fails.
std::atomic<unsigned long> lostWindow{0};
constexpr int kDisplayGoneExitCode = 255;

void EndAsClosed() {
  lostWindow = ownWindow.load();
  SDL_Event quit = {};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

int OnXError(Display* display, XErrorEvent* error) {
  bool badWindow = error->error_code == BadWindow || error->error_code == BadDrawable;
  unsigned long own = ownWindow.load();
  if (badWindow && own != 0 && error->resourceid == own) {
    EndAsClosed();  // destroyed by another program
    return 0;
  }
  if (badWindow && error->resourceid == lostWindow.load()) return 0;
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  return xlibDefault ? xlibDefault(display, error) : 0;
}

std::atomic<void (*)()> connectionLostHook{nullptr};

// Xlib cannot go on once the connection is lost, and a handler must not
// return: the program ends here, with what it wrote so far.
int OnConnectionLost(Display*) {
  if (void (*hook)() = connectionLostHook.exchange(nullptr)) hook();
  std::fflush(nullptr);
  _exit(kDisplayGoneExitCode);
}

}  // namespace

void SetConnectionLostHook(void (*hook)()) { connectionLostHook = hook; }

void WatchX11Errors() {
  auto setHandler = XlibFunction<decltype(XSetErrorHandler)>("XSetErrorHandler");
  auto setIoHandler = XlibFunction<decltype(XSetIOErrorHandler)>("XSetIOErrorHandler");
  if (setHandler == nullptr || setIoHandler == nullptr) return;
  setHandler(nullptr);  // Xlib's default back, whatever was set before ...
  xlibDefault = setHandler(OnXError);  // ... and handed to us
  setIoHandler(OnConnectionLost);
}

void NoteOwnWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (window == nullptr || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    ownWindow = 0;
    SDL_EventState(SDL_SYSWMEVENT, SDL_DISABLE);
    return;
  }
  ownWindow = info.info.x11.window;
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
}

void SeeX11Event(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_X11) return;
  const XEvent& x = event.syswm.msg->msg.x11.event;
  if (x.type == DestroyNotify && ownWindow != 0 && x.xdestroywindow.window == ownWindow) EndAsClosed();
}

bool WindowManagerRuns(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return true;
  auto internAtom = XlibFunction<decltype(XInternAtom)>("XInternAtom");
  auto getProperty = XlibFunction<decltype(XGetWindowProperty)>("XGetWindowProperty");
  auto freeData = XlibFunction<decltype(XFree)>("XFree");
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
  bool runs = status == Success && type == XA_WINDOW && count == 1;
  if (data) freeData(data);
  return runs;
}

namespace {

// How long a window manager that says it answers frame requests gets to do
// so; a few milliseconds are usual.
constexpr Uint32 kFrameAnswerMs = 200;

// The four numbers of _NET_FRAME_EXTENTS on `window` (left, right, top,
// bottom), once the window manager has set them.
bool ReadFrameExtents(Display* display, Window window, Atom extents, FrameExtents* frame) {
  auto getProperty = XlibFunction<decltype(XGetWindowProperty)>("XGetWindowProperty");
  auto freeData = XlibFunction<decltype(XFree)>("XFree");
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  int status = getProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format, &count, &after, &data);
  bool read = status == Success && type == XA_CARDINAL && format == 32 && count == 4;
  if (read) {
    const long* sides = reinterpret_cast<const long*>(data);  // Xlib hands 32-bit items as longs
    *frame = {static_cast<int>(sides[0]), static_cast<int>(sides[1]), static_cast<int>(sides[2]),
              static_cast<int>(sides[3])};
  }
  if (data) freeData(data);
  return read;
}

// Whether the window manager names `atom` among what it supports.
bool Supports(Display* display, Atom atom) {
  auto internAtom = XlibFunction<decltype(XInternAtom)>("XInternAtom");
  auto getProperty = XlibFunction<decltype(XGetWindowProperty)>("XGetWindowProperty");
  auto freeData = XlibFunction<decltype(XFree)>("XFree");
  Atom supported = internAtom(display, "_NET_SUPPORTED", True);
  if (supported == None) return false;
  Atom type = None;
  int format = 0;
  unsigned long count = 0, after = 0;
  unsigned char* data = nullptr;
  int status = getProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM, &type, &format,
                           &count, &after, &data);
  bool found = false;
  if (status == Success && type == XA_ATOM && format == 32) {
    const long* atoms = reinterpret_cast<const long*>(data);
    for (unsigned long i = 0; i < count && !found; ++i) found = static_cast<Atom>(atoms[i]) == atom;
  }
  if (data) freeData(data);
  return found;
}

}  // namespace

bool AskFrameExtents(SDL_Window* window, FrameExtents* frame) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return false;
  if (Xlib() == nullptr) return false;  // all that follows is libX11's
  auto internAtom = XlibFunction<decltype(XInternAtom)>("XInternAtom");
  auto sendEvent = XlibFunction<decltype(XSendEvent)>("XSendEvent");
  auto flush = XlibFunction<decltype(XFlush)>("XFlush");
  if (!WindowManagerRuns(window)) {
    *frame = {};
    return true;
  }
  Display* display = info.info.x11.display;
  Atom request = internAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  Atom extents = internAtom(display, "_NET_FRAME_EXTENTS", False);
  if (!Supports(display, request)) return false;
  XEvent ask = {};
  ask.xclient.type = ClientMessage;
  ask.xclient.window = info.info.x11.window;
  ask.xclient.message_type = request;
  ask.xclient.format = 32;
  sendEvent(display, DefaultRootWindow(display), False, SubstructureRedirectMask | SubstructureNotifyMask, &ask);
  flush(display);
  // The answer is a property on the window. Its PropertyNotify is left in
  // the queue for SDL, which learns the frame from it too.
  Uint32 askedAt = SDL_GetTicks();
  while (!ReadFrameExtents(display, info.info.x11.window, extents, frame)) {
    if (SDL_GetTicks() - askedAt > kFrameAnswerMs) return false;
    SDL_Delay(1);
  }
  return true;
}

int X11Depth(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  auto attributesOf = XlibFunction<decltype(XGetWindowAttributes)>("XGetWindowAttributes");
  XWindowAttributes attributes;
  if (!attributesOf || !SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11 ||
      !attributesOf(info.info.x11.display, info.info.x11.window, &attributes)) {
    return 0;
  }
  return attributes.depth;
}

#else

void SetConnectionLostHook(void (*)()) {}
void WatchX11Errors() {}
void NoteOwnWindow(SDL_Window*) {}
void SeeX11Event(const SDL_Event&) {}
bool WindowManagerRuns(SDL_Window*) { return true; }
bool AskFrameExtents(SDL_Window*, FrameExtents*) { return false; }
int X11Depth(SDL_Window*) { return 0; }

#endif

}  // namespace pc
