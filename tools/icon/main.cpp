// gerippel-icon: draws the game's icon with the game's own picture of the
// skeleton, for the desktop's icon theme.
//
//   gerippel-icon SIZE OUTPUT.png
//
// Exit status: 0 written, 1 the picture could not be drawn or written,
// 2 wrong arguments.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>

#include "tools/icon/figure_sprite.h"
#include "tools/icon/icon_scale.h"
#include "tools/icon/rgba_png.h"

namespace {

constexpr int kLargestSize = 1024;

bool ParseSize(const char* text, int& size) {
  const char* end = text + std::strlen(text);
  auto [stop, error] = std::from_chars(text, end, size);
  return error == std::errc() && stop == end && size >= 1 && size <= kLargestSize;
}

}  // namespace

int main(int argc, char** argv) {
  int size = 0;
  if (argc != 3 || !ParseSize(argv[1], size)) {
    std::fprintf(stderr, "usage: gerippel-icon SIZE OUTPUT.png  (SIZE 1 to %d)\n", kLargestSize);
    return 2;
  }
  icon::RgbaImage sprite = icon::DrawFigureSprite();
  if (sprite.width == 0) {
    std::fprintf(stderr, "gerippel-icon: the skeleton could not be drawn\n");
    return 1;
  }
  errno = 0;
  if (!icon::WriteRgbaPng(argv[2], icon::ScaleToIcon(sprite, size))) {
    std::fprintf(stderr, "gerippel-icon: cannot write %s%s%s\n", argv[2], errno ? ": " : "",
                 errno ? std::strerror(errno) : "");
    return 1;
  }
  return 0;
}
