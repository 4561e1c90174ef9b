#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "tests/tools/scratch_dir.h"
#include "tools/headless/script_input.h"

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
  loaded.error = reader.Error();
  return loaded;
}

TEST(ScriptInput, ErrorsNameTheirSourceLineAndColumn) {
  Arguments inline_;
  inline_.keys = "up bogus";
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
  EXPECT_EQ(LoadKeyScript(FromFile(dir.Path().string())).error,
            "cannot read " + dir.Path().string() + ": Is a directory");
}

TEST(ScriptInput, LongFileIsReadWhole) {
  // Far more than one piece of reading, so tokens straddle the pieces' ends.
  std::string text;
  constexpr int kKeys = 100'000;
  for (int i = 0; i < kKeys; ++i) text += i % 10 == 9 ? "+7\n" : (i % 2 ? "left " : "\xC3\xBC ");
  text += "enter";
  clitest::ScratchDir dir;
  clitest::WriteFile(dir / "long.txt", text);
  LoadedScript loaded = LoadKeyScript(FromFile(dir / "long.txt"));
  ASSERT_EQ(loaded.error, "");
  ASSERT_EQ(loaded.events.size(), kKeys - kKeys / 10 + 1u);
  int umlauts = 0;
  for (const pc::ScriptEvent& event : loaded.events) umlauts += event.key.ascii == 0x81;
  EXPECT_EQ(umlauts, kKeys / 2);
  EXPECT_EQ(loaded.events.back().key.ascii, 13);
  EXPECT_EQ(loaded.events.back().at, kKeys / 10 * 7'000);
}

TEST(ScriptInput, ErrorFarIntoTheFileComesAfterTheKeysBeforeIt) {
  // Near the start, an error is known when the script is opened; far into
  // it, only when the keys before it have been taken.
  std::string text;
  constexpr int kKeys = 50'000;
  for (int i = 0; i < kKeys; ++i) text += "up +1\n";
  text += "bogus\n";
  clitest::ScratchDir dir;
  clitest::WriteFile(dir / "late.txt", text);
  clitest::WriteFile(dir / "early.txt", "up bogus " + text);

  ScriptReader early;
  EXPECT_FALSE(early.Open(FromFile(dir / "early.txt")));
  EXPECT_EQ(early.Error(), dir / "early.txt" + ", line 1, column 4: unknown key name \"bogus\"");

  ScriptReader late;
  ASSERT_TRUE(late.Open(FromFile(dir / "late.txt")));
  int keys = 0;
  while (late.Next()) ++keys;
  EXPECT_EQ(keys, kKeys);
  EXPECT_EQ(late.Error(), dir / "late.txt" + ", line 50001, column 1: unknown key name \"bogus\"");
}

TEST(ScriptInput, AByteOrderMarkStartsAFileUnseen) {
  clitest::ScratchDir dir;
  clitest::WriteFile(dir / "keys.txt", "\xEF\xBB\xBF" "enter\r\n+3000 bogus\r\n");
  EXPECT_EQ(LoadKeyScript(FromFile(dir / "keys.txt")).error,
            dir / "keys.txt" + ", line 2, column 7: unknown key name \"bogus\"");
  clitest::WriteFile(dir / "keys.txt", "\xEF\xBB\xBF" "enter\r\n+3000 enter\r\n");
  LoadedScript loaded = LoadKeyScript(FromFile(dir / "keys.txt"));
  EXPECT_EQ(loaded.error, "");
  ASSERT_EQ(loaded.events.size(), 2u);
  EXPECT_EQ(loaded.events[1].at, 3'000'000);
}

TEST(ScriptInput, FileNamesInMessagesAreEscaped) {
  clitest::ScratchDir dir;
  std::string name = dir / "a\nb\x1b[2J";
  clitest::WriteFile(name, "x\x01");
  LoadedScript loaded = LoadKeyScript(FromFile(name));
  EXPECT_EQ(loaded.error, dir / "a\\nb\\x1b[2J" + ", line 1, column 2: control character \"\\x01\"");
}

}  // namespace
}  // namespace cli
