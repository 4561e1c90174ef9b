// What gerippel-headless does with input it cannot run and outputs it cannot
// write: each case, run as a user would from a shell, ends with exit code 2
// and one line on standard error, and leaves the folder as it was: no
// partial or temporary file, no file replaced or changed in its contents,
// permissions, owner or links.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>

#include "tests/case_names.h"
#include "tests/tools/shell_case.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

using clitest::kBinary;
using clitest::ShellQuoted;

const std::string kGame = "enter down down down down down down enter";  // falls off, ends

// `line` with {B} the program and {D} the case's folder.
std::string Expand(const std::string& line, const std::string& dir) {
  return clitest::Expand(line, {{"{B}", ShellQuoted(kBinary)}, {"{D}", dir}});
}

struct Refusal {
  std::string what;
  std::string before;  // a shell command that prepares the folder
  std::string line;    // the command
  std::string message;  // a part of the one line
};

void PrintTo(const Refusal& c, std::ostream* out) { *out << c.what; }
std::string RefusalName(const ::testing::TestParamInfo<Refusal>& info) {
  return testnames::Identifier(info.param.what);
}

class Refused : public ::testing::TestWithParam<Refusal> {};

TEST_P(Refused, WithOneLineAndTheFolderAsItWas) {
  const Refusal& c = GetParam();
  ASSERT_TRUE(fs::exists(kBinary)) << kBinary << " is not built";
  clitest::ScratchDir dir;
  clitest::ScratchDir log;
  const std::string d = dir.Path().string();
  clitest::WriteFile(dir / "keys", kGame);
  clitest::WriteFile(dir / "old.wav", "old sound");
  fs::create_directory(dir / "shots");
  clitest::WriteFile(dir / "shots/final.png", "old picture");
  if (!c.before.empty()) {
    ASSERT_EQ(std::system(("cd " + ShellQuoted(d) + " && " + c.before).c_str()), 0) << c.before;
  }
  const std::map<std::string, std::string> before = clitest::FileStates(dir.Path());

  std::string command = "{ " + Expand(c.line, ShellQuoted(d)) + "; } 2>" + ShellQuoted(log / "err");
  int status = std::system(command.c_str());
  ASSERT_TRUE(WIFEXITED(status)) << command;
  EXPECT_EQ(WEXITSTATUS(status), 2) << command;
  std::string errors = clitest::ReadFile(log / "err");
  EXPECT_EQ(std::count(errors.begin(), errors.end(), '\n'), 1) << errors;
  EXPECT_TRUE(errors.starts_with("gerippel-headless: ")) << errors;
  EXPECT_NE(errors.find(Expand(c.message, d)), std::string::npos) << errors;
  EXPECT_EQ(clitest::FileStates(dir.Path()), before);
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, Refused,
    ::testing::Values(
        // Endless scripts: all at one moment, or one endless token.
        Refusal{"yes x", "", "yes x | {B} --keys-file - --wav {D}/old.wav",
                "standard input, line 4097, column 1: more than 4096 keys at 0 ms"},
        Refusal{"yes up", "", "yes up | {B} --keys-file - --shots {D}/shots",
                "standard input, line 4097, column 1: more than 4096 keys at 0 ms"},
        Refusal{"zeros", "", "{B} --keys-file /dev/zero --sound-log {D}/log",
                "/dev/zero, line 1, column 1: control character \"\\0\""},
        Refusal{"endless token", "", "yes | tr -d '\\n' | {B} --keys-file -",
                "standard input, line 1, column 1: the token \"yyyyyyyyyyyyyyyyyyyy...\" is "
                "longer than any key name"},
        // An error far into a script stops the run where it is found; the
        // sound of the part played is not written.
        Refusal{"late error", "",
                "{ yes '+1 up' | head -n 30000; echo 'up bogus'; } | "
                "{B} --keys-file - --clock 12:00:00 --wav {D}/old.wav --sound-log {D}/log",
                "standard input, line 30001, column 4: unknown key name \"bogus\""},
        Refusal{"wait of more than a day", "", "{B} --keys '+3000 enter +86400001 enter'",
                "--keys, line 1, column 13: the wait \"+86400001\" is longer than a day"},
        Refusal{"overlong UTF-8", "", "{B} --keys \"a $(printf '\\340\\200\\240')\"",
                "--keys, line 1, column 3: malformed UTF-8 in \"\\xe0\\x80\\xa0\""},
        Refusal{"escape sequence", "", "{B} --keys \"up $(printf '\\033[2J')\"",
                "--keys, line 1, column 4: control character \"\\x1b\""},
        Refusal{"newline in --clock", "", "{B} --keys up --clock \"$(printf '12:00\\n:00')\"",
                "bad --clock \"12:00\\n:00\""},
        // Characters that would hide in the line or reorder it are escaped.
        Refusal{"a bidirectional override", "", "{B} --keys \"up $(printf '\\342\\200\\256')pu\"",
                "--keys, line 1, column 4: unknown key name \"\\u{202e}pu\""},
        Refusal{"invisible characters in a file name", "",
                "{B} --keys-file {D}/\"$(printf 'k\\342\\200\\213\\357\\273\\277\\364\\217\\277\\277')\"",
                "cannot read {D}/k\\u{200b}\\u{feff}\\u{10ffff}: No such file or directory"}),
    RefusalName);

