#include "tools/headless/png_writer.h"

#include <zlib.h>

#include <algorithm>
#include <new>

#include "tools/headless/output_file.h"

namespace cli {
namespace {

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// A chunk is its length, its type, its data and a CRC over type and data.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  size_t typeAt = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  uLong crc = crc32(0, out.data() + typeAt, static_cast<uInt>(out.size() - typeAt));
  PutBigEndian(out, static_cast<uint32_t>(crc));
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

// The image data before compression: each row is a filter byte (0, none)
// and two pixels per byte, the left one in the high half.
std::vector<uint8_t> PackedRows(const pc::Screen& screen) {
  constexpr size_t kRowBytes = 1 + pc::kScreenWidth / 2;
  std::vector<uint8_t> rows(kRowBytes * pc::kScreenHeight);
  uint8_t* out = rows.data();
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    const uint8_t* pixel = screen.Row(y);
    *out++ = 0;
    for (int x = 0; x < pc::kScreenWidth; x += 2) {
      *out++ = static_cast<uint8_t>((pixel[x] & 0x0F) << 4 | (pixel[x + 1] & 0x0F));
    }
  }
  return rows;
}

// The IDAT chunk, compressed straight into the file after its length and type.
void PutImageChunk(std::vector<uint8_t>& file, const std::vector<uint8_t>& raw) {
  const size_t lengthAt = file.size();
  uLongf size = compressBound(static_cast<uLong>(raw.size()));
  file.resize(lengthAt + 8 + size);
  std::copy_n("IDAT", 4, file.begin() + static_cast<std::ptrdiff_t>(lengthAt + 4));
  // Compressing a buffer of known size into one of compressBound's size
  // fails only when memory runs out.
  if (compress2(file.data() + lengthAt + 8, &size, raw.data(), static_cast<uLong>(raw.size()),
                Z_DEFAULT_COMPRESSION) != Z_OK) {
    throw std::bad_alloc();
  }
  file.resize(lengthAt + 8 + size);
  for (int i = 0; i < 4; ++i) file[lengthAt + i] = static_cast<uint8_t>(size >> (24 - 8 * i));
  uLong crc = crc32(0, file.data() + lengthAt + 4, static_cast<uInt>(size + 4));
  PutBigEndian(file, static_cast<uint32_t>(crc));
}

}  // namespace

std::vector<uint8_t> EncodePng(const pc::Screen& screen) {
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  PutChunk(file, "IHDR", HeaderChunk());
  PutChunk(file, "PLTE", PaletteChunk());
  PutImageChunk(file, PackedRows(screen));
  PutChunk(file, "IEND", {});
  return file;
}

std::string WritePng(const std::string& path, const pc::Screen& screen) {
  std::vector<uint8_t> file = EncodePng(screen);
  return WriteWholeFile(path, file.data(), file.size());
}

}  // namespace cli
