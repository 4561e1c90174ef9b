// gerippel: the game in a real window with real sound.
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "game/main_program.h"
#include "platform/program.h"
#include "platform/sdl/sdl_host.h"
#include "platform/sdl/x11.h"
#include "apps/headless/arguments.h"
#include "apps/headless/key_script.h"
#include "apps/headless/output_file.h"
#include "apps/headless/partial_files.h"
#include "apps/headless/quoted.h"
#include "apps/headless/script_input.h"
#include "apps/headless/sound_log.h"
#include "apps/common/command_line.h"
#include "apps/common/std_descriptors.h"
#include "apps/window/window_arguments.h"

namespace {

constexpr int kUsageExitCode = 2;

// The skeleton of the desktop's icons, drawn when the game was built.
constexpr int kWindowIconSize = GERIPPEL_WINDOW_ICON_SIZE;
constexpr uint32_t kWindowIcon[] = {
#include "window_icon.inc"
};
static_assert(std::size(kWindowIcon) == kWindowIconSize * kWindowIconSize);

void Complain(const std::string& message) { std::fprintf(stderr, "gerippel: %s\n", message.c_str()); }

// In one write, so that a reader that takes only its first lines gets all of it.
int Print(const char* text) {
  std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
  if (std::fputs(text, stdout) < 0 || std::fflush(stdout) != 0) {
    Complain(std::string("cannot write standard output: ") + std::strerror(errno));
    return kUsageExitCode;
  }
  return 0;
}

// The whole script of --replay, read and checked before any window opens,
// with the headless tool's reader and its messages.
std::optional<pc::KeyScript> ReadReplay(const std::string& path, std::string& error) {
  cli::Arguments source;
  source.keysFile = path;
  cli::ScriptReader reader;
  if (!reader.Open(source)) {
    error = reader.Error();
    return std::nullopt;
  }
  pc::KeyScript script;
  while (std::optional<pc::ScriptEvent> event = reader.Next()) script.events.push_back(*event);
  if (!reader.Error().empty()) {
    error = reader.Error();
    return std::nullopt;
  }
  script.clock = reader.Clock();
  return script;
}

// Where --record writes; set while the game runs.
const std::string* recordPath = nullptr;

// The game as a key script in `path`; an error message, or empty.
std::string WriteRecord(const std::string& path, const pc::KeyScript& keys) {
  std::string text = cli::FormatKeyScript(keys);
  return cli::WriteWholeFile(path, text.data(), text.size());
}

// The display went away: the program ends at once, with its game recorded
// up to now as broken off there.
void RecordBeforeTheEnd() {
  std::string error = WriteRecord(*recordPath, pc::KeysSoFar());
  if (!error.empty()) Complain(error);
}

}  // namespace

int main(int argc, char** argv) {
  tools::OpenStandardDescriptors();
  cli::ParsedWindowArguments parsed =
      cli::ParseWindowArguments(tools::CommandLineArguments(argc, argv));
  if (!parsed.error.empty()) {
    Complain(parsed.error + " (see --help)");
    return kUsageExitCode;
  }
  const cli::WindowArguments& arguments = parsed.arguments;
  if (arguments.help) return Print(cli::kWindowHelpText);
  if (arguments.version) return Print("gerippel " GERIPPEL_VERSION "\n");

  pc::RunOptions options;
  std::optional<pc::KeyScript> replay;
  if (arguments.replay) {
    std::string error;
    replay = ReadReplay(*arguments.replay, error);
    if (!replay) {
      Complain(error);
      return kUsageExitCode;
    }
    options.playKeys = &*replay;
  }
  // A signal while the record is written leaves no partial file; while the
  // game runs, the window's own handlers end the game, which then writes it.
  if (arguments.record) {
    cli::HandleSignals();
    options.recordKeys = true;
    recordPath = &*arguments.record;
    pc::SetConnectionLostHook(RecordBeforeTheEnd);
  }

  pc::SdlHost host;
  host.SetWindowIcon(kWindowIconSize, kWindowIconSize, kWindowIcon);
  pc::ProgramRun run = pc::RunProgram(host, MainProgram, options);
  int code = run.exitCode;
  // The game itself ends with 1 and not a word when graphics cannot start;
  // the program around it says why, for the terminal or a launcher's log.
  if (code == 1 && !host.DisplayFailure().empty()) {
    Complain("cannot open a window: " + cli::Escaped(host.DisplayFailure()));
  }
  if (run.ranOutOfKeys) {
    Complain("the key script ran out at " + cli::FormatMs(run.scriptEnd) + " ms: the game waits for a key");
  }
  if (arguments.record) {
    pc::SetConnectionLostHook(nullptr);
    if (std::string error = WriteRecord(*arguments.record, run.keys); !error.empty()) {
      Complain(error);
      // The game's own end counts first: a break stays a break.
      if (code == 0) code = kUsageExitCode;
    }
  }
  return code;
}
