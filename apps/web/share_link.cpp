/*
 * Turns a recorded game into the text of a share link and back. EncodeGame lays out the clock and
 * events as varints behind a version byte, appends a CRC-32 and writes it all in base64url.
 * DecodeGame undoes this, testing length, prefix, version and check before Reader and ReadEvents
 * touch the contents. Both sides number keys and count keys at one moment in the same way, so a
 * change to one must be made in the other.
 */
#include "apps/web/share_link.h"

#include <array>

#include "apps/headless/key_script.h"
#include "platform/keyboard.h"

namespace share {
namespace {

constexpr std::string_view kPrefix = "g=";
constexpr char kAlphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
constexpr uint32_t kHundredthsPerDay = 24 * 60 * 60 * 100;
constexpr size_t kCheckBytes = 4;
// The shortest event: a byte of time and a byte of key.
constexpr size_t kShortestEvent = 2;
constexpr uint32_t kBreakCode = 0;
constexpr uint32_t kLargestKeyCode = 1 + 255 + 256 * 255;

uint32_t Crc32(const std::vector<uint8_t>& bytes, size_t count) {
  uint32_t crc = 0xFFFFFFFF;
  for (size_t i = 0; i < count; ++i) {
    crc ^= bytes[i];
    // 0 - (crc & 1) is all ones when the low bit is set and zero otherwise, so the constant is
    // mixed in without a branch.
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  return ~crc;
}

// 300 goes out as 0xAC 0x02: its low 7 bits with the top bit set for more to come, then 300 >> 7 =
// 2. Zero still takes one byte.
void PutVarint(std::vector<uint8_t>& out, uint64_t value) {
  while (value >= 0x80) {
    out.push_back(static_cast<uint8_t>(value | 0x80));
    value >>= 7;
  }
  out.push_back(static_cast<uint8_t>(value));
}

std::string Base64Url(const std::vector<uint8_t>& bytes) {
  std::string text;
  uint32_t bits = 0;
  int count = 0;
  for (uint8_t byte : bytes) {
    bits = (bits << 8) | byte;
    count += 8;
    while (count >= 6) {
      count -= 6;
      text.push_back(kAlphabet[(bits >> count) & 63]);
    }
  }
  // 2 or 4 bits can be left over; zeros fill them up to a character. The single byte 0x01 becomes
  // "AQ": first 0, then its last two bits shifted up to 16.
  if (count > 0) text.push_back(kAlphabet[(bits << (6 - count)) & 63]);
  return text;
}

int Base64Value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '-') return 62;
  if (c == '_') return 63;
  return -1;
}

// None for a character outside the alphabet.
std::optional<std::vector<uint8_t>> FromBase64Url(std::string_view text) {
  std::vector<uint8_t> bytes;
  bytes.reserve(text.size() * 3 / 4);
  uint32_t bits = 0;
  int count = 0;
  for (char c : text) {
    int value = Base64Value(c);
    if (value < 0) return std::nullopt;
    bits = (bits << 6) | static_cast<uint32_t>(value);
    count += 6;
    if (count >= 8) {
      count -= 8;
      bytes.push_back(static_cast<uint8_t>(bits >> count));
    }
  }
  // Up to 6 bits may remain and are dropped; DecodeGame takes a length that leaves 6 as cut short.
  return bytes;
}

// Reads the bytes of a link front to back; every read is checked against
// what is left.
class Reader {
 public:
  // Keeps a reference, so the bytes must outlive the reader. end must be at least 1, where at_
  // starts, or Left() would wrap around.
  Reader(const std::vector<uint8_t>& bytes, size_t end) : bytes_(bytes), end_(end) {}

  // At most 32 bits in at most 5 bytes.
  std::optional<uint32_t> Varint() {
    uint64_t value = 0;
    for (int shift = 0; shift < 35; shift += 7) {
      if (at_ >= end_) return std::nullopt;
      uint8_t byte = bytes_[at_++];
      value |= uint64_t{byte & 0x7Fu} << shift;
      if ((byte & 0x80) == 0) {
        // Five bytes carry 35 bits, so the last one can push the value past 32.
        if (value > UINT32_MAX) return std::nullopt;
        return static_cast<uint32_t>(value);
      }
    }
    return std::nullopt;
  }
  size_t Left() const { return end_ - at_; }

