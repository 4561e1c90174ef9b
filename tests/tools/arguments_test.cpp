/*
 * Checks how the headless program's command line becomes an Arguments value or an error. Good
 * lines go through Parsed, which expects an empty error and hands the fields on to be compared.
 * Bad lines run as one parameterized table that looks for a part of the message and for control
 * characters in it. ParseClock and ParseShotTimes are also called directly, so their limits are
 * pinned apart from the option handling around them.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "apps/headless/arguments.h"
#include "tests/case_names.h"

namespace cli {
namespace {

using Args = std::vector<std::string>;

// The error check is an EXPECT, so a refused line is reported and the caller's field checks still
// run on whatever was parsed.
Arguments Parsed(const Args& args) {
  ParsedArguments parsed = ParseArguments(args);
  EXPECT_EQ(parsed.error, "");
  return parsed.arguments;
}

TEST(Arguments, EveryOptionTakesItsValue) {
  Arguments a = Parsed({"--keys-file", "-", "--clock", "07:08:09.10", "--shots", "out",
                        "--shot-at", "300,100,100,0", "--sound-log", "tones.txt", "--wav", "x.wav"});
  EXPECT_FALSE(a.help);
  EXPECT_FALSE(a.keys);
  EXPECT_EQ(a.keysFile, "-");
  // Stops the test here if there is no clock, since the lines below dereference it.
  ASSERT_TRUE(a.clock);
  EXPECT_EQ(a.clock->hour, 7);
  EXPECT_EQ(a.clock->minute, 8);
  EXPECT_EQ(a.clock->second, 9);
  EXPECT_EQ(a.clock->hundredths, 10);
  EXPECT_EQ(a.shotsDir, "out");
  EXPECT_EQ(a.shotAtMs, (std::vector<int64_t>{0, 100, 300}));  // sorted, each once
  EXPECT_EQ(a.soundLog, "tones.txt");
  EXPECT_EQ(a.wav, "x.wav");
  EXPECT_FALSE(a.maxTimeMs);
  // The largest limit accepted, twelve nines; one millisecond more is refused in the BadArguments
  // table.
  EXPECT_EQ(Parsed({"--keys", "a", "--max-time", "999999999999"}).maxTimeMs, 999'999'999'999);
  // A limit of 0 is a value of its own, distinct from the unset limit checked above.
  EXPECT_EQ(Parsed({"--keys", "a", "--max-time=0"}).maxTimeMs, 0);
}

// Only the first equals sign splits an option from its value, so --wav=a=b.wav names the file
// a=b.wav. An option that needs a value takes the next argument even if it starts with a dash, so
// -h after --keys is a script and no call for help.
TEST(Arguments, ValuesAfterEqualsSignsAndScriptsThatLookLikeOptions) {
  Arguments a = Parsed({"--keys=--wav", "--clock=23:59:59", "--wav=a=b.wav"});
  EXPECT_EQ(a.keys, "--wav");
  EXPECT_EQ(a.wav, "a=b.wav");
  EXPECT_FALSE(a.shotsDir);
  EXPECT_FALSE(a.soundLog);
  EXPECT_EQ(Parsed({"--keys", "-h"}).keys, "-h");
  EXPECT_EQ(Parsed({"--keys", ""}).keys, "");  // an empty script is a script
}

// The first two lines have no keys, which without help would be an error.
TEST(Arguments, HelpNeedsNothingElse) {
  for (const Args& args : {Args{"--help"}, Args{"-h"}, Args{"--keys", "x", "--help"}}) {
    ParsedArguments parsed = ParseArguments(args);
    EXPECT_EQ(parsed.error, "");
    EXPECT_TRUE(parsed.arguments.help);
  }
}

struct BadLine {
  Args args;
  std::string message;  // a part of it
};

// GoogleTest finds this by the argument's type and shows the arguments in its messages.
void PrintTo(const BadLine& c, std::ostream* out) { *out << ::testing::PrintToString(c.args); }

class BadArguments : public ::testing::TestWithParam<BadLine> {};

TEST_P(BadArguments, AreRefusedWithAReason) {
  ParsedArguments parsed = ParseArguments(GetParam().args);
  EXPECT_NE(parsed.error.find(GetParam().message), std::string::npos) << parsed.error;
  // One line, and nothing the user typed reaches the terminal as a control.
  for (char c : parsed.error) EXPECT_GE(static_cast<uint8_t>(c), 0x20) << parsed.error;
}

// Most lines begin with a valid --keys, so that the missing script is not the fault reported. The
// clock with a NUL inside gives its length, 9, because a string built from the bare literal would
// end after 12:00.
INSTANTIATE_TEST_SUITE_P(
    Lines, BadArguments,
    ::testing::Values(
        BadLine{{}, "no keys"}, BadLine{{"--wav", "x.wav"}, "no keys"},
        BadLine{{"--keys", "a", "--keys-file", "f"}, "not both"},
        BadLine{{"--keys", "a", "--bogus"}, "unknown option \"--bogus\""},
        BadLine{{"--keys", "a", "--bogus=1"}, "unknown option \"--bogus\""},
        BadLine{{"--keys", "a", "-x"}, "unknown option \"-x\""},
        BadLine{{"--keys", "a", "--\x1b[2J"}, "unknown option \"--\\x1b[2J\""},
        BadLine{{"--keys", "a", "st\tray"}, "unexpected argument \"st\\tray\""},
        BadLine{{"--keys", "a", "--clock", "12:00\n:00"}, "bad --clock \"12:00\\n:00\""},
        BadLine{{"--keys", "a", "--clock", std::string("12:00\0:00", 9)},
                "bad --clock \"12:00\\0:00\": expected"},
        BadLine{{"--keys", "a", "--shot-at", "1,\xC3"}, "bad --shot-at \"1,\\xc3\""},
        BadLine{{"--keys", "a", "stray"}, "unexpected argument \"stray\""},
        BadLine{{"--keys"}, "--keys needs a value"},
        BadLine{{"--keys", "a", "--wav"}, "--wav needs a value"},
        BadLine{{"--keys", "a", "--wav", ""}, "--wav needs a file name"},
        BadLine{{"--keys-file="}, "--keys-file needs a file name"},
        BadLine{{"--keys", "a", "--keys", "b"}, "--keys is given twice"},
        BadLine{{"--keys", "a", "--clock", "1:00:00", "--clock", "2:00:00"}, "twice"},
        BadLine{{"--keys", "a", "--clock", "25:00:00"}, "bad --clock \"25:00:00\""},
        BadLine{{"--keys", "a", "--shot-at", "1,x"}, "bad --shot-at \"1,x\""},
        BadLine{{"--keys", "a", "--shot-at", "100"}, "--shot-at needs --shots"},
        BadLine{{"--keys", "a", "--sound-log", "-", "--wav", "-"}, "standard output"},
        BadLine{{"--keys", "a", "--max-time", "1000000000000"},
                "bad --max-time \"1000000000000\": expected whole milliseconds below"},
        BadLine{{"--keys", "a", "--max-time", "8h"}, "bad --max-time \"8h\""},
        BadLine{{"--keys", "a", "--max-time", "-1"}, "bad --max-time \"-1\""},
        BadLine{{"--keys", "a", "--max-time="}, "bad --max-time \"\""},
        BadLine{{"--keys", "a", "--max-time", "5", "--max-time", "6"}, "--max-time is given twice"}));

class GoodClock : public ::testing::TestWithParam<std::pair<std::string, pc::TimeOfDay>> {};

TEST_P(GoodClock, GivesThatTimeOfDay) {
  std::optional<pc::TimeOfDay> time = ParseClock(GetParam().first);
  ASSERT_TRUE(time) << GetParam().first;
  const pc::TimeOfDay& want = GetParam().second;
  EXPECT_EQ(time->hour, want.hour);
  EXPECT_EQ(time->minute, want.minute);
  EXPECT_EQ(time->second, want.second);
  EXPECT_EQ(time->hundredths, want.hundredths);
}

// The fraction is read as a decimal: .5 is 50 hundredths and .05 is 5. The hour may have a single
// digit.
INSTANTIATE_TEST_SUITE_P(
    Clocks, GoodClock,
    ::testing::Values(std::pair{"00:00:00.00", pc::TimeOfDay{0, 0, 0, 0}},
                      std::pair{"23:59:59.99", pc::TimeOfDay{23, 59, 59, 99}},
                      std::pair{"9:05:07", pc::TimeOfDay{9, 5, 7, 0}},
                      std::pair{"12:30:00.5", pc::TimeOfDay{12, 30, 0, 50}},
                      std::pair{"12:30:00.05", pc::TimeOfDay{12, 30, 0, 5}}),
    [](const auto& info) { return "At" + testnames::Identifier(info.param.first); });

// Unlike the hour, minutes and seconds need two digits, and a fraction has one or two. Spaces at
// either end are refused, not trimmed.
TEST(ParseClock, RefusesMalformedAndOutOfRangeTimes) {
  for (const char* text : {"", "12", "12:00", "12:00:00:00", "24:00:00", "12:60:00", "12:00:60",
                           "12:0:00", "12:00:0", "123:00:00", "12:00:00.", "12:00:00.100",
                           "12:00:00.x", "-1:00:00", "12:00:00,50", " 12:00:00", "12:00:00 "}) {
    EXPECT_FALSE(ParseClock(text)) << '"' << text << '"';
  }
}

// One empty or malformed entry refuses the whole list, as in 1,,2.
TEST(ParseShotTimes, RefusesAnythingButWholeMilliseconds) {
  EXPECT_EQ(ParseShotTimes("2500"), (std::vector<int64_t>{2500}));
  for (const char* text : {"", ",", "1,", ",1", "1,,2", "-1", "1.5", "1e3", " 1", "1000000000000"}) {
    EXPECT_FALSE(ParseShotTimes(text)) << '"' << text << '"';
  }
}

}  // namespace
}  // namespace cli
