// How large the window opens: the 640x480 screen times a whole factor.
#pragma once

namespace pc {

// The largest whole factor by which the screen fits an area of this size
// (the desktop's usable part), at least 1.
int WindowScale(int usableWidth, int usableHeight);

}  // namespace pc
