/*
 * Builds a whole PNG in memory from the image and, in the second function, writes those bytes to
 * disk. The rows are deflated by zlib into a single IDAT chunk, framed by the signature, IHDR and
 * IEND. A zlib failure travels as an empty vector, so the writer gives up before it opens or
 * truncates the target.
 */
#include "apps/icon/rgba_png.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

#include "apps/png/png_encoder.h"

namespace icon {

std::vector<uint8_t> EncodeRgbaPng(const RgbaImage& image) {
  std::vector<uint8_t> header;
  png::PutBigEndian(header, uint32_t(image.width));
  png::PutBigEndian(header, uint32_t(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits per channel, RGBA, no interlace

  // Every row starts with its filter byte; 0 keeps the bytes as they are.
  std::vector<uint8_t> raw;
  raw.reserve(size_t(image.height) * (1 + 4 * size_t(image.width)));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);
    for (int x = 0; x < image.width; ++x) png::PutBigEndian(raw, image.At(x, y));
  }
  // In and out: the worst-case size goes in, compress2 leaves the real one, and the resize trims
  // to it.
  uLongf packedSize = compressBound(uLong(raw.size()));
  std::vector<uint8_t> packed(packedSize);
  if (compress2(packed.data(), &packedSize, raw.data(), uLong(raw.size()), 9) != Z_OK) return {};
  packed.resize(packedSize);

  std::vector<uint8_t> file(std::begin(png::kSignature), std::end(png::kSignature));
  png::PutChunk(file, "IHDR", header);
  png::PutChunk(file, "IDAT", packed);
  png::PutChunk(file, "IEND", {});
  return file;
}

bool WriteRgbaPng(const std::string& path, const RgbaImage& image) {
  std::vector<uint8_t> file = EncodeRgbaPng(image);
  if (file.empty()) return false;
  std::unique_ptr<FILE, int (*)(FILE*)> out(std::fopen(path.c_str(), "wb"), std::fclose);
  if (!out) return false;
  bool written = std::fwrite(file.data(), 1, file.size(), out.get()) == file.size();
  // fclose flushes buffered bytes, so a full disk may show only here. It stands before && to close
  // the file even after a short write, and release() keeps the deleter from closing it twice.
  return std::fclose(out.release()) == 0 && written;
}

}  // namespace icon