// A run's script may reach four hours of program time, or what --max-time
// allows, and with --wav no more than a WAV file holds. A file is read
// through first, so a script beyond that costs no run: no picture is taken.
INSTANTIATE_TEST_SUITE_P(
    Bounds, Refused,
    ::testing::Values(
        Refusal{"beyond four hours", "", "{B} --keys '+3000 enter +14400000 enter' --wav {D}/old.wav",
                "--keys, line 1, column 13: the script's clock passes 14400000 ms, the longest a "
                "run may last (see --max-time)"},
        Refusal{"beyond --max-time", "", "{B} --keys '+3000 enter +2000 up' --max-time 4999 --shots {D}/shots",
                "--keys, line 1, column 13: the script's clock passes 4999 ms"},
        Refusal{"beyond what a WAV holds", "",
                "{B} --max-time 86400000 --keys '+3000 enter +50000000 enter' --wav {D}/old.wav",
                "--keys, line 1, column 13: the script's clock passes 44739242 ms, the most sound "
                "a WAV file holds (--wav)"},
        Refusal{"beyond, far into a file", "yes '+1 up' | head -n 30000 >long",
                "{B} --keys-file {D}/long --max-time 20000 --shots {D}/shots --sound-log {D}/log",
                "{D}/long, line 20001, column 1: the script's clock passes 20000 ms"},
        Refusal{"an error far into a file", "{ yes '+1 up' | head -n 30000; echo bogus; } >late",
                "{B} --keys-file {D}/late --shots {D}/shots",
                "{D}/late, line 30001, column 1: unknown key name \"bogus\""}),
    RefusalName);

INSTANTIATE_TEST_SUITE_P(
    SameFiles, Refused,
    ::testing::Values(
        Refusal{"script as WAV", "", "{B} --keys-file {D}/keys --wav {D}/keys",
                "--keys-file {D}/keys and --wav {D}/keys are the same file"},
        Refusal{"one new file twice", "", "{B} --keys up --sound-log {D}/new --wav {D}/./new",
                "--sound-log {D}/new and --wav {D}/./new are the same file"},
        Refusal{"a link to the script", "ln -s keys link",
                "{B} --keys-file {D}/keys --sound-log {D}/link", "are the same file"},
        Refusal{"standard input as WAV", "", "{B} --keys-file - --wav {D}/keys <{D}/keys",
                "--keys-file - (standard input) and --wav {D}/keys are the same file"},
        Refusal{"the WAV as a picture", "", "{B} --keys up --shots {D}/shots --wav {D}/shots/0001.png",
                "--wav {D}/shots/0001.png is the name of a picture in --shots {D}/shots"},
        Refusal{"a picture linked to the script", "ln -sf ../keys shots/at-5.png",
                "{B} --keys-file {D}/keys --shots {D}/shots",
                "--keys-file {D}/keys and the picture {D}/shots/at-5.png are the same file"}),
    RefusalName);

