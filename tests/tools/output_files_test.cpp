// How gerippel-headless writes its output files, run as a user runs it from a
// shell: each case has its exit code, its one line on standard error (or
// none), and the files it may change; every other file in the folder keeps
// its contents, permissions, owner and links, and nothing is left beside it.
// Some cases run as an unprivileged user: the tests drop to one when they
// run as root (as CI does), and otherwise run those as the user they are.
#include <fcntl.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "tests/tools/shell_case.h"

namespace cli {
namespace {

namespace fs = std::filesystem;

using clitest::ShellQuoted;

const std::string kGame = "enter down down down down down down enter";  // falls off, ends
// The unprivileged user's ids when the tests run as root.
const std::string kUserIds = "65534:65534";

bool IsRoot() { return geteuid() == 0; }

// How a command runs as the unprivileged user: as root, through setpriv;
// as anyone else, as it is.
const std::string kAsUser =
    "setpriv --reuid=65534 --regid=65534 --clear-groups -- env TMPDIR=/tmp ";

struct ToolRun {
  int exitCode = -1;
  std::string errors;
};

struct OutputCase {
  std::string what;
  std::string before;  // shell commands that prepare the folder, run in it
  std::string line;    // the command: {B} the program, {D} the folder, {G} a game
  int exitCode;
  std::string message;               // a part of the one line on standard error; empty: no line
  std::vector<std::string> changed;  // the files it may change
  std::string after;                 // a shell test of what changed, run in the folder
  bool asUser = false;               // {B} runs as the unprivileged user
};

void PrintTo(const OutputCase& c, std::ostream* out) { *out << c.what; }

// A folder for a case's files, and the program copied where every user may
// run it (the build folder may be one only root can reach).
class ToolFolder : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(fs::exists(clitest::kBinary)) << clitest::kBinary << " is not built";
    for (const clitest::ScratchDir* dir : {&dir_, &tool_})
      fs::permissions(dir->Path(), fs::perms(0755));
    d_ = dir_.Path().string();
    program_ = tool_ / "gerippel-headless";
    fs::copy_file(clitest::kBinary, program_);
    if (IsRoot()) {
      canBeUser_ =
          std::system((kAsUser + ShellQuoted(program_) + " --help >/dev/null 2>&1").c_str()) == 0;
    }
  }

  std::string Expand(const std::string& line, bool asUser) const {
    return clitest::Expand(line,
                           {{"{B}", (asUser && IsRoot() ? kAsUser : "") + ShellQuoted(program_)},
                            {"{D}", d_},
                            {"{G}", kGame},
                            {"{U}", IsRoot() ? kUserIds : "$(id -u):$(id -g)"}});
  }

  // Runs a shell command in the folder; false when it fails.
  bool InFolder(const std::string& command) const {
    return std::system(("cd " + ShellQuoted(d_) + " && " + Expand(command, false)).c_str()) == 0;
  }

  ToolRun RunLine(const std::string& line, bool asUser) const {
    std::string command = "{ " + Expand(line, asUser) + "; } 2>" + ShellQuoted(tool_ / "err");
    int status = std::system(command.c_str());
    ToolRun run;
    if (WIFEXITED(status)) run.exitCode = WEXITSTATUS(status);
    run.errors = clitest::ReadFile(tool_ / "err");
    return run;
  }

  static void ExpectOneLine(const ToolRun& run, const std::string& message) {
    if (message.empty()) {
      EXPECT_EQ(run.errors, "");
      return;
    }
    EXPECT_EQ(std::count(run.errors.begin(), run.errors.end(), '\n'), 1) << run.errors;
    EXPECT_TRUE(run.errors.starts_with("gerippel-headless: ")) << run.errors;
    EXPECT_NE(run.errors.find(message), std::string::npos) << run.errors;
  }

  clitest::ScratchDir dir_;
  clitest::ScratchDir tool_;  // the program and what it wrote to standard error
  std::string d_;
  std::string program_;
  bool canBeUser_ = true;  // as root: setpriv can drop to the unprivileged user
};