 private:
  const std::vector<uint8_t>& bytes_;
  size_t end_;
  size_t at_ = 1;  // past the version
};

uint32_t HundredthsOf(const pc::TimeOfDay& time) {
  return static_cast<uint32_t>(((time.hour * 60 + time.minute) * 60 + time.second) * 100 +
                               time.hundredths);
}

pc::TimeOfDay TimeOfDayOf(uint32_t hundredths) {
  return pc::TimeOfDay{static_cast<int>(hundredths / 360000), static_cast<int>(hundredths / 6000 % 60),
                       static_cast<int>(hundredths / 100 % 60), static_cast<int>(hundredths % 100)};
}

// The events after the clock, each as a key script allows it: a wait of at
// most a day, no more keys at one moment than the keyboard holds.
std::optional<std::vector<pc::ScriptEvent>> ReadEvents(Reader& reader) {
  std::optional<uint32_t> count = reader.Varint();
  // Bounding the count by the bytes left keeps the reserve below small, whatever number the link
  // claims.
  if (!count || *count > reader.Left() / kShortestEvent) return std::nullopt;
  std::vector<pc::ScriptEvent> events;
  events.reserve(*count);
  int64_t ms = 0;
  size_t keysAtOnce = 0;
  for (uint32_t i = 0; i < *count; ++i) {
    std::optional<uint32_t> wait = reader.Varint();
    std::optional<uint32_t> code = reader.Varint();
    if (!wait || !code || *wait > cli::kMaxWaitMs || *code > kLargestKeyCode) return std::nullopt;
    ms += *wait;
    if (ms >= cli::kMaxScriptMs) return std::nullopt;
    pc::ScriptEvent event;
    event.at = ms * 1000;
    if (*code == kBreakCode) {
      event.isBreak = true;
    } else {
      keysAtOnce = *wait > 0 ? 1 : keysAtOnce + 1;
      if (keysAtOnce > pc::Keyboard::kCapacity) return std::nullopt;
      // Code 3357 less one is 3356: 3356 >> 8 = 13 is the ascii, the low byte 28 the scan code.
      event.key = pc::KeyEvent{static_cast<uint8_t>((*code - 1) >> 8), static_cast<uint8_t>(*code - 1)};
    }
    events.push_back(event);
  }
  // Bytes after the last counted event mean that count and contents disagree, so the game is
  // refused.
  if (reader.Left() != 0) return std::nullopt;
  return events;
}

}  // namespace

std::optional<std::string> EncodeGame(const GameRecord& game) {
  std::vector<uint8_t> bytes{kLinkVersion};
  // DecodeGame refuses a clock of a whole day or more, so it is wrapped here.
  PutVarint(bytes, HundredthsOf(game.clockStart) % kHundredthsPerDay);
  PutVarint(bytes, game.events.size());
  pc::Micros last = 0;
  size_t keysAtOnce = 0;
  for (const pc::ScriptEvent& event : game.events) {
    pc::Micros wait = event.at - last;
    // Only what a link can give back: whole milliseconds, in order, as a key script has them.
    if (event.at % 1000 != 0 || wait < 0 || wait / 1000 > cli::kMaxWaitMs) return std::nullopt;
    if (!event.isBreak && (keysAtOnce = wait > 0 ? 1 : keysAtOnce + 1) > pc::Keyboard::kCapacity) {
      return std::nullopt;
    }
    PutVarint(bytes, static_cast<uint64_t>(wait / 1000));
    PutVarint(bytes, event.isBreak ? kBreakCode : 1 + event.key.scan + 256u * event.key.ascii);
    last = event.at;
    if (bytes.size() * 4 / 3 > kLongestFragment) return std::nullopt;
  }
  // Taken before its own bytes are appended, as DecodeGame sums only what precedes them.
  uint32_t crc = Crc32(bytes, bytes.size());
  for (int i = 0; i < 4; ++i) bytes.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  std::string fragment = std::string(kPrefix) + Base64Url(bytes);
  if (fragment.size() > kLongestFragment) return std::nullopt;
  return fragment;
}

DecodedLink DecodeGame(std::string_view fragment) {
  if (fragment.size() > kLongestFragment) return {std::nullopt, LinkError::kTooLong};
  if (fragment.substr(0, kPrefix.size()) != kPrefix) return {std::nullopt, LinkError::kNoGame};
  std::optional<std::vector<uint8_t>> bytes = FromBase64Url(fragment.substr(kPrefix.size()));
  if (!bytes || bytes->empty()) return {std::nullopt, LinkError::kNoGame};
  // A length no bytes give: cut short.
  if ((fragment.size() - kPrefix.size()) % 4 == 1) return {std::nullopt, LinkError::kDamaged};
  // A later version may lay out everything after its first byte anew.
  if ((*bytes)[0] != kLinkVersion) return {std::nullopt, LinkError::kOtherVersion};
  // Leaves at least one byte before the check, so the subtraction below cannot wrap and Reader
  // gets an end of 1 or more.
  if (bytes->size() < 1 + kCheckBytes) return {std::nullopt, LinkError::kDamaged};
  size_t end = bytes->size() - kCheckBytes;
  uint32_t check = 0;
  for (size_t i = 0; i < kCheckBytes; ++i) check |= uint32_t{(*bytes)[end + i]} << (8 * i);
  if (check != Crc32(*bytes, end)) return {std::nullopt, LinkError::kDamaged};

  Reader reader(*bytes, end);
  std::optional<uint32_t> clock = reader.Varint();
  // The check has matched by here, so contents that still break a rule count as no game rather
  // than as damage.
  if (!clock || *clock >= kHundredthsPerDay) return {std::nullopt, LinkError::kNoGame};
  std::optional<std::vector<pc::ScriptEvent>> events = ReadEvents(reader);
  if (!events) return {std::nullopt, LinkError::kNoGame};
  return {GameRecord{TimeOfDayOf(*clock), std::move(*events)}, LinkError::kNone};
}

}  // namespace share
