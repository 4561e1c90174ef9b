// The share link: a game goes in and comes out the same, and a link that is
// damaged or made by hand is refused, never half read.
#include "apps/web/share_link.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "apps/headless/key_script.h"
#include "apps/web/turn_pictures.h"
#include "game/main_program.h"
#include "platform/pc_keys.h"
#include "platform/program.h"

namespace share {
namespace {

// The route's keys at a player's pace: the intro ended after a second, the
// title answered once its tune has played, then a key each `msBetweenKeys`.
GameRecord RouteGame(const std::string& route, int msBetweenKeys) {
  std::ifstream file(std::string(GERIPPEL_SOURCE_DIR) + "/tests/data/routes/" + route);
  std::stringstream text;
  text << file.rdbuf();
  cli::ParsedScript parsed = cli::ParseKeyScript(text.str());
  EXPECT_FALSE(parsed.error);
  GameRecord game{{21, 7, 42, 19}, {}};
  for (size_t i = 0; i < parsed.events.size(); ++i) {
    parsed.events[i].at = i == 0 ? 1'000'000 : 5'000'000 + pc::Micros{msBetweenKeys} * 1000 * static_cast<pc::Micros>(i);
    game.events.push_back(parsed.events[i]);
  }
  return game;
}

void ExpectSameGame(const GameRecord& a, const GameRecord& b) {
  EXPECT_EQ(a.clockStart.hour, b.clockStart.hour);
  EXPECT_EQ(a.clockStart.minute, b.clockStart.minute);
  EXPECT_EQ(a.clockStart.second, b.clockStart.second);
  EXPECT_EQ(a.clockStart.hundredths, b.clockStart.hundredths);
  ASSERT_EQ(a.events.size(), b.events.size());
  for (size_t i = 0; i < a.events.size(); ++i) {
    EXPECT_EQ(a.events[i].at, b.events[i].at) << i;
    EXPECT_EQ(a.events[i].isBreak, b.events[i].isBreak) << i;
    EXPECT_EQ(a.events[i].key, b.events[i].key) << i;
  }
}

TEST(ShareLink, GivesBackTheGameItHolds) {
  GameRecord game = RouteGame("won.keys", 350);
  // Keys together, a key with a character and a scan code a US keyboard
  // would not give it, the largest codes, a break at the end.
  game.events.push_back({game.events.back().at + 86'400'000'000, false, pc::KeyEvent{0x81, 26}});
  game.events.push_back({game.events.back().at, false, pc::KeyEvent{255, 255}});
  game.events.push_back({game.events.back().at, false, pc::KeyEvent{0, 0}});
  game.events.push_back({game.events.back().at + 1000, true, {}});
  game.clockStart = {23, 59, 59, 99};
  std::optional<std::string> link = EncodeGame(game);
  ASSERT_TRUE(link);
  DecodedLink decoded = DecodeGame(*link);
  EXPECT_EQ(decoded.error, LinkError::kNone);
  ASSERT_TRUE(decoded.game);
  ExpectSameGame(*decoded.game, game);
}

TEST(ShareLink, IsShortForTheWonRouteAndA200TurnGame) {
  EXPECT_LT(EncodeGame(RouteGame("won.keys", 350))->size(), 600u);
  GameRecord long_game{{12, 0, 0, 0}, {}};
  for (int turn = 0; turn < 200; ++turn) {
    long_game.events.push_back({pc::Micros{400'000} * (turn + 1), false, pc::keys::Left});
  }
  EXPECT_LT(EncodeGame(long_game)->size(), 1000u);
}

TEST(ShareLink, HasNoLinkForWhatNoLinkCanHold) {
  GameRecord fraction{{}, {{1500, false, pc::keys::Enter}}};
  EXPECT_FALSE(EncodeGame(fraction)) << "not a whole millisecond";
  GameRecord backwards{{}, {{2000, false, pc::keys::Enter}, {1000, false, pc::keys::Enter}}};
  EXPECT_FALSE(EncodeGame(backwards));
  GameRecord long_wait{{}, {{(cli::kMaxWaitMs + 1) * 1000, false, pc::keys::Enter}}};
  EXPECT_FALSE(EncodeGame(long_wait)) << "a wait of more than a day";
  GameRecord crowd{{}, {}};
  crowd.events.assign(pc::Keyboard::kCapacity + 1, {1000, false, pc::keys::Enter});
  EXPECT_FALSE(EncodeGame(crowd)) << "more keys at once than the keyboard holds";
  GameRecord endless{{}, {}};
  for (pc::Micros i = 1; i <= 10000; ++i) endless.events.push_back({i * 400'000, false, pc::keys::Up});
  EXPECT_FALSE(EncodeGame(endless)) << "longer than a page reads";
}

// A link of these bytes, with a right check after them or none, made by hand.
std::string Link(std::vector<uint8_t> bytes, bool checked) {
  uint32_t crc = 0xFFFFFFFF;
  for (uint8_t byte : bytes) {
    crc ^= byte;
    for (int bit = 0; bit < 8; ++bit) crc = (crc >> 1) ^ (0xEDB88320 & (0 - (crc & 1)));
  }
  crc = ~crc;
  for (int i = 0; checked && i < 4; ++i) bytes.push_back(static_cast<uint8_t>(crc >> (8 * i)));
  const char* alphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-_";
  std::string text = "g=";
  uint32_t bits = 0;
  int count = 0;
  for (uint8_t byte : bytes) {
    bits = (bits << 8) | byte;
    for (count += 8; count >= 6;) text.push_back(alphabet[(bits >> (count -= 6)) & 63]);
  }
  if (count > 0) text.push_back(alphabet[(bits << (6 - count)) & 63]);
  return text;
}
std::string Signed(std::vector<uint8_t> bytes) { return Link(std::move(bytes), true); }

TEST(ShareLink, RefusesDamagedAndHandMadeLinks) {
  const std::string good = *EncodeGame(RouteGame("won.keys", 350));
  std::string changed = good;
  changed[good.size() / 2] = changed[good.size() / 2] == 'A' ? 'B' : 'A';
  // A game as a link lays it out, with no check after it.
  std::string unchecked = Link({1, 0x80, 0x01, 2, 0x90, 0x03, 0x9D, 0x1A, 0x88, 0x02, 73}, false);
  struct Case {
    const char* name;
    std::string fragment;
    LinkError error;
  };
  const Case cases[] = {
      {"empty", "", LinkError::kNoGame},
      {"no game in it", "g=", LinkError::kNoGame},
      {"another fragment", "top", LinkError::kNoGame},
      {"not base64url", "g=<img src=x onerror=alert(1)>", LinkError::kNoGame},
      {"base64 with padding", good + "==", LinkError::kNoGame},
      {"truncated", good.substr(0, good.size() - 1), LinkError::kDamaged},
      {"truncated to its start", good.substr(0, 5), LinkError::kDamaged},
      {"truncated to a length no bytes give", good.substr(0, 7), LinkError::kDamaged},
      {"one character changed", changed, LinkError::kDamaged},
      {"no check", unchecked, LinkError::kDamaged},
      {"another version", Signed({2, 0, 0}), LinkError::kOtherVersion},
      {"a clock past midnight", Signed({1, 0x80, 0xAC, 0x8F, 0x04, 0}), LinkError::kNoGame},
      {"more events than bytes", Signed({1, 0, 0xFF, 0xFF, 0x03, 0, 1}), LinkError::kNoGame},
      {"an event cut short", Signed({1, 0, 1, 5}), LinkError::kNoGame},
      {"bytes after the events", Signed({1, 0, 1, 5, 1, 7}), LinkError::kNoGame},
      {"a varint too long", Signed({1, 0, 1, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x7F, 1}), LinkError::kNoGame},
      {"a wait longer than a day", Signed({1, 0, 1, 0x81, 0xB8, 0x99, 0x29, 1}), LinkError::kNoGame},
      {"a key code beyond any key", Signed({1, 0, 1, 0, 0x82, 0x80, 0x04}), LinkError::kNoGame},
      {"too long", "g=" + std::string(kLongestFragment, 'A'), LinkError::kTooLong},
  };
  for (const Case& c : cases) {
    DecodedLink decoded = DecodeGame(c.fragment);
    EXPECT_EQ(decoded.error, c.error) << c.name;
    EXPECT_FALSE(decoded.game) << c.name;
  }
  // The hand-made ones are well made but for what the case names.
  EXPECT_EQ(DecodeGame(Signed({1, 0, 1, 5, 1})).error, LinkError::kNone);
}

TEST(TurnPictures, HasTheScreenOfEachWaitAndTheLastUnpackedAsItWas) {
  GameRecord game = RouteGame("won.keys", 350);
  TurnPictures pictures = TurnPictures::Take(game, MainProgram);
  // A wait for each key but the intro's (a look for a key, not a wait), and the last picture.
  EXPECT_EQ(pictures.Count(), game.events.size());

  pc::HeadlessHost::Options options;
  options.script.assign(game.events.begin(), game.events.begin() + 10);
  options.clockStart = game.clockStart;
  pc::HeadlessHost host(std::move(options));
  pc::RunProgram(host, MainProgram);  // out of keys at its 10th wait: picture 9
  std::vector<uint8_t> unpacked(pc::kScreenWidth * pc::kScreenHeight, 0xEE);
  pictures.Unpack(9, unpacked.data());
  EXPECT_EQ(0, std::memcmp(unpacked.data(), host.LastShown().Data(), unpacked.size()));
  EXPECT_LT(pictures.PackedBytes() / pictures.Count(), 16'000u);
}

}  // namespace
}  // namespace share
