// The share link: a whole game in the fragment of the page's address. A game
// is its keys with their program times and the time of day it started, as a
// key script for gerippel-headless holds it, so the link replays it exactly.
//
// The fragment is "g=" and the game in base64url (no padding):
//   version      1 byte, kLinkVersion
//   clock        varint, hundredths of a second since midnight
//   event count  varint
//   each event   varint milliseconds since the one before (the first: since
//                the start), varint key: 0 a break, else 1 + scan + 256 * ascii
//   check        CRC-32 of all the bytes before it, 4 bytes little-endian
// Varints take 7 bits a byte, lowest first. An arrow key a third of a second
// after the last costs 3 bytes, 4 characters. Deflate would not pay: there
// is hardly a repeat in so few bytes for it to find.
//
// A fragment is untrusted input: its length is bounded before it is decoded,
// and every count against the bytes that are left before anything is kept.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/headless/headless_host.h"

namespace share {

inline constexpr uint8_t kLinkVersion = 1;
// The longest fragment a page reads; a longer game has no link.
inline constexpr size_t kLongestFragment = 16384;

struct GameRecord {
  pc::TimeOfDay clockStart;
  std::vector<pc::ScriptEvent> events;  // in order, at whole milliseconds
};

enum class LinkError : uint8_t {
  kNone,
  kNoGame,        // not a game link at all, or one whose contents make no game
  kDamaged,       // its check does not match: cut short or changed
  kOtherVersion,  // made by another version of the page
  kTooLong,
};

// The fragment without its '#'; none when the game is longer than a link holds.
std::optional<std::string> EncodeGame(const GameRecord& game);

struct DecodedLink {
  std::optional<GameRecord> game;
  LinkError error = LinkError::kNone;
};
DecodedLink DecodeGame(std::string_view fragment);

}  // namespace share