// A file size limit stands in for a full disk; the signal it raises is
// ignored, so that writes fail as they do on a full disk.
INSTANTIATE_TEST_SUITE_P(
    FullDisk, Refused,
    ::testing::Values(
        Refusal{"WAV", "",
                "(trap '' XFSZ; ulimit -f 8; exec {B} --keys '" + kGame +
                    "' --clock 12:00:00 --sound-log {D}/log --wav {D}/old.wav)",
                "cannot write {D}/old.wav: File too large"},
        Refusal{"pictures", "",
                "(trap '' XFSZ; ulimit -f 1; exec {B} --keys '+3000 enter +3000 down' "
                "--clock 12:00:00 --shots {D}/shots --sound-log {D}/log)",
                "cannot write {D}/shots/0001.png: File too large"}),
    RefusalName);

// The animation and the video: names that cannot be written or are the
// wrong kind, and a video without ffmpeg, are refused before the run.
INSTANTIATE_TEST_SUITE_P(
    Animation, Refused,
    ::testing::Values(
        Refusal{"a video of another kind", "", "{B} --keys up --video {D}/run.avi",
                "bad --video \"{D}/run.avi\": the name must end in .webm or .mp4"},
        Refusal{"a video to standard output", "", "{B} --keys up --video -",
                "the name must end in .webm or .mp4"},
        Refusal{"a video without ffmpeg", "", "PATH={D}/shots {B} --keys up --video {D}/run.webm",
                "cannot write {D}/run.webm: --video needs ffmpeg, which is not installed (Debian "
                "package ffmpeg)"},
        Refusal{"a video into no folder", "", "{B} --keys up --video {D}/none/run.mp4",
                "cannot write {D}/none/run.mp4: No such file or directory"},
        Refusal{"an animation into no folder", "", "{B} --keys up --apng {D}/none/run.png",
                "cannot write {D}/none/run.png: No such file or directory"},
        Refusal{"the animation as the WAV", "", "{B} --keys up --wav {D}/old.wav --apng {D}/old.wav",
                "--wav {D}/old.wav and --apng {D}/old.wav are the same file"},
        Refusal{"the video as the WAV", "ln -s old.wav old.webm",
                "{B} --keys up --wav {D}/old.wav --video {D}/old.webm", "are the same file"},
        Refusal{"the animation as a picture", "",
                "{B} --keys up --shots {D}/shots --apng {D}/shots/final.png",
                "--apng {D}/shots/final.png is the name of a picture in --shots {D}/shots"},
        Refusal{"two outputs to standard output", "", "{B} --keys up --wav - --apng -",
                "--wav and --apng cannot both go to standard output"},
        Refusal{"an animation on a full disk", "",
                "(trap '' XFSZ; ulimit -f 8; exec {B} --keys '+3000 enter +3000 down' "
                "--clock 12:00:00 --apng {D}/run.png)",
                "cannot write {D}/run.png: File too large"},
        Refusal{"a video on a full disk", "",
                "(trap '' XFSZ; ulimit -f 8; exec {B} --keys '+3000 enter +3000 down' "
                "--clock 12:00:00 --video {D}/run.webm)",
                "cannot write {D}/run.webm: no room for its sound in a temporary file: File too "
                "large"}));

TEST(HeadlessMemory, StaysFlatHoweverLongTheScript) {
  // The largest resident size of a run of `lines` script lines from a pipe,
  // in KiB.
  auto peak = [](int lines) {
    pid_t child = fork();
    if (child == 0) {
      std::string command = "yes '+1 up' | head -n " + std::to_string(lines) + " | " +
                            ShellQuoted(kBinary) + " --keys-file - --clock 12:00:00 2>/dev/null";
      execl("/bin/sh", "sh", "-c", command.c_str(), static_cast<char*>(nullptr));
      _exit(127);
    }
    int status = 0;
    rusage usage{};
    wait4(child, &status, 0, &usage);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 124) << status;
    return usage.ru_maxrss;
  };
  long shortRun = peak(10'000);
  long longRun = peak(5'000'000);  // 40 MB of script, 5 million keys
  EXPECT_LT(longRun, shortRun + 16 * 1024) << "KiB";
}

}  // namespace
}  // namespace cli
