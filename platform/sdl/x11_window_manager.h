// Whether a window manager looks after the window's full screen.
//
// SDL asks for full screen by telling the window manager (the EWMH state
// _NET_WM_STATE_FULLSCREEN). On an X server without one (a bare Xvfb, a
// kiosk) nobody acts on that, and the window would stay at its size while
// SDL sizes its surface for the whole screen.
#pragma once

#include <SDL_video.h>

namespace pc {

// False only on X with no EWMH window manager running (no
// _NET_SUPPORTING_WM_CHECK on the root window); true elsewhere, as a
// Wayland compositor does the work itself.
bool WindowManagerRuns(SDL_Window* window);

}  // namespace pc