class OutputFiles : public ToolFolder, public ::testing::WithParamInterface<OutputCase> {};

TEST_P(OutputFiles, ExitLineAndFilesLeftAlone) {
  const OutputCase& c = GetParam();
  if (c.asUser && !canBeUser_)
    GTEST_SKIP() << "setpriv cannot drop from root to an unprivileged user";
  // The game's tone log as a reference for what is written.
  ASSERT_TRUE(InFolder("{B} --keys '{G}' --clock 12:00:00 --sound-log - >tones")) << c.what;
  if (!c.before.empty()) {
    ASSERT_TRUE(InFolder(c.before)) << c.before;
  }
  std::map<std::string, std::string> before = clitest::FileStates(dir_.Path());

  ToolRun run = RunLine(c.line, c.asUser);
  EXPECT_EQ(run.exitCode, c.exitCode) << Expand(c.line, c.asUser);
  ExpectOneLine(run, Expand(c.message, false));
  std::map<std::string, std::string> after = clitest::FileStates(dir_.Path());
  for (const std::string& name : c.changed) before.erase(name), after.erase(name);
  EXPECT_EQ(after, before);
  if (!c.after.empty()) {
    EXPECT_TRUE(InFolder(c.after)) << c.after;
  }
}

INSTANTIATE_TEST_SUITE_P(
    Written, OutputFiles,
    ::testing::Values(
        // Standard output by a name of its own is written through the
        // descriptor the shell opened: appended to, never replaced.
        OutputCase{"/dev/stdout appended",
                   "echo first >app.log",
                   "{B} --keys '{G}' --clock 12:00:00 --sound-log /dev/stdout >>{D}/app.log",
                   0,
                   "",
                   {"app.log"},
                   "{ echo first; cat tones; } | cmp - app.log"},
        OutputCase{"/dev/fd/5 appended",
                   "echo first >app.log",
                   "{B} --keys '{G}' --clock 12:00:00 --wav {D}/sound.wav --sound-log /dev/fd/5 "
                   "5>>{D}/app.log",
                   0,
                   "",
                   {"app.log", "sound.wav"},
                   "{ echo first; cat tones; } | cmp - app.log"},
        // A replaced file keeps its owner and permissions, never more.
        OutputCase{"0600 kept",
                   "echo old >secret && chmod 600 secret",
                   "{B} --keys '{G}' --clock 12:00:00 --sound-log {D}/secret",
                   0,
                   "",
                   {"secret"},
                   "[ \"$(stat -c %a secret)\" = 600 ] && cmp tones secret"},
        OutputCase{"owner kept",
                   "echo old >theirs && chown {U} theirs && chmod 640 theirs",
                   "{B} --keys '{G}' --clock 12:00:00 --sound-log {D}/theirs",
                   0,
                   "",
                   {"theirs"},
                   "[ \"$(stat -c '%u:%g %a' theirs)\" = \"{U} 640\" ] && cmp tones theirs"},
        OutputCase{"set-user-ID dropped",
                   "echo old >program && chmod 4750 program",
                   "{B} --keys '{G}' --clock 12:00:00 --sound-log {D}/program",
                   0,
                   "",
                   {"program"},
                   "[ \"$(stat -c %a program)\" = 750 ] && cmp tones program"},
        // Other hard links see the new contents: the file is written in place.
        OutputCase{"hard links kept",
                   "echo old >a && ln a b",
                   "{B} --keys '{G}' --clock 12:00:00 --sound-log {D}/a",
                   0,
                   "",
                   {"a", "b"},
                   "cmp tones a && [ a -ef b ] && [ \"$(stat -c %h a)\" = 2 ]"},
        OutputCase{"a link followed, the link kept",
                   "echo old >real && ln -s real link",
                   "{B} --keys '{G}' --clock 12:00:00 --sound-log {D}/link",
                   0,
                   "",
                   {"real"},
                   "cmp tones real"},
        OutputCase{"a new file through a dangling link",
                   "ln -s made link",
                   "{B} --keys '{G}' --clock 12:00:00 --sound-log {D}/link",
                   0,
                   "",
                   {"made"},
                   "cmp tones made"},
        // As a shell writes it: a writable file in a folder the user may
        // not write is written in place once the output is whole.
        OutputCase{
            "a folder the user may not write",
            "mkdir ro && echo old >ro/log && chmod 666 ro/log && chown -R {U} ro && chmod 555 ro",
            "{B} --keys '{G}' --clock 12:00:00 --sound-log {D}/ro/log",
            0,
            "",
            {"ro/log"},
            "cmp tones ro/log",
            true}));

