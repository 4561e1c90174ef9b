// The built gerippel-headless program, run as a user runs it, against the
// same game played in this process on the headless host.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <string>

#include "apps/headless/key_script.h"
#include "apps/headless/png_writer.h"
#include "apps/headless/sound_log.h"
#include "game/main_program.h"
#include "platform/pc.h"
#include "platform/program.h"
#include "platform/speaker_samples.h"
#include "tests/tools/scratch_dir.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

const std::string kBinary = GERIPPEL_BINARY_DIR "/gerippel-headless";
constexpr pc::TimeOfDay kNoon{12, 0, 0, 0};

std::string Quoted(const std::string& text) {
  std::string quoted = "'";
  for (char c : text) quoted += c == '\'' ? std::string("'\\''") : std::string(1, c);
  return quoted + "'";
}

struct ToolRun {
  int exitCode = -1;
  std::string errors;  // what it wrote to standard error
};

// Runs the program with `args` (already quoted), standard input from `input`.
ToolRun RunTool(const clitest::ScratchDir& dir, const std::string& args, const std::string& input = "") {
  clitest::WriteFile(dir / "stdin", input);
  std::string command = Quoted(kBinary) + " " + args + " <" + Quoted(dir / "stdin") + " 2>" +
                        Quoted(dir / "stderr");
  int status = std::system(command.c_str());
  ToolRun run;
  if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
  run.errors = clitest::ReadFile(dir / "stderr");
  return run;
}

struct GameRun {
  int exitCode;
  std::vector<pc::ToneRecord> tones;
  pc::Screen lastShown;
  pc::Micros end;
};

// The same script played here, on the library's host.
GameRun PlayHere(const std::string& script) {
  pc::HeadlessHost::Options options;
  options.script = ParseKeyScript(script).events;
  options.clockStart = kNoon;
  pc::HeadlessHost host(options);
  pc::ProgramRun run = pc::RunProgram(host, MainProgram);
  return {run.exitCode, run.speaker.Tones(), host.LastShown(), run.end};
}

std::string SoundLogOf(const std::vector<pc::ToneRecord>& tones) {
  std::string log;
  for (const pc::ToneRecord& tone : tones) log += SoundLogLine(tone);
  return log;
}

std::string PngOf(const pc::Screen& screen) {
  std::vector<uint8_t> png = EncodePng(screen);
  return std::string(png.begin(), png.end());
}

std::set<std::string> FilesIn(const fs::path& dir) {
  std::set<std::string> names;
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    names.insert(entry.path().filename().string());
  }
  return names;
}

class HeadlessBinary : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(kBinary)) << kBinary << " is not built";
  }
  clitest::ScratchDir dir_;
};

