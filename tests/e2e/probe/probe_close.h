// Presses a window's close button the way a window manager does: by asking
// the window to close (WM_DELETE_WINDOW). Xvfb runs no window manager.
#pragma once

namespace probe {

// False when there is no X display to ask through.
bool AskWindowToClose(unsigned long windowId);

}  // namespace probe
