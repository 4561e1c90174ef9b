#include "apps/png/png_encoder.h"

#include <zlib.h>

#include <algorithm>
#include <new>

namespace png {
namespace {

// The image data before compression: each row is a filter byte (0, none)
// and two pixels per byte, the left one in the high half; an odd width
// leaves the low half of its last byte 0.
std::vector<uint8_t> PackedRows(const pc::Screen& screen, const Rect& rect) {
  const size_t rowBytes = 1 + (static_cast<size_t>(rect.width) + 1) / 2;
  std::vector<uint8_t> rows(rowBytes * static_cast<size_t>(rect.height));
  uint8_t* out = rows.data();
  for (int y = rect.y; y < rect.y + rect.height; ++y) {
    const uint8_t* pixel = screen.Row(y) + rect.x;
    *out++ = 0;
    int x = 0;
    for (; x + 1 < rect.width; x += 2) {
      *out++ = static_cast<uint8_t>((pixel[x] & 0x0F) << 4 | (pixel[x + 1] & 0x0F));
    }
    if (x < rect.width) *out++ = static_cast<uint8_t>((pixel[x] & 0x0F) << 4);
  }
  return rows;
}

// Compresses `raw` into `out` from `at` on; the compressed size.
size_t DeflateInto(std::vector<uint8_t>& out, size_t at, const std::vector<uint8_t>& raw) {
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  out.resize(at + size);
  // Compressing a buffer of known size into one of compressBound's size
  // fails only when memory runs out.
  if (compress2(out.data() + at, &size, raw.data(), static_cast<uLong>(raw.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    throw std::bad_alloc();
  }
  out.resize(at + size);
  return size;
}

std::vector<uint8_t> HeaderChunk() {
  std::vector<uint8_t> header;
  PutBigEndian(header, pc::kScreenWidth);
  PutBigEndian(header, pc::kScreenHeight);
  // 4 bits per pixel, colour type 3 (palette), deflate, the standard
  // filters, no interlace.
  header.insert(header.end(), {4, 3, 0, 0, 0});
  return header;
}

std::vector<uint8_t> PaletteChunk() {
  std::vector<uint8_t> palette;
  for (uint32_t rgb : pc::kPalette) {
    palette.insert(palette.end(), {static_cast<uint8_t>(rgb >> 16), static_cast<uint8_t>(rgb >> 8),
                                   static_cast<uint8_t>(rgb)});
  }
  return palette;
}

// The IDAT chunk, compressed straight into the file after its length and type.
void PutImageChunk(std::vector<uint8_t>& file, const std::vector<uint8_t>& raw) {
  const size_t lengthAt = file.size();
  file.resize(lengthAt + 8);
  std::copy_n("IDAT", 4, file.begin() + static_cast<std::ptrdiff_t>(lengthAt + 4));
  size_t size = DeflateInto(file, lengthAt + 8, raw);
  for (int i = 0; i < 4; ++i) file[lengthAt + i] = static_cast<uint8_t>(size >> (24 - 8 * i));
  uLong crc = crc32(0, file.data() + lengthAt + 4, static_cast<uInt>(size + 4));
  PutBigEndian(file, static_cast<uint32_t>(crc));
}

}  // namespace

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value, int bytes) {
  for (int shift = 8 * (bytes - 1); shift >= 0; shift -= 8) {
    out.push_back(static_cast<uint8_t>(value >> shift));
  }
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBigEndian(out, static_cast<uint32_t>(crc));
}

void PutHeaderAndPalette(std::vector<uint8_t>& out) {
  PutChunk(out, "IHDR", HeaderChunk());
  PutChunk(out, "PLTE", PaletteChunk());
}

std::vector<uint8_t> DeflatedRows(const pc::Screen& screen, const Rect& rect) {
  std::vector<uint8_t> data;
  DeflateInto(data, 0, PackedRows(screen, rect));
  return data;
}

std::vector<uint8_t> EncodePng(const pc::Screen& screen) {
  std::vector<uint8_t> file(std::begin(kSignature), std::end(kSignature));
  PutHeaderAndPalette(file);
  PutImageChunk(file, PackedRows(screen, kWholeScreen));
  PutChunk(file, "IEND", {});
  return file;
}

}  // namespace png