TEST_F(HeadlessBinary, PlaysAGameToItsEndWithItsSound) {
  // Fallen: six steps down off the field, and Enter on the end screen.
  const std::string script = "enter down down down down down down enter";
  GameRun here = PlayHere(script);
  ASSERT_EQ(here.exitCode, 0);
  ASSERT_FALSE(here.tones.empty());

  ToolRun run = RunTool(dir_, "--keys " + Quoted(script) + " --clock 12:00:00.00 --sound-log " +
                                  Quoted(dir_ / "tones.txt") + " --wav " + Quoted(dir_ / "sound.wav"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_EQ(clitest::ReadFile(dir_ / "tones.txt"), SoundLogOf(here.tones));
  // The sound runs from the start to the program's end.
  EXPECT_EQ(fs::file_size(dir_ / "sound.wav"), 44 + 2 * static_cast<uintmax_t>(pc::SampleIndexAt(here.end)));

  // The same script from standard input, spread over lines.
  ToolRun piped = RunTool(dir_, "--keys-file - --clock 12:00:00 --sound-log " + Quoted(dir_ / "piped.txt"),
                          "enter\ndown down down\r\ndown down down\nenter\n");
  EXPECT_EQ(piped.exitCode, 0);
  EXPECT_EQ(clitest::ReadFile(dir_ / "piped.txt"), SoundLogOf(here.tones));
}

TEST_F(HeadlessBinary, EndsWith124WhenTheKeysRunOut) {
  // The intro ends at 3 s and the title plays its tune; the first turn waits
  // (picture 1), the step down comes at 6 s, and the next turn waits for a
  // key that never comes (picture 2).
  const std::string script = "+3000 enter +3000 down";
  GameRun here = PlayHere(script);
  ASSERT_EQ(here.exitCode, 124);

  ToolRun run = RunTool(dir_, "--keys " + Quoted(script) + " --clock 12:00:00.00 --shots " +
                                  Quoted(dir_ / "shots") + " --shot-at 1000");
  EXPECT_EQ(run.exitCode, 124);
  EXPECT_NE(run.errors.find("ran out at 6000 ms"), std::string::npos) << run.errors;
  EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
  EXPECT_EQ(FilesIn(dir_ / "shots"),
            (std::set<std::string>{"0001.png", "0002.png", "at-1000.png", "final.png"}));
  EXPECT_EQ(clitest::ReadFile(dir_ / "shots/final.png"), PngOf(here.lastShown));
  EXPECT_EQ(clitest::ReadFile(dir_ / "shots/0002.png"), PngOf(here.lastShown));
  EXPECT_NE(clitest::ReadFile(dir_ / "shots/0001.png"), PngOf(here.lastShown));
}

TEST_F(HeadlessBinary, SaysWhichShotTimesCameAfterTheEnd) {
  const std::string script = "enter down down down down down down enter";
  GameRun here = PlayHere(script);
  ASSERT_EQ(here.exitCode, 0);
  const int64_t after = here.end / 1000 + 1;
  ToolRun run = RunTool(dir_, "--keys " + Quoted(script) + " --clock 12:00:00 --shots " +
                                  Quoted(dir_ / "shots") + " --shot-at 100," +
                                  std::to_string(after) + "," + std::to_string(after + 5));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.errors, "gerippel-headless: no picture for --shot-at " + std::to_string(after) +
                            " (and 1 later time): the run ended at " + FormatMs(here.end) +
                            " ms\n");
  EXPECT_EQ(FilesIn(dir_ / "shots"), (std::set<std::string>{"at-100.png", "final.png"}));
}

TEST_F(HeadlessBinary, StartsWithClosedStandardDescriptors) {
  // Standard output closed: /dev/stdout must still be something to write
  // to (/dev/null), not a name of nothing or of the next file opened.
  ToolRun run = RunTool(dir_, "--keys 'enter down down down down down down enter' --clock 12:00:00 "
                              "--sound-log /dev/stdout --wav " + Quoted(dir_ / "sound.wav") +
                              " >&- <&-");
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_EQ(run.errors, "");
  EXPECT_GT(fs::file_size(dir_ / "sound.wav"), 44u);
}

TEST_F(HeadlessBinary, BreakEndsWith255) {
  ToolRun run = RunTool(dir_, "--keys 'enter +100 ctrl-break' --clock 12:00:00");
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(run.errors, "");
}

TEST_F(HeadlessBinary, RefusesBadArgumentsBeforeAnythingIsWritten) {
  const std::string outputs = " --shots " + Quoted(dir_ / "shots") + " --sound-log " +
                              Quoted(dir_ / "tones.txt") + " --wav " + Quoted(dir_ / "sound.wav");
  const std::pair<std::string, std::string> cases[] = {
      {"--keys 'enter entr'", "--keys, line 1, column 7: unknown key name \"entr\""},
      {"--keys enter --clock 7", "bad --clock"},
      {"--keys enter --fast", "unknown option \"--fast\""},
      {"--keys-file " + Quoted(dir_ / "missing.keys"), "cannot read"},
  };
  for (const auto& [args, message] : cases) {
    ToolRun run = RunTool(dir_, args + outputs);
    EXPECT_EQ(run.exitCode, 2) << args;
    EXPECT_NE(run.errors.find(message), std::string::npos) << run.errors;
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_EQ(FilesIn(dir_.Path()), (std::set<std::string>{"stdin", "stderr"})) << args;
  }
  ToolRun run = RunTool(dir_, "--keys enter --wav " + Quoted(dir_ / "no/such.wav"));
  EXPECT_EQ(run.exitCode, 2);
  EXPECT_NE(run.errors.find("cannot write"), std::string::npos) << run.errors;
}

}  // namespace
}  // namespace cli