INSTANTIATE_TEST_SUITE_P(
    Refused, OutputFiles,
    ::testing::Values(
        OutputCase{"a file the user may not write",
                   "echo old >ro && chmod 444 ro && chown {U} ro",
                   "{B} --keys '{G}' --sound-log {D}/ro",
                   2,
                   "cannot write {D}/ro: Permission denied",
                   {},
                   "",
                   true},
        OutputCase{"a link loop",
                   "ln -s loop loop",
                   "{B} --keys '{G}' --sound-log {D}/loop",
                   2,
                   "cannot write {D}/loop: Too many levels of symbolic links",
                   {},
                   ""},
        OutputCase{"a loop of two",
                   "ln -s b a && ln -s a b",
                   "{B} --keys '{G}' --wav {D}/a",
                   2,
                   "cannot write {D}/a: Too many levels of symbolic links",
                   {},
                   ""},
        // Named like a picture in a --shots folder the run is to make: the
        // folder is not left behind either.
        OutputCase{"a picture's name in a new folder",
                   "",
                   "{B} --keys '{G}' --shots {D}/new --sound-log {D}/new/final.png",
                   2,
                   "--sound-log {D}/new/final.png is the name of a picture in --shots {D}/new",
                   {},
                   ""},
        OutputCase{"a link to a picture's name in a new folder",
                   "ln -s new/0001.png pic",
                   "{B} --keys '{G}' --shots {D}/new --wav {D}/pic",
                   2,
                   "--wav {D}/pic is the name of a picture in --shots {D}/new",
                   {},
                   ""},
        // Failed writes, and a reader that goes away.
        OutputCase{"help to a full disk",
                   "",
                   "{B} --help >/dev/full",
                   2,
                   "cannot write standard output: No space left on device",
                   {},
                   ""},
        OutputCase{"a full device",
                   "",
                   "{B} --keys '{G}' --sound-log /dev/full",
                   2,
                   "cannot write /dev/full: No space left on device",
                   {},
                   ""},
        OutputCase{
            "a full disk under hard links",
            "echo old >a && ln a b",
            "(trap '' XFSZ; ulimit -f 8; exec {B} --keys '{G}' --clock 12:00:00 --wav {D}/a)",
            2,
            "cannot write {D}/a: File too large",
            {},
            ""},
        OutputCase{
            "the reader of a FIFO leaves",
            "mkfifo fifo",
            "head -c 100 <{D}/fifo >/dev/null & {B} --keys '{G}' --clock 12:00:00 --wav {D}/fifo",
            2,
            "cannot write {D}/fifo: Broken pipe",
            {},
            ""}));

