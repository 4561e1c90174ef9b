/*
 * Feeds argument lists to ParseWindowArguments and checks both halves of what comes back, the
 * error text and the parsed options. A list that should be accepted must leave the error empty,
 * while a refused one must produce an error containing a given phrase. The tests share no state,
 * so each can run alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/window/window_arguments.h"

namespace cli {
namespace {

using Args = std::vector<std::string>;

TEST(WindowArguments, NoneMeansTheGameAsEver) {
  ParsedWindowArguments parsed = ParseWindowArguments({});
  EXPECT_TRUE(parsed.error.empty());
  EXPECT_FALSE(parsed.arguments.help || parsed.arguments.version);
  EXPECT_FALSE(parsed.arguments.record || parsed.arguments.replay);
}

TEST(WindowArguments, EachOptionTakesItsFile) {
  // Both spellings, the value as its own argument and the value after an equals sign, must give
  // the same result.
  for (const Args& args : {Args{"--record", "a.keys"}, Args{"--record=a.keys"}}) {
    ParsedWindowArguments parsed = ParseWindowArguments(args);
    EXPECT_TRUE(parsed.error.empty()) << parsed.error;
    EXPECT_EQ(parsed.arguments.record.value_or(""), "a.keys");
  }
  // A file whose name looks like an option is still the file.
  ParsedWindowArguments parsed = ParseWindowArguments({"--replay", "--help"});
  EXPECT_TRUE(parsed.error.empty()) << parsed.error;
  EXPECT_EQ(parsed.arguments.replay.value_or(""), "--help");
  EXPECT_FALSE(parsed.arguments.help);
}

TEST(WindowArguments, HelpAndVersionNeedNothingElse) {
  // Only the flag is checked, so this holds whether or not the unknown option after it also leaves
  // an error.
  EXPECT_TRUE(ParseWindowArguments({"--help", "--bogus"}).arguments.help);
  EXPECT_TRUE(ParseWindowArguments({"-h"}).arguments.help);
  EXPECT_TRUE(ParseWindowArguments({"--version"}).arguments.version);
}

TEST(WindowArguments, BadLinesAreRefusedWithAReason) {
  struct Case {
    Args args;
    std::string message;  // a part of it
  };
  // In the escape case the message must hold the four visible characters \x1b, not the raw byte
  // 0x1B that was passed in.
  const Case cases[] = {
      {{"--bogus"}, "unknown option \"--bogus\""},
      {{"--bogus=1"}, "unknown option \"--bogus\""},
      {{"-r"}, "unknown option \"-r\""},
      {{"--\x1b[2J"}, "unknown option \"--\\x1b[2J\""},
      {{"game.keys"}, "unexpected argument \"game.keys\""},
      {{"--record"}, "--record needs a file name"},
      {{"--replay="}, "--replay needs a file name"},
      {{"--record", ""}, "--record needs a file name"},
      {{"--record", "a", "--record", "b"}, "--record is given twice"},
      {{"--record", "a", "--replay", "b"}, "either --record or --replay, not both"},
  };
  for (const Case& c : cases) {
    ParsedWindowArguments parsed = ParseWindowArguments(c.args);
    EXPECT_NE(parsed.error.find(c.message), std::string::npos) << c.args[0] << ": " << parsed.error;
    // The cast matters where char is signed: a UTF-8 byte such as 0xC3 would be negative and fail,
    // though it is no control character.
    for (char ch : parsed.error) EXPECT_GE(static_cast<uint8_t>(ch), 0x20) << parsed.error;
  }
}

}  // namespace
}  // namespace cli
