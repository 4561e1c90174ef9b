#include <gtest/gtest.h>

#include <string>

#include "tests/tools/scratch_dir.h"
#include "tools/headless/script_input.h"

namespace cli {
namespace {

Arguments FromFile(const std::string& path) {
  Arguments arguments;
  arguments.keysFile = path;
  return arguments;
}

TEST(ScriptInput, ErrorsNameTheirSourceLineAndColumn) {
  Arguments inline_;
  inline_.keys = "up bogus";
  EXPECT_EQ(LoadKeyScript(inline_).error, "--keys, line 1, column 4: unknown key name \"bogus\"");

  clitest::ScratchDir dir;
  clitest::WriteFile(dir / "keys.txt", "enter\nup up\n left +x\n");
  EXPECT_EQ(LoadKeyScript(FromFile(dir / "keys.txt")).error,
            dir / "keys.txt" + ", line 3, column 7: bad time \"+x\": expected +N, N whole "
                               "milliseconds below 1000000000000");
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

}  // namespace
}  // namespace cli