// A link another user planted in a sticky, world-writable folder, to a file
// only the user may read: the tool follows it where the kernel lets the user
// follow it (as the shell's ">" does; with Debian's protected_symlinks it
// does not), and the file never becomes readable by more users than before.
TEST_F(ToolFolder, ALinkInAStickyFolderIsFollowedOnlyWhereTheKernelLetsTheUser) {
  if (!IsRoot()) GTEST_SKIP() << "needs root, to plant a link of another user";
  if (!canBeUser_) GTEST_SKIP() << "setpriv cannot drop from root to an unprivileged user";
  ASSERT_TRUE(InFolder("{B} --keys '{G}' --clock 12:00:00 --sound-log - >tones"));
  ASSERT_TRUE(
      InFolder("mkdir -m 1777 shared && mkdir -m 700 home && echo secret >home/secret && "
               "chmod 600 home/secret && chown -R {U} home && ln -s ../home/secret shared/link && "
               "chown -h 4321:4321 shared/link"));
  std::map<std::string, std::string> before = clitest::FileStates(dir_.Path());
  // Opening it to append (O_CREAT, as ">" opens) changes nothing.
  bool kernelFollows = RunLine(kAsUser + "sh -c 'exec 3>>{D}/shared/link'", false).exitCode == 0;

  ToolRun run = RunLine("{B} --keys '{G}' --clock 12:00:00 --sound-log {D}/shared/link", true);
  std::map<std::string, std::string> after = clitest::FileStates(dir_.Path());
  if (kernelFollows) {
    EXPECT_EQ(run.exitCode, 0);
    ExpectOneLine(run, "");
    EXPECT_TRUE(InFolder(
        "cmp tones home/secret && [ \"$(stat -c '%u:%g %a' home/secret)\" = \"{U} 600\" ]"));
    before.erase("home/secret"), after.erase("home/secret");
  } else {
    EXPECT_EQ(run.exitCode, 2);
    ExpectOneLine(run, "cannot write " + d_ + "/shared/link: Permission denied");
  }
  EXPECT_EQ(after, before);
}

// Runs the program with `args`, the signals it is to get at their defaults
// (a shell starts a job in the background with SIGINT ignored).
pid_t Start(const std::vector<std::string>& args) {
  std::vector<char*> argv;
  for (const std::string& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  posix_spawnattr_t attributes;
  posix_spawnattr_init(&attributes);
  sigset_t defaults;
  sigemptyset(&defaults);
  for (int signal : {SIGINT, SIGTERM, SIGHUP, SIGPIPE}) sigaddset(&defaults, signal);
  posix_spawnattr_setsigdefault(&attributes, &defaults);
  posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
  pid_t pid = -1;
  EXPECT_EQ(posix_spawn(&pid, argv[0], nullptr, &attributes, argv.data(), environ), 0) << args[0];
  posix_spawnattr_destroy(&attributes);
  return pid;
}

bool HasPartialFile(const fs::path& dir) {
  for (const fs::directory_entry& entry : fs::directory_iterator(dir)) {
    if (entry.path().filename().string().find(".part-") != std::string::npos) return true;
  }
  return false;
}

TEST_F(ToolFolder, ASignalLeavesNoPartialFile) {
  for (const auto& [signal, log] : {std::pair{SIGINT, "new.log"}, std::pair{SIGTERM, "old.log"},
                                    std::pair{SIGHUP, "new.log"}}) {
    SCOPED_TRACE(signal);
    ASSERT_TRUE(InFolder("rm -f fifo && mkfifo fifo && echo old >old.log && chmod 600 old.log"));
    std::map<std::string, std::string> before = clitest::FileStates(dir_.Path());
    // A reader that never reads: the WAV's writing waits, with the sound log
    // written whole beside its place and not yet put there.
    pid_t reader = Start({"/bin/sh", "-c", "exec sleep 60 <\"$0\"", d_ + "/fifo"});
    pid_t tool = Start({program_, "--keys", kGame, "--clock", "12:00:00", "--sound-log",
                        d_ + "/" + log, "--wav", d_ + "/fifo"});
    auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (!HasPartialFile(dir_.Path()) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_TRUE(HasPartialFile(dir_.Path())) << "the sound log was never written";
    EXPECT_FALSE(fs::exists(dir_ / "new.log")) << "a new file appears only when whole";
    kill(tool, signal);
    int status = 0;
    waitpid(tool, &status, 0);
    EXPECT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == signal) << status;
    kill(reader, SIGKILL);
    waitpid(reader, &status, 0);
    EXPECT_EQ(clitest::FileStates(dir_.Path()), before);
  }
}

}  // namespace
}  // namespace cli
