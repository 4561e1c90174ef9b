// gerippel-icon: draws the game's icon with the game's own picture of the
// skeleton, for the desktop's icon theme, and for the window as C++ source
// (the pixels, 0xRRGGBBAA, to include into an array), so that the game need
// not draw it at every start.
//
//   gerippel-icon SIZE OUTPUT.png
//   gerippel-icon SIZE OUTPUT.inc
//   gerippel-icon --maskable SIZE OUTPUT.png   (opaque, for an installed web app)
//
// Exit status: 0 written, 1 the picture could not be drawn or written,
// 2 wrong arguments.
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "tools/icon/figure_sprite.h"
#include "tools/icon/icon_scale.h"
#include "tools/icon/rgba_png.h"

namespace {

constexpr int kLargestSize = 1024;

bool WritePixelSource(const char* path, const icon::RgbaImage& image) {
  std::FILE* file = std::fopen(path, "w");
  if (!file) return false;
  std::fprintf(file, "// %dx%d pixels drawn by gerippel-icon.\n", image.width, image.height);
  for (size_t i = 0; i < image.pixels.size(); ++i) {
    std::fprintf(file, "0x%08x,%c", static_cast<unsigned>(image.pixels[i]), (i + 1) % 8 ? ' ' : '\n');
  }
  bool written = !std::ferror(file);
  return std::fclose(file) == 0 && written;
}

bool ParseSize(const char* text, int& size) {
  const char* end = text + std::strlen(text);
  auto [stop, error] = std::from_chars(text, end, size);
  return error == std::errc() && stop == end && size >= 1 && size <= kLargestSize;
}

}  // namespace

int main(int argc, char** argv) {
  int size = 0;
  bool maskable = argc == 4 && std::string_view(argv[1]) == "--maskable";
  if (maskable) ++argv, --argc;
  if (argc != 3 || !ParseSize(argv[1], size)) {
    std::fprintf(stderr, "usage: gerippel-icon [--maskable] SIZE OUTPUT.png|OUTPUT.inc  (SIZE 1 to %d)\n",
                 kLargestSize);
    return 2;
  }
  icon::RgbaImage sprite = icon::DrawFigureSprite();
  if (sprite.width == 0) {
    std::fprintf(stderr, "gerippel-icon: the skeleton could not be drawn\n");
    return 1;
  }
  errno = 0;
  icon::RgbaImage image = maskable ? icon::MaskableIcon(sprite, size) : icon::ScaleToIcon(sprite, size);
  if (!(std::string_view(argv[2]).ends_with(".inc") ? WritePixelSource(argv[2], image) : icon::WriteRgbaPng(argv[2], image))) {
    std::fprintf(stderr, "gerippel-icon: cannot write %s%s%s\n", argv[2], errno ? ": " : "",
                 errno ? std::strerror(errno) : "");
    return 1;
  }
  return 0;
}
