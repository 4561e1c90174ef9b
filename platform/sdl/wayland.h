// What the window asks of libwayland itself: its messages. libwayland
// prints them on standard error on its own (one comes when WAYLAND_DISPLAY
// is set but XDG_RUNTIME_DIR is not). While the window opens they are held
// instead and told in the program's own line if it cannot open; after that
// they go to standard error as before.
#pragma once

#include <string>

namespace pc {

// Holds libwayland's messages from now on, where SDL may load it. Nothing
// where libwayland is not installed: SDL cannot try Wayland then either.
void HoldWaylandMessages();

// Lets them go to standard error again; returns the first one held (without
// its line end), or nothing.
std::string ReleaseWaylandMessages();

}  // namespace pc
