/*
 * Tests how ScriptReader turns a key script into timed events, whether the script comes inline,
 * from a file, from a pipe or from standard input. Most tests go through LoadKeyScript, which
 * opens the reader and takes events until none is left. They compare the events and the exact
 * error text, with its source, line and column. Tests that care when an error becomes known use
 * the reader directly.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "apps/headless/script_input.h"
#include "tests/tools/scratch_dir.h"

namespace cli {
namespace {

Arguments FromFile(const std::string& path) {
  Arguments arguments;
  arguments.keysFile = path;
  return arguments;
}

struct LoadedScript {
  std::vector<pc::ScriptEvent> events;
  std::string error;
};

// Every event the reader gives, and its error.
LoadedScript LoadKeyScript(const Arguments& arguments) {
  LoadedScript loaded;
  ScriptReader reader;
  if (reader.Open(arguments)) {
    while (std::optional<pc::ScriptEvent> event = reader.Next()) loaded.events.push_back(*event);
  }
  // Next() gives nothing both at the script's end and at an error, so only the text taken after
  // the loop tells the two apart. It is empty when all went well.
  loaded.error = reader.Error();
  return loaded;
}

TEST(ScriptInput, ErrorsNameTheirSourceLineAndColumn) {
  Arguments inline_;
  inline_.keys = "up bogus";
  // Columns count from 1: "up " fills three, so the bad name starts at 4.
  EXPECT_EQ(LoadKeyScript(inline_).error, "--keys, line 1, column 4: unknown key name \"bogus\"");

  clitest::ScratchDir dir;
  clitest::WriteFile(dir / "keys.txt", "enter\nup up\n left +x\n");
  EXPECT_EQ(LoadKeyScript(FromFile(dir / "keys.txt")).error,
            dir / "keys.txt" + ", line 3, column 7: bad time \"+x\": expected +N, N whole "
                               "milliseconds");
}

TEST(ScriptInput, UnreadableFileIsAnError) {
  clitest::ScratchDir dir;
  EXPECT_EQ(LoadKeyScript(FromFile(dir / "none.txt")).error,
            "cannot read " + dir / "none.txt" + ": No such file or directory");
  // On Linux a folder can be opened for reading and fails only when it is read, so this error
  // differs in kind from the missing file's.
  EXPECT_EQ(LoadKeyScript(FromFile(dir.Path().string())).error,
            "cannot read " + dir.Path().string() + ": Is a directory");
}

TEST(ScriptInput, LongFileIsReadWhole) {
  // Far more than one piece of reading, so tokens straddle the pieces' ends.
  std::string text;
  constexpr int kKeys = 100'000;
  // Every ten steps give five umlauts, four "left" and one wait of 7 ms. An umlaut is two bytes in
  // the file, so it too can be cut by the end of a piece.
  for (int i = 0; i < kKeys; ++i) text += i % 10 == 9 ? "+7\n" : (i % 2 ? "left " : "\xC3\xBC ");
  text += "enter";
  clitest::ScratchDir dir;
  clitest::WriteFile(dir / "long.txt", text);
  LoadedScript loaded = LoadKeyScript(FromFile(dir / "long.txt"));
  ASSERT_EQ(loaded.error, "");
  // 90,000 keys and the final enter; a wait is no event of its own.
  ASSERT_EQ(loaded.events.size(), kKeys - kKeys / 10 + 1u);
  int umlauts = 0;
  // The script's UTF-8 ü arrives as 0x81, its code in code page 437.
  for (const pc::ScriptEvent& event : loaded.events) umlauts += event.key.ascii == 0x81;
  EXPECT_EQ(umlauts, kKeys / 2);
  EXPECT_EQ(loaded.events.back().key.ascii, 13);
  // Times are in microseconds: 10,000 waits of 7,000 make 70,000,000.
  EXPECT_EQ(loaded.events.back().at, kKeys / 10 * 7'000);
}

// A file is read through before the run, so an error anywhere in it costs
// no run. A pipe can only be read as it comes: near its start, an error is
// known when the script is opened; far into it, only when the keys before
// it have been taken.
TEST(ScriptInput, ErrorFarIntoAFileIsKnownAtOnceAndFarIntoAPipeInTurn) {
  std::string text;
  constexpr int kKeys = 50'000;
  for (int i = 0; i < kKeys; ++i) text += "up +1\n";
  text += "bogus\n";
  clitest::ScratchDir dir;
  clitest::WriteFile(dir / "late.txt", text);
  clitest::WriteFile(dir / "early.txt", "up bogus " + text);
  const std::string lateError = ", line 50001, column 1: unknown key name \"bogus\"";

  ScriptReader file;
  EXPECT_FALSE(file.Open(FromFile(dir / "late.txt")));
  EXPECT_EQ(file.Error(), dir / "late.txt" + lateError);

  for (const char* name : {"early.txt", "late.txt"}) {
    std::FILE* pipe = popen(("cat '" + dir / name + "'").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    // The path leads to the pipe's own descriptor, so the pipe must stay open for as long as the
    // reader uses it; pclose comes last.
    const std::string path = "/dev/fd/" + std::to_string(fileno(pipe));
    ScriptReader reader;
    if (name == std::string("early.txt")) {
      EXPECT_FALSE(reader.Open(FromFile(path)));
      EXPECT_EQ(reader.Error(), path + ", line 1, column 4: unknown key name \"bogus\"");
    } else {
      ASSERT_TRUE(reader.Open(FromFile(path)));
      int keys = 0;
      while (reader.Next()) ++keys;
      // The keys before the error are all handed out, and only then does Error() name it.
      EXPECT_EQ(keys, kKeys);
      EXPECT_EQ(reader.Error(), path + lateError);
    }
    pclose(pipe);
  }
}

// A file read from standard input is checked from where it stands on.
TEST(ScriptInput, StandardInputFromAFileIsCheckedFromItsPosition) {
  clitest::ScratchDir dir;
  clitest::WriteFile(dir / "keys.txt", "bogus up enter");
  // This changes stdin for the whole process, so the test ends by pointing it at /dev/null, away
  // from the temporary file.
  std::FILE* saved = std::freopen((dir / "keys.txt").c_str(), "rb", stdin);
  ASSERT_NE(saved, nullptr);
  // Six bytes skip "bogus ". A check that went back to the file's start would fail on that word.
  ASSERT_EQ(std::fseek(stdin, 6, SEEK_SET), 0);
  LoadedScript loaded = LoadKeyScript(FromFile("-"));
  EXPECT_EQ(loaded.error, "");
  EXPECT_EQ(loaded.events.size(), 2u);
  EXPECT_NE(std::freopen("/dev/null", "rb", stdin), nullptr);
}

TEST(ScriptInput, TheClockMayReachTheRunsLimitOrWhatAWavHolds) {
  struct Case {
    std::string keys;
    std::optional<int64_t> maxTimeMs;
    bool wav;
    std::string error;
  };
  const std::string beyondDefault =
      "--keys, line 1, column 13: the script's clock passes 14400000 ms, the longest a run may "
      "last (see --max-time)";
  const std::string beyondWav =
      "--keys, line 1, column 13: the script's clock passes 44739242 ms, the most sound a WAV "
      "file holds (--wav)";
  // The clock may reach a limit exactly but not pass it by 1 ms. Without a maximum the limit is
  // four hours; with a WAV the lower of the two limits counts, so the third case still names the
  // run's. In the fifth, two waits add up to 172,800,000 ms, which is under the 200,000,000
  // allowed.
  const Case cases[] = {
      {"+14400000 a", std::nullopt, false, ""},  // four hours
      {"+14400000 a +1", std::nullopt, false, beyondDefault},
      {"+14400000 a +1", std::nullopt, true, beyondDefault},
      {"+100 a +1", 100, false,
       "--keys, line 1, column 8: the script's clock passes 100 ms, the longest a run may last "
       "(see --max-time)"},
      {"+86400000 +86400000 a", 200'000'000, false, ""},
      {"+44739242 a +1", 200'000'000, true, beyondWav},
      {"+44739242 a", 200'000'000, true, ""},
  };
  for (const Case& c : cases) {
    Arguments arguments;
    arguments.keys = c.keys;
    arguments.maxTimeMs = c.maxTimeMs;
    if (c.wav) arguments.wav = "sound.wav";
    ScriptReader reader;
    // With an inline script the error is already known when Open returns, before any event is
    // taken.
    EXPECT_EQ(reader.Open(arguments), c.error.empty()) << c.keys;
    EXPECT_EQ(reader.Error(), c.error) << c.keys;
  }
}

TEST(ScriptInput, AByteOrderMarkStartsAFileUnseen) {
  clitest::ScratchDir dir;
  // The literal is split because a hex escape takes in every hex digit that follows, and the "e"
  // of "enter" is one.
  clitest::WriteFile(dir / "keys.txt", "\xEF\xBB\xBF" "enter\r\n+3000 bogus\r\n");
  EXPECT_EQ(LoadKeyScript(FromFile(dir / "keys.txt")).error,
            dir / "keys.txt" + ", line 2, column 7: unknown key name \"bogus\"");
  clitest::WriteFile(dir / "keys.txt", "\xEF\xBB\xBF" "enter\r\n+3000 enter\r\n");
  LoadedScript loaded = LoadKeyScript(FromFile(dir / "keys.txt"));
  EXPECT_EQ(loaded.error, "");
  ASSERT_EQ(loaded.events.size(), 2u);
  // The +3000 is in milliseconds, the event's time in microseconds.
  EXPECT_EQ(loaded.events[1].at, 3'000'000);
}

TEST(ScriptInput, FileNamesInMessagesAreEscaped) {
  clitest::ScratchDir dir;
  // The file is made and opened under the raw name, with its newline and escape byte; only the
  // message shows them escaped.
  std::string name = dir / "a\nb\x1b[2J";
  clitest::WriteFile(name, "x\x01");
  LoadedScript loaded = LoadKeyScript(FromFile(name));
  EXPECT_EQ(loaded.error, dir / "a\\nb\\x1b[2J" + ", line 1, column 2: control character \"\\x01\"");
}

}  // namespace
}  // namespace cli
