// Messages SDL sends to a window that is already gone.
//
// SDL wakes its own event wait by sending the window a message over a second
// X connection, and answers a drag from another program with a message to
// that program's window. When the window is destroyed (ours at the end of the
// program, the other program's at any time) before the X server gets to the
// message, the server reports BadWindow, and Xlib's default handler prints
// the error and ends the program with exit code 1.
#pragma once

namespace pc {

// Installs an X error handler that drops BadWindow errors of XSendEvent and
// leaves every other error to Xlib's default handler. Call it before SDL
// starts its video: SDL then passes errors on to it and puts it back when
// its video stops, before it closes its connections. Without libX11 nothing.
void IgnoreMessagesToVanishedWindows();

}  // namespace pc
