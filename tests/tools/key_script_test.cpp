#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "apps/headless/key_script.h"
#include "platform/pc_keys.h"
#include "tests/case_names.h"

namespace cli {
namespace {

using pc::KeyEvent;
namespace keys = pc::keys;

// Parses a text that must hold exactly one ordinary key. If the count is wrong it returns an empty
// KeyEvent, so the index below stays in range and the caller's comparisons still run.
KeyEvent OnlyKey(const std::string& text) {
  ParsedScript parsed = ParseKeyScript(text);
  // The message is streamed only when the expectation fails, which is just when error holds a
  // value, so the dereference never meets an empty optional.
  EXPECT_FALSE(parsed.error) << text << ": " << parsed.error->message;
  EXPECT_EQ(parsed.events.size(), 1u) << text;
  if (parsed.events.size() != 1) return {};
  EXPECT_FALSE(parsed.events[0].isBreak);
  return parsed.events[0].key;
}

struct KeyCase {
  std::string token;
  KeyEvent key;
};

void PrintTo(const KeyCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.token); }
std::string TokenName(const ::testing::TestParamInfo<KeyCase>& info) {
  return testnames::Identifier(info.param.token);
}

class ScriptKey : public ::testing::TestWithParam<KeyCase> {};

// Each half of the key is compared on its own, so a failure shows whether the character or the
// scan code is wrong.
TEST_P(ScriptKey, IsTheKeyOfThatNameOrCharacter) {
  KeyEvent key = OnlyKey(GetParam().token);
  EXPECT_EQ(key.ascii, GetParam().key.ascii) << GetParam().token;
  EXPECT_EQ(key.scan, GetParam().key.scan) << GetParam().token;
}

std::vector<KeyCase> NamedKeyCases() {
  std::vector<KeyCase> cases = {
      {"up", keys::Up},       {"down", keys::Down},       {"left", keys::Left},
      {"right", keys::Right}, {"enter", keys::Enter},     {"esc", keys::Esc},
      {"space", keys::Space}, {"backspace", keys::Backspace}, {"tab", keys::Tab},
      {"home", keys::Home},   {"end", keys::End},         {"pgup", keys::PgUp},
      {"pgdn", keys::PgDn},   {"ins", keys::Ins},         {"del", keys::Del},
      // Names in any letter case.
      {"ENTER", keys::Enter}, {"Left", keys::Left},       {"F10", keys::F(10)},
      {"Ctrl-Q", keys::Ctrl('q')},
  };
  // Covers f1 to f12. The error table below has f0 and f13, the first names outside this range on
  // either side.
  for (int n = 1; n <= 12; ++n) {
    std::string name = "f";
    name += std::to_string(n);
    cases.push_back({name, keys::F(n)});
  }
  for (char c = 'a'; c <= 'z'; ++c) {
    std::string name = "ctrl-";
    name += c;
    cases.push_back({name, keys::Ctrl(c)});
  }
  // The keys with modifiers that have codes of their own, from the table the
  // window's and the page's tests share.
  std::ifstream table(std::string(GERIPPEL_SOURCE_DIR) + "/tests/data/modifier_keys.tsv");
  // Each row is a name and two decimal numbers parted by white space. The loop ends at the end of
  // the table or at the first row that does not read that way.
  std::string name;
  // The numbers are read as int because >> into a uint8_t takes one character: 115 would arrive as
  // the character '1'. They are narrowed only once read.
  int ascii = 0, scan = 0;
  while (table >> name >> ascii >> scan) {
    cases.push_back({name, {static_cast<uint8_t>(ascii), static_cast<uint8_t>(scan)}});
  }
  // A key without a character has ascii 0 and is told apart by its scan code alone. The mixed case
  // shows that the modifier and the key name both ignore case.
  cases.push_back({"CTRL-Left", {0, 115}});
  return cases;
}

// A modifier in front of a valid key is not enough: a pair without a code must be an error and
// must not fall back to the plain key. "alt-" also covers a modifier with nothing after it.
TEST(KeyScript, CombinationsWithoutACodeOfTheirOwnAreNoNames) {
  for (const char* token : {"alt-1", "shift-a", "ctrl-1", "alt-enter", "alt-", "meta-left"}) {
    EXPECT_TRUE(ParseKeyScript(token).error) << token;
  }
}

INSTANTIATE_TEST_SUITE_P(Names, ScriptKey, ::testing::ValuesIn(NamedKeyCases()), TokenName);

// A character types its code page 437 byte, with the scan code of its key on
// a US keyboard (0 for characters that keyboard has no key for).
INSTANTIATE_TEST_SUITE_P(
    Characters, ScriptKey,
    ::testing::Values(KeyCase{"a", {'a', 30}}, KeyCase{"A", {'A', 30}}, KeyCase{"z", {'z', 44}},
                      KeyCase{"1", {'1', 2}}, KeyCase{"0", {'0', 11}}, KeyCase{"?", {'?', 53}},
                      KeyCase{"\\", {'\\', 43}}, KeyCase{"~", {'~', 41}}, KeyCase{"+", {'+', 13}},
                      KeyCase{"-", {'-', 12}}, KeyCase{"\"", {'"', 40}},
                      KeyCase{"\xC3\xBC", {0x81, 0}},       // ü
                      KeyCase{"\xC3\x9F", {0xE1, 0}},       // ß
                      KeyCase{"\xC3\x84", {0x8E, 0}},       // Ä
                      KeyCase{"\xE2\x96\x91", {0xB0, 0}},   // ░, three bytes
                      KeyCase{"\xC2\xA0", {0xFF, 0}}),      // no-break space is a character
    TokenName);

// Waits are in milliseconds and event times in microseconds, and waits add up. Here a and b come
// at 0, +100 moves c to 100'000, +0 leaves d there, and +5 +20 moves e to 125'000. Line breaks and
// tabs only part tokens, so the last two events share that time.
TEST(KeyScript, KeysArriveOnTheScriptClock) {
  ParsedScript parsed = ParseKeyScript("a b +100 c +0 d +5 +20 e\r\n\tctrl-break f");
  ASSERT_FALSE(parsed.error);
  std::vector<pc::Micros> times;
  std::string typed;
  for (const pc::ScriptEvent& event : parsed.events) {
    times.push_back(event.at);
    // A break has no character to show, so '!' marks its place among the typed letters and the
    // string checks its order too.
    typed += event.isBreak ? '!' : static_cast<char>(event.key.ascii);
  }
  EXPECT_EQ(typed, "abcde!f");
  EXPECT_EQ(times,
            (std::vector<pc::Micros>{0, 0, 100'000, 100'000, 125'000, 125'000, 125'000}));
}

TEST(KeyScript, EmptyOrBlankScriptHasNoKeys) {
  // A wait with no key after it is valid: it moves the clock but makes no event.
  for (const char* text : {"", "   ", "\n\n", "+500"}) {
    ParsedScript parsed = ParseKeyScript(text);
    EXPECT_FALSE(parsed.error) << text;
    EXPECT_TRUE(parsed.events.empty()) << text;
  }
}

// Line and column both count from 1. The message is matched as a substring, so a case can give
// just the part that matters to it.
struct ErrorCase {
  std::string text;
  int64_t line;
  int64_t column;
  std::string message;  // a part of it
};

void PrintTo(const ErrorCase& c, std::ostream* out) { *out << ::testing::PrintToString(c.text); }

class ScriptError : public ::testing::TestWithParam<ErrorCase> {};

// A bad name or time is reported where its token starts, a control byte where it stands itself:
// "entr" gives column 1, but "enter\x7f" gives column 6. The ASSERT must come first, since the
// lines after it dereference error.
TEST_P(ScriptError, NamesWhereAndWhat) {
  const ErrorCase& c = GetParam();
  ParsedScript parsed = ParseKeyScript(c.text);
  ASSERT_TRUE(parsed.error) << c.text;
  EXPECT_EQ(parsed.error->line, c.line);
  EXPECT_EQ(parsed.error->column, c.column);
  EXPECT_NE(parsed.error->message.find(c.message), std::string::npos) << parsed.error->message;
}

INSTANTIATE_TEST_SUITE_P(
    Errors, ScriptError,
    ::testing::Values(
        ErrorCase{"entr", 1, 1, "unknown key name \"entr\""},
        ErrorCase{"enter\n  bogus up", 2, 3, "unknown key name \"bogus\""},
        // Columns count characters, not bytes.
        ErrorCase{"\xC3\xBC \xC3\x9F f13", 1, 5, "unknown key name \"f13\""},
        ErrorCase{"f0", 1, 1, "unknown key name"}, ErrorCase{"ctrl-", 1, 1, "unknown key name"},
        ErrorCase{"ctrl-1", 1, 1, "unknown key name"},
        ErrorCase{"ctrl-ab", 1, 1, "unknown key name"},
        ErrorCase{"\xE2\x82\xAC", 1, 1, "no code page 437 byte"},  // €
        ErrorCase{"+x", 1, 1, "bad time \"+x\""}, ErrorCase{"a +-5", 1, 3, "bad time"},
        ErrorCase{"+1.5", 1, 1, "bad time"}, ErrorCase{"+10ms", 1, 1, "bad time"},
        // Waits of more than a day.
        ErrorCase{"+86400001", 1, 1, "the wait \"+86400001\" is longer than a day"},
        ErrorCase{"+1000000000000000000000", 1, 1, "longer than a day"},
        // Malformed UTF-8, quoted with its bytes escaped.
        ErrorCase{"\xFF", 1, 1, "malformed UTF-8 in \"\\xff\""},
        ErrorCase{"\xC3", 1, 1, "malformed UTF-8 in \"\\xc3\""},             // cut short
        ErrorCase{"a \xF0\x9F\x98", 1, 3, "malformed UTF-8"},                  // cut short
        ErrorCase{"\xE0\x80\xA0", 1, 1, "malformed UTF-8 in \"\\xe0\\x80\\xa0\""},  // overlong space
        ErrorCase{"\xC0\xAF", 1, 1, "malformed UTF-8"},                         // overlong /
        ErrorCase{"\xED\xA0\x80", 1, 1, "malformed UTF-8"},                     // a surrogate
        ErrorCase{"\xF4\x90\x80\x80", 1, 1, "malformed UTF-8"},                 // beyond U+10FFFF
        ErrorCase{"up \x80", 1, 4, "malformed UTF-8"},                          // a stray continuation
        ErrorCase{"ent\xC3\xA9r", 1, 1, "unknown key name \"ent\xC3\xA9r\""},    // well-formed é
        // Control bytes, where they stand.
        ErrorCase{std::string("up\nx\0", 5), 2, 2, "control character \"\\0\""},
        ErrorCase{"\x1b", 1, 1, "control character \"\\x1b\""},
        ErrorCase{"enter\x7f", 1, 6, "control character \"\\x7f\""},
        // A token longer than any name fails as soon as it is too long.
        ErrorCase{std::string("up ").append(33, 'x'), 1, 4, "longer than any key name (32 bytes)"},
        ErrorCase{std::string("+").append(40, '0'), 1, 1, "longer than any key name"},
        // The clock line: first, and with a time of day.
        ErrorCase{"enter clock 12:00:00", 1, 7, "clock comes first"},
        ErrorCase{"clock 12:00:00 clock 13:00:00", 1, 16, "clock comes first"},
        ErrorCase{"+0 clock 12:00:00", 1, 4, "clock comes first"},
        ErrorCase{"  clock", 1, 3, "clock needs a time of day"},
        ErrorCase{"clock enter", 1, 7, "bad clock \"enter\": expected HH:MM:SS"},
        ErrorCase{"clock 24:00:00", 1, 7, "bad clock"},
        ErrorCase{"clock 12:00:00.123", 1, 7, "bad clock"}));

// Fills the script with waits of a day, the longest allowed, until one more would reach or pass
// kMaxScriptMs. The next such wait is fine by itself, so only the total can make it fail.
TEST(KeyScript, TheClockStopsShortOfItsLimit) {
  std::string text;
  // With a limit of two and a half days, say, the loop would add two waits and stop, because a
  // third would bring the clock to three.
  for (int64_t ms = 0; ms + kMaxWaitMs < kMaxScriptMs; ms += kMaxWaitMs) text += "+86400000 ";
  // The text is one line of ASCII, so bytes and columns agree: 'a' stands at size + 1, the space
  // at size + 2 and the failing '+' at size + 3.
  const size_t column = text.size() + 3;
  ParsedScript parsed = ParseKeyScript(text + "a +86400000");
  ASSERT_TRUE(parsed.error);
  EXPECT_EQ(parsed.error->column, static_cast<int64_t>(column));
  EXPECT_NE(parsed.error->message.find("clock passes"), std::string::npos);
}

TEST(KeyScript, TheClockReachesTheLimitItIsGivenAndNoFurther) {
  KeyScriptParser parser(1000, "the limit of this test");
  EXPECT_TRUE(parser.Feed("a +400 b +600 c d "));
  EXPECT_FALSE(parser.Feed("+1 e"));
  ASSERT_TRUE(parser.Error());
  EXPECT_EQ(parser.Error()->column, 19);
  EXPECT_EQ(parser.Error()->message, "the script's clock passes 1000 ms, the limit of this test");
  EXPECT_EQ(parser.Events().size(), 4u);
  EXPECT_EQ(parser.Events().back().at, 1'000'000);
}

// Editors that write UTF-8 may start a file with a byte-order mark; it is
// no key, takes no column, and anywhere else it is an error like any
// character without a code page 437 byte.
TEST(KeyScript, AByteOrderMarkAtTheStartIsSkipped) {
  for (const char* text : {"\xEF\xBB\xBF" "enter", "\xEF\xBB\xBF \n enter"}) {
    EXPECT_EQ(OnlyKey(text), keys::Enter) << text;
  }
  EXPECT_FALSE(ParseKeyScript("\xEF\xBB\xBF").error);
  ParsedScript twice = ParseKeyScript("\xEF\xBB\xBF\xEF\xBB\xBF");
  ASSERT_TRUE(twice.error);
  EXPECT_EQ(twice.error->column, 1);
  EXPECT_EQ(twice.error->message, "the character \"\\u{feff}\" has no code page 437 byte");
  ParsedScript bogus = ParseKeyScript("\xEF\xBB\xBF" "bogus");
  ASSERT_TRUE(bogus.error);
  EXPECT_EQ(bogus.error->column, 1);
  EXPECT_EQ(bogus.error->message, "unknown key name \"bogus\"");
  // The start of a mark and no more is the script's own, and no UTF-8.
  for (const char* text : {"\xEF\xBB", "\xEF\xBB" "a", "\xEF"}) {
    ParsedScript parsed = ParseKeyScript(text);
    ASSERT_TRUE(parsed.error) << text;
    EXPECT_NE(parsed.error->message.find("malformed UTF-8 in \"\\xef"), std::string::npos)
        << parsed.error->message;
  }
  ParsedScript glued = ParseKeyScript("up \xEF\xBB\xBF" "enter");
  ASSERT_TRUE(glued.error);
  EXPECT_EQ(glued.error->message, "unknown key name \"\\u{feff}enter\"");
}

TEST(KeyScript, KeysAtOneMomentFitTheKeyboardQueue) {
  // The queue holds 4096 keys; a 4097th at the same moment could never
  // arrive. +0 lets no time pass, +1 does.
  std::string full;
  // The +0 in the middle must not restart the count of keys at the current moment. It adds three
  // bytes, so full is 4096 * 2 + 3 = 8195 bytes long.
  for (size_t i = 0; i < pc::Keyboard::kCapacity; ++i) full += i == 100 ? "+0 x " : "x ";
  EXPECT_FALSE(ParseKeyScript(full + "+1 " + full).error);
  // Three bytes of "+5 " and the 8195 of full come before the y, which puts it at column 8199, or
  // full.size() + 4. The leading wait makes the message name a moment other than 0.
  ParsedScript parsed = ParseKeyScript("+5 " + full + "y");
  ASSERT_TRUE(parsed.error);
  EXPECT_EQ(parsed.error->column, static_cast<int64_t>(full.size() + 4));
  EXPECT_NE(parsed.error->message.find("more than 4096 keys at 5 ms"), std::string::npos);
}

TEST(KeyScriptParser, FailsAtOnceOnWhatNoTokenCanHold) {
  // No end of the token is needed: an endless one fails early.
  for (const std::string& piece : {std::string(kLongestToken + 1, 'x'), std::string("\0", 1)}) {
    KeyScriptParser parser;
    // Finish is left out on purpose: Feed itself must return false and set the error.
    EXPECT_FALSE(parser.Feed(piece));
    ASSERT_TRUE(parser.Error());
  }
}

TEST(KeyScript, LongTokenIsShortenedInTheMessage) {
  ParsedScript parsed = ParseKeyScript(std::string(1000, 'x'));
  ASSERT_TRUE(parsed.error);
  // The bound is far below the 1000 characters of the token, so a message that quoted all of it
  // would fail here.
  EXPECT_LT(parsed.error->message.size(), 80u);
}

// A script handed over in pieces parses as it does whole, however the pieces
// cut its tokens, its characters and its line breaks.
TEST(KeyScriptParser, PiecesParseAsTheWhole) {
  const std::string scripts[] = {
      "enter +250 up \xC3\xBC\r\nctrl-break\t\xC3\x9F +1000 f12 ",
      "a b\n c\n\n  \xC3\xA4 nonsense x",
      "\xEF\xBB\xBF" "enter +5 \xEF\xBB\xBF" "a",  // a mark at the start, and one where none belongs
  };
  for (const std::string& text : scripts) {
    ParsedScript whole = ParseKeyScript(text);
    for (size_t size : {1, 2, 3, 7}) {
      KeyScriptParser parser;
      for (size_t at = 0; at < text.size(); at += size) parser.Feed(text.substr(at, size));
      parser.Finish();
      ASSERT_EQ(parser.Events().size(), whole.events.size()) << size;
      for (size_t i = 0; i < whole.events.size(); ++i) {
        EXPECT_EQ(parser.Events()[i].at, whole.events[i].at);
        EXPECT_EQ(parser.Events()[i].isBreak, whole.events[i].isBreak);
        EXPECT_EQ(parser.Events()[i].key, whole.events[i].key);
      }
      ASSERT_EQ(parser.Error().has_value(), whole.error.has_value());
      if (whole.error) {
        EXPECT_EQ(parser.Error()->line, whole.error->line);
        EXPECT_EQ(parser.Error()->column, whole.error->column);
      }
    }
  }
  EXPECT_EQ(ParseKeyScript(scripts[1]).error->line, 4);
  EXPECT_EQ(ParseKeyScript(scripts[1]).error->column, 5);
}

TEST(KeyScript, AClockLineGivesTheTimeOfDayAndNoKey) {
  ParsedScript parsed = ParseKeyScript("\xEF\xBB\xBF\nCLOCK 07:08:09.5\n+10 enter");
  ASSERT_FALSE(parsed.error) << parsed.error->message;
  ASSERT_TRUE(parsed.clock);
  EXPECT_EQ(parsed.clock->hour, 7);
  EXPECT_EQ(parsed.clock->minute, 8);
  EXPECT_EQ(parsed.clock->second, 9);
  EXPECT_EQ(parsed.clock->hundredths, 50);
  ASSERT_EQ(parsed.events.size(), 1u);
  EXPECT_EQ(parsed.events[0].at, 10'000);
  EXPECT_FALSE(ParseKeyScript("enter").clock);
}

TEST(FormatKeyScript, AGameParsesBackToItself) {
  pc::KeyScript game;
  game.clock = pc::TimeOfDay{23, 59, 58, 7};
  pc::Micros at = 0;
  // Every code the key table gives, and a break to end it.
  for (const keys::PcKey& key : keys::All()) {
    for (KeyEvent code : key.codes) {
      if (code == KeyEvent{}) continue;
      game.events.push_back({at += 17'000, false, code});
    }
  }
  game.events.push_back({at, false, KeyEvent{0xE1, 0}});  // ß, from a layout that has it
  game.events.push_back({at + 3'000, true, {}});
  std::string text = FormatKeyScript(game);
  ASSERT_FALSE(text.empty());
  EXPECT_EQ(text.substr(0, text.find('\n')), "clock 23:59:58.07");
  ParsedScript parsed = ParseKeyScript(text);
  ASSERT_FALSE(parsed.error) << parsed.error->message;
  ASSERT_EQ(parsed.events.size(), game.events.size());
  for (size_t i = 0; i < game.events.size(); ++i) {
    const pc::ScriptEvent& want = game.events[i];
    const pc::ScriptEvent& got = parsed.events[i];
    SCOPED_TRACE(i);
    EXPECT_EQ(got.at, want.at);
    EXPECT_EQ(got.isBreak, want.isBreak);
    // A character's scan code is the layout's, which the game never reads.
    EXPECT_EQ(got.key.ascii, want.key.ascii);
    if (want.key.ascii == 0) {
      EXPECT_EQ(got.key.scan, want.key.scan);
    }
  }
  ASSERT_TRUE(parsed.clock);
  EXPECT_EQ(parsed.clock->hundredths, 7);
}

}  // namespace
}  // namespace cli
