/*
 * Computes the test picture one pixel at a time; the screen and the PPM file both take their
 * colours from PatternAt, so they cannot drift apart.
 */
#include "probe_pattern.h"

#include <fstream>

namespace probe {
namespace {

bool Inside(const Field& field, int x, int y) {
  return x >= field.x && x < field.x + field.width && y >= field.y && y < field.y + field.height;
}

uint8_t PatternAt(int x, int y) {
  // The first match wins: frame, stripes, diagonals, then blocks.
  if (x == 0 || y == 0 || x == pc::kScreenWidth - 1 || y == pc::kScreenHeight - 1) return 14;
  if (Inside(kColumnStripes, x, y)) return x % 2 ? 15 : 1;
  if (Inside(kRowStripes, x, y)) return y % 2 ? 15 : 1;
  // x - y can fall to -479; adding 960 keeps the dividend positive.
  if ((x + y) % 97 == 0 || (x - y + 960) % 89 == 0) return 15;
  // Blocks are 32 pixels wide and high: (200, 100) gives 6 + 3 * 5 = 21, which wraps to colour 5.
  return static_cast<uint8_t>(((x >> 5) + (y >> 5) * 5) & 15);
}

}  // namespace

void DrawPattern(pc::Screen& screen) {
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    for (int x = 0; x < pc::kScreenWidth; ++x) screen.Set(x, y, PatternAt(x, y));
  }
}

bool WritePattern(const std::string& ppmPath) {
  std::ofstream out(ppmPath, std::ios::binary);
  out << "P6\n" << pc::kScreenWidth << " " << pc::kScreenHeight << "\n255\n";
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    for (int x = 0; x < pc::kScreenWidth; ++x) {
      uint32_t rgb = pc::kPalette[PatternAt(x, y)];
      char pixel[3] = {char(rgb >> 16), char(rgb >> 8), char(rgb)};
      out.write(pixel, 3);
    }
  }
  return bool(out);
}

}  // namespace probe
