#include "apps/icon/ico_file.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "apps/icon/rgba_png.h"

namespace icon {
namespace {

void PutLittleEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int i = 0; i < bytes; ++i) out.push_back(uint8_t(value >> (8 * i)));
}

}  // namespace

bool WriteIco(const std::string& path, const std::vector<RgbaImage>& images) {
  std::vector<std::vector<uint8_t>> pngs;
  for (const RgbaImage& image : images) {
    if (image.width > 256 || image.height > 256) return false;
    pngs.push_back(EncodeRgbaPng(image));
    if (pngs.back().empty()) return false;
  }
  // The header (reserved, type 1 for an icon, the count), then a 16-byte
  // entry per picture, then the pictures. A width or height of 256 is 0.
  std::vector<uint8_t> file;
  PutLittleEndian(file, 0, 2);
  PutLittleEndian(file, 1, 2);
  PutLittleEndian(file, uint32_t(images.size()), 2);
  uint32_t offset = uint32_t(6 + 16 * images.size());
  for (size_t i = 0; i < images.size(); ++i) {
    file.push_back(uint8_t(images[i].width & 0xFF));
    file.push_back(uint8_t(images[i].height & 0xFF));
    file.push_back(0);                  // no palette
    file.push_back(0);                  // reserved
    PutLittleEndian(file, 1, 2);        // colour planes
    PutLittleEndian(file, 32, 2);       // bits per pixel
    PutLittleEndian(file, uint32_t(pngs[i].size()), 4);
    PutLittleEndian(file, offset, 4);
    offset += uint32_t(pngs[i].size());
  }
  for (const std::vector<uint8_t>& png : pngs) file.insert(file.end(), png.begin(), png.end());

  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!out) return false;
  bool written = std::fwrite(file.data(), 1, file.size(), out.get()) == file.size();
  return std::fclose(out.release()) == 0 && written;
}

}  // namespace icon
