// gerippel-icon: draws the game's icon with the game's own picture of the
// skeleton, for the desktop's icon theme, and for the window as C++ source
// (the pixels, 0xRRGGBBAA, to include into an array), so that the game need
// not draw it at every start; and for Windows as one .ico of several sizes.
//
//   gerippel-icon SIZE OUTPUT.png
//   gerippel-icon SIZE OUTPUT.inc
//   gerippel-icon --maskable SIZE OUTPUT.png   (opaque, for an installed web app)
//   gerippel-icon SIZE,SIZE,... OUTPUT.ico   (sizes up to 256)
//
// Exit status: 0 written, 1 the picture could not be drawn or written,
// 2 wrong arguments.
#include <algorithm>
#include <cerrno>
#include <charconv>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

#include "apps/icon/figure_sprite.h"
#include "apps/icon/ico_file.h"
#include "apps/icon/icon_scale.h"
#include "apps/icon/rgba_png.h"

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

bool ParseSize(std::string_view text, int& size) {
  auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), size);
  return error == std::errc() && stop == text.data() + text.size() && size >= 1 && size <= kLargestSize;
}

// "16,32,48": the sizes in the order given.
bool ParseSizes(std::string_view text, std::vector<int>& sizes) {
  for (;;) {
    size_t comma = text.find(',');
    int size = 0;
    if (!ParseSize(text.substr(0, comma), size)) return false;
    sizes.push_back(size);
    if (comma == std::string_view::npos) return true;
    text.remove_prefix(comma + 1);
  }
}

}  // namespace

int main(int argc, char** argv) {
  std::vector<int> sizes;
  bool maskable = argc == 4 && std::string_view(argv[1]) == "--maskable";
  if (maskable) ++argv, --argc;
  bool ico = argc == 3 && !maskable && std::string_view(argv[2]).ends_with(".ico");
  bool fits = argc == 3 && ParseSizes(argv[1], sizes) &&
              (ico ? std::ranges::all_of(sizes, [](int size) { return size <= 256; }) : sizes.size() == 1);
  if (!fits) {
    std::fprintf(stderr,
                 "usage: gerippel-icon [--maskable] SIZE OUTPUT.png|OUTPUT.inc  (SIZE 1 to %d)\n"
                 "       gerippel-icon SIZE,SIZE,... OUTPUT.ico  (SIZE 1 to 256)\n",
                 kLargestSize);
    return 2;
  }
  icon::RgbaImage sprite = icon::DrawFigureSprite();
  if (sprite.width == 0) {
    std::fprintf(stderr, "gerippel-icon: the skeleton could not be drawn\n");
    return 1;
  }
  errno = 0;
  std::vector<icon::RgbaImage> images;
  for (int size : sizes) images.push_back(maskable ? icon::MaskableIcon(sprite, size) : icon::ScaleToIcon(sprite, size));
  bool written = ico ? icon::WriteIco(argv[2], images)
                 : std::string_view(argv[2]).ends_with(".inc") ? WritePixelSource(argv[2], images[0])
                                                              : icon::WriteRgbaPng(argv[2], images[0]);
  if (!written) {
    std::fprintf(stderr, "gerippel-icon: cannot write %s%s%s\n", argv[2], errno ? ": " : "",
                 errno ? std::strerror(errno) : "");
    return 1;
  }
  return 0;
}
