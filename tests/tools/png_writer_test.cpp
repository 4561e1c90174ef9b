/*
 * Checks the bytes of EncodePng and WritePng by taking the picture apart again. Chunks cuts the
 * file into typed pieces, Inflated unpacks the pixel data, and the tests compare header, palette
 * and pixels with the screen that went in, which Stripes supplies. The last test covers the file
 * on disk and the error text when it cannot be made.
 */
#include <gtest/gtest.h>
#include <zlib.h>

#include <string>
#include <vector>

#include "apps/headless/png_writer.h"
#include "tests/tools/scratch_dir.h"

namespace cli {
namespace {

struct Chunk {
  std::string type;
  std::vector<uint8_t> data;
};

uint32_t BigEndian(const uint8_t* p) {
  // Each byte is widened before its shift, as a p[0] of 0x80 or more would overflow an int. The
  // bytes 00 00 02 80 give 640.
  return uint32_t{p[0]} << 24 | uint32_t{p[1]} << 16 | uint32_t{p[2]} << 8 | p[3];
}

// Splits a PNG file into its chunks, checking the signature and every CRC.
std::vector<Chunk> Chunks(const std::vector<uint8_t>& file) {
  const std::vector<uint8_t> signature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  EXPECT_TRUE(std::equal(signature.begin(), signature.end(), file.begin()));
  std::vector<Chunk> chunks;
  size_t at = signature.size();
  // Besides its data a chunk takes 12 bytes: length, type and CRC, 4 each. A piece that does not
  // fit ends the loop with `at` short of the file's end, which the check below reports.
  while (at + 12 <= file.size()) {
    uint32_t length = BigEndian(&file[at]);
    if (at + 12 + length > file.size()) break;
    const uint8_t* type = &file[at + 4];
    // The CRC covers type and data but not the length field.
    uLong crc = crc32(0, type, 4 + length);
    EXPECT_EQ(BigEndian(type + 4 + length), crc) << std::string(type, type + 4);
    chunks.push_back({std::string(type, type + 4), {type + 4, type + 4 + length}});
    at += 12 + length;
  }
  EXPECT_EQ(at, file.size()) << "bytes after the last chunk";
  return chunks;
}

std::vector<uint8_t> Inflated(const std::vector<uint8_t>& data, size_t size) {
  std::vector<uint8_t> out(size + 1);  // one spare byte shows data that is too long
  uLongf got = out.size();
  // `got` goes in as the room and comes out as the bytes written.
  EXPECT_EQ(uncompress(out.data(), &got, data.data(), data.size()), Z_OK);
  out.resize(got);
  return out;
}

// Every colour, in stripes one pixel wide at odd and even places, so both
// halves of a byte carry each of them.
pc::Screen Stripes() {
  pc::Screen screen;
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    for (int x = 0; x < pc::kScreenWidth; ++x) screen.Set(x, y, static_cast<uint8_t>((x + y / 3) % 16));
  }
  return screen;
}

TEST(PngWriter, IsA640x480PictureWithTheSixteenColourPalette) {
  std::vector<Chunk> chunks = Chunks(EncodePng(Stripes()));
  // The lines below index the chunks, so a wrong count has to stop the test here.
  ASSERT_EQ(chunks.size(), 4u);
  EXPECT_EQ(chunks[0].type, "IHDR");
  EXPECT_EQ(chunks[1].type, "PLTE");
  EXPECT_EQ(chunks[2].type, "IDAT");
  EXPECT_EQ(chunks[3].type, "IEND");
  EXPECT_TRUE(chunks[3].data.empty());

  const std::vector<uint8_t>& header = chunks[0].data;
  ASSERT_EQ(header.size(), 13u);
  EXPECT_EQ(BigEndian(&header[0]), 640u);
  EXPECT_EQ(BigEndian(&header[4]), 480u);
  EXPECT_EQ(std::vector<uint8_t>(header.begin() + 8, header.end()),
            (std::vector<uint8_t>{4, 3, 0, 0, 0}));  // 4-bit palette, no interlace

  const std::vector<uint8_t>& palette = chunks[1].data;
  ASSERT_EQ(palette.size(), 48u);
  for (size_t i = 0; i < 16; ++i) {
    uint32_t rgb = uint32_t{palette[3 * i]} << 16 | uint32_t{palette[3 * i + 1]} << 8 | palette[3 * i + 2];
    EXPECT_EQ(rgb, pc::kPalette[i]) << i;
  }
}

TEST(PngWriter, PixelsInflateToTheScreen) {
  pc::Screen screen = Stripes();
  screen.Set(0, 0, 15);
  // The stripes have colour 14 here and 0 in the opposite corner, so both changes show.
  screen.Set(639, 479, 9);
  std::vector<Chunk> chunks = Chunks(EncodePng(screen));
  ASSERT_EQ(chunks.size(), 4u);
  // A filter byte, then 640 pixels at two to a byte: 321 bytes a row.
  constexpr size_t kRowBytes = 1 + 320;
  std::vector<uint8_t> rows = Inflated(chunks[2].data, kRowBytes * 480);
  ASSERT_EQ(rows.size(), kRowBytes * 480);
  pc::Screen decoded;
  for (int y = 0; y < 480; ++y) {
    const uint8_t* row = &rows[y * kRowBytes];
    ASSERT_EQ(row[0], 0) << "filter of row " << y;
    for (int x = 0; x < 640; ++x) {
      // The left pixel of a pair is in the high half: x = 4 and x = 5 both read row[3], first its
      // high half, then its low one.
      decoded.Set(x, y, static_cast<uint8_t>(x % 2 == 0 ? row[1 + x / 2] >> 4 : row[1 + x / 2] & 0x0F));
    }
  }
  EXPECT_TRUE(decoded == screen);
}

TEST(PngWriter, WritesTheFileOrSaysWhyNot) {
  clitest::ScratchDir dir;
  pc::Screen screen = Stripes();
  EXPECT_EQ(WritePng(dir / "shot.png", screen), "");
  std::vector<uint8_t> expected = EncodePng(screen);
  EXPECT_EQ(clitest::ReadFile(dir / "shot.png"), std::string(expected.begin(), expected.end()));

  std::string error = WritePng(dir / "missing/shot.png", screen);
  EXPECT_NE(error.find("cannot write " + dir / "missing/shot.png"), std::string::npos) << error;
  EXPECT_NE(error.find("No such file or directory"), std::string::npos) << error;
}

}  // namespace
}  // namespace cli
