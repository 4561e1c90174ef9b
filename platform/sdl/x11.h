// What the window asks of X itself, beside SDL: whether a window manager
// runs, how large a frame it puts around the window, the window's colour
// depth, and what to do when X reports that something is gone.
//
// Whether a window manager looks after full screen: SDL asks for it by
// telling the window manager (the EWMH state _NET_WM_STATE_FULLSCREEN). On
// an X server without one (a bare Xvfb, a kiosk) nobody acts on that, and
// the window would stay at its size while SDL sizes its surface for the
// whole screen.
//
// SDL wakes its own event wait by sending the window a message over a second
// X connection, and answers a drag from another program with a message to
// that program's window. When the window is destroyed (ours at the end of the
// program, the other program's at any time) before the X server gets to the
// message, the server reports BadWindow; such errors are dropped. When our
// own window is destroyed by another program, or the connection to the X
// server is lost, the display has gone away: the game ends as by the close
// button, with 255. Xlib's default would print the error and end the
// program with 1, the code for "graphics cannot be started".
#pragma once

#include <SDL_events.h>
#include <SDL_video.h>

#include "platform/sdl/window_scale.h"

namespace pc {

// Runs once on the thread that found the connection to the X server lost,
// just before the program ends with 255 there: the program's last words
// (a record of the game). Null: none.
void SetConnectionLostHook(void (*hook)());

// Installs the X error handlers. Call it before SDL starts its video: SDL
// then passes errors on to them and puts the previous handler back when its
// video stops. Without libX11 nothing.
void WatchX11Errors();

// The window whose loss ends the game (null: none). It also has SDL pass X's
// own events on, to see the window destroyed while the game waits.
void NoteOwnWindow(SDL_Window* window);

// Called with every event SDL queues: X's note that our window was
// destroyed ends the game.
void SeeX11Event(const SDL_Event& event);

// False only on X with no EWMH window manager running (no
// _NET_SUPPORTING_WM_CHECK on the root window); true elsewhere, as a
// Wayland compositor does the work itself.
bool WindowManagerRuns(SDL_Window* window);

// The frame the window manager will put around `window`, not yet shown,
// asked by _NET_REQUEST_FRAME_EXTENTS (SDL learns it only once the window is
// shown). No window manager: no frame. False where nobody says in time: not
// X, or a window manager that does not answer.
bool AskFrameExtents(SDL_Window* window, FrameExtents* frame);

// The colour depth of `window` on X (8, 16, 24, 30 ...); 0 elsewhere.
int X11Depth(SDL_Window* window);

}  // namespace pc
