/*
 * Sends a window the WM_DELETE_WINDOW message over its own short-lived X connection; true means
 * the request was sent, not that the window has closed.
 */
#include "probe_close.h"

#include <X11/Xlib.h>

namespace probe {

bool AskWindowToClose(unsigned long windowId) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  XEvent event = {};
  event.xclient.type = ClientMessage;
  event.xclient.window = windowId;
  event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With NoEventMask the event goes to the client that created the window.
  XSendEvent(display, windowId, False, NoEventMask, &event);
  XCloseDisplay(display);  // flushes the request
  return true;
}

}  // namespace probe
