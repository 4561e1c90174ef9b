#include "platform/sdl/window_scale.h"

#include <algorithm>

#include "platform/raster/screen.h"

namespace pc {

int WindowScale(int usableWidth, int usableHeight) {
  return std::max(1, std::min(usableWidth / kScreenWidth, usableHeight / kScreenHeight));
}

}  // namespace pc
