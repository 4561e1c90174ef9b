// The palette lookup sixteen pixels at a time: each colour channel is a
// 16-entry byte table, and one byte shuffle looks up sixteen indices in it.
#include "platform/sdl/screen_to_argb.h"

#if defined(__x86_64__) || defined(__i386__)

#include <immintrin.h>

#include <array>
#include <cstddef>

namespace pc {
namespace {

// Byte `shift / 8` of every palette colour, one table per channel.
constexpr std::array<uint8_t, 16> Channel(int shift) {
  std::array<uint8_t, 16> table{};
  for (std::size_t i = 0; i < table.size(); ++i) table[i] = static_cast<uint8_t>(kPalette[i] >> shift);
  return table;
}

alignas(16) constexpr std::array<uint8_t, 16> kBlue = Channel(0);
alignas(16) constexpr std::array<uint8_t, 16> kGreen = Channel(8);
alignas(16) constexpr std::array<uint8_t, 16> kRed = Channel(16);

}  // namespace

bool HasSsse3() { return __builtin_cpu_supports("ssse3"); }

__attribute__((target("ssse3"))) void RowToArgbSsse3(const uint8_t* in, uint32_t* out, int count) {
  const __m128i blue = _mm_load_si128(reinterpret_cast<const __m128i*>(kBlue.data()));
  const __m128i green = _mm_load_si128(reinterpret_cast<const __m128i*>(kGreen.data()));
  const __m128i red = _mm_load_si128(reinterpret_cast<const __m128i*>(kRed.data()));
  // Only the low four bits choose the colour; they also keep the shuffle's
  // top bit, which would give 0, clear.
  const __m128i lowBits = _mm_set1_epi8(0x0F);
  const __m128i opaque = _mm_set1_epi8(static_cast<char>(0xFF));
  int x = 0;
  for (; x + 16 <= count; x += 16) {
    const __m128i index = _mm_and_si128(_mm_loadu_si128(reinterpret_cast<const __m128i*>(in + x)), lowBits);
    const __m128i b = _mm_shuffle_epi8(blue, index);
    const __m128i g = _mm_shuffle_epi8(green, index);
    const __m128i r = _mm_shuffle_epi8(red, index);
    // ARGB8888 lies in memory as B, G, R, A: interleave the channels.
    const __m128i bgLow = _mm_unpacklo_epi8(b, g);
    const __m128i bgHigh = _mm_unpackhi_epi8(b, g);
    const __m128i raLow = _mm_unpacklo_epi8(r, opaque);
    const __m128i raHigh = _mm_unpackhi_epi8(r, opaque);
    auto* to = reinterpret_cast<__m128i*>(out + x);
    _mm_storeu_si128(to + 0, _mm_unpacklo_epi16(bgLow, raLow));
    _mm_storeu_si128(to + 1, _mm_unpackhi_epi16(bgLow, raLow));
    _mm_storeu_si128(to + 2, _mm_unpacklo_epi16(bgHigh, raHigh));
    _mm_storeu_si128(to + 3, _mm_unpackhi_epi16(bgHigh, raHigh));
  }
  RowToArgbPlain(in + x, out + x, count - x);
}

}  // namespace pc

#endif
