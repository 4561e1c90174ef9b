#include "probe_pattern.h"

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <vector>

namespace probe {
namespace {

uint8_t PatternAt(int x, int y) {
  if (x == 0 || y == 0 || x == pc::kScreenWidth - 1 || y == pc::kScreenHeight - 1) return 14;
  if ((x + y) % 97 == 0 || (x - y + 960) % 89 == 0) return 15;
  return static_cast<uint8_t>(((x >> 5) + (y >> 5) * 5) & 15);
}

struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;
};

// The next number of a PPM header, past blanks and # comments.
bool ReadHeaderNumber(std::istream& in, int& value) {
  for (;;) {
    in >> std::ws;
    if (in.peek() != '#') break;
    std::string comment;
    std::getline(in, comment);
  }
  return bool(in >> value);
}

bool ReadPpm(const std::string& path, Image& image) {
  std::ifstream in(path, std::ios::binary);
  std::string magic;
  int maxValue = 0;
  if (!(in >> magic) || magic != "P6") return false;
  if (!ReadHeaderNumber(in, image.width) || !ReadHeaderNumber(in, image.height) ||
      !ReadHeaderNumber(in, maxValue) || maxValue != 255) {
    return false;
  }
  in.get();  // the one blank before the pixels
  image.rgb.resize(size_t(image.width) * image.height * 3);
  in.read(reinterpret_cast<char*>(image.rgb.data()), std::streamsize(image.rgb.size()));
  return bool(in);
}

}  // namespace

void DrawPattern(pc::Screen& screen) {
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    for (int x = 0; x < pc::kScreenWidth; ++x) screen.Set(x, y, PatternAt(x, y));
  }
}

std::string CompareShot(const std::string& ppmPath, bool black) {
  Image image;
  if (!ReadPpm(ppmPath, image)) return "cannot read " + ppmPath;
  // The picture at the largest whole scale that fits, centred, bars black.
  int scale = std::min(image.width / pc::kScreenWidth, image.height / pc::kScreenHeight);
  if (scale < 1) return "window smaller than the screen";
  int left = (image.width - scale * pc::kScreenWidth) / 2;
  int top = (image.height - scale * pc::kScreenHeight) / 2;
  std::ostringstream out;
  int wrong = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      int sx = (x - left) / scale;
      int sy = (y - top) / scale;
      bool inPicture = x >= left && y >= top && sx < pc::kScreenWidth && sy < pc::kScreenHeight;
      uint32_t expected = black || !inPicture ? 0 : pc::kPalette[PatternAt(sx, sy)];
      const uint8_t* p = &image.rgb[(size_t(y) * image.width + x) * 3];
      uint32_t got = uint32_t(p[0]) << 16 | uint32_t(p[1]) << 8 | p[2];
      if (got != expected && wrong++ < 5) {
        char line[96];
        std::snprintf(line, sizeof line, "pixel %d,%d is %06X, not %06X\n", x, y, got, expected);
        out << line;
      }
    }
  }
  if (wrong > 0) {
    out << wrong << " pixels differ in " << image.width << "x" << image.height << " at scale "
        << scale;
  }
  return out.str();
}

}  // namespace probe
