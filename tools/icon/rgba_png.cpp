/*
 * Builds a PNG in memory and writes it out in one go. EncodeRgbaPng lays the pixels out in rows,
 * compresses them and wraps the result in chunks. WriteRgbaPng takes an empty result as failure
 * and then opens no file, so an existing one stays untouched.
 */
#include "tools/icon/rgba_png.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

namespace icon {
namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

// A chunk is length, type, data and a CRC over type and data.
void PutChunk(std::vector<uint8_t>& out, const char type[4], const std::vector<uint8_t>& data) {
  PutBigEndian(out, uint32_t(data.size()));
  // An index, not a pointer, because the inserts below may move the buffer.
  size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, out.data() + typeAt, uInt(out.size() - typeAt));
  PutBigEndian(out, uint32_t(crc));
}

}  // namespace

std::vector<uint8_t> EncodeRgbaPng(const RgbaImage& image) {
  std::vector<uint8_t> header;
  PutBigEndian(header, uint32_t(image.width));
  PutBigEndian(header, uint32_t(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA, no interlace

  // Every row starts with its filter byte; 0 keeps the bytes as they are.
  std::vector<uint8_t> raw;
  raw.reserve(size_t(image.height) * (1 + 4 * size_t(image.width)));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    // Pixels are 0xRRGGBBAA, so writing the high byte first gives the order R, G, B, A.
    for (int x = 0; x < image.width; ++x) PutBigEndian(raw, image.At(x, y));
  }
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  // packedSize goes in as the buffer's capacity and comes back as the bytes used, hence the resize
  // after it.
  if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 9) != Z_OK) return {};
  packed.resize(packedSize);

  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(file, "IHDR", header);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});
  return file;
}

bool WriteRgbaPng(const std::string& path, const RgbaImage& image) {
  std::vector<uint8_t> file = EncodeRgbaPng(image);
  if (file.empty()) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!out) return false;
  bool written = std::fwrite(file.data(), 1, file.size(), out.get()) == file.size();
  // fclose writes out what is still buffered, so its result counts too. It runs even after a short
  // write, and release() keeps the smart pointer from closing the file a second time.
  return std::fclose(out.release()) == 0 && written;
}

}  // namespace icon
