// gerippel-headless: the game on the headless host, for tests, pictures and
// sound of a game, and replays.
#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "game/main_program.h"
#include "platform/headless/headless_host.h"
#include "platform/pc.h"
#include "platform/program.h"
#include "tools/headless/arguments.h"
#include "tools/headless/help_text.h"
#include "tools/headless/local_time.h"
#include "tools/headless/output_file.h"
#include "tools/headless/script_input.h"
#include "tools/headless/shot_writer.h"
#include "tools/headless/sound_log.h"
#include "tools/headless/wav_writer.h"

namespace {

// Returned for refused arguments, an unusable script or output path, and also when writing an
// output fails after the run.
constexpr int kUsageExitCode = 2;

void Complain(const std::string& message) {
  std::fprintf(stderr, "gerippel-headless: %s\n", message.c_str());
}

int Refuse(const std::string& message) {
  Complain(message);
  return kUsageExitCode;
}

}  // namespace

int main(int argc, char** argv) {
  cli::ParsedArguments parsed = cli::ParseArguments(std::vector<std::string>(argv + 1, argv + argc));
  // Errors come before help, so a list with a parse error is refused even if it asks for help too.
  if (!parsed.error.empty()) return Refuse(parsed.error + " (see --help)");
  const cli::Arguments& arguments = parsed.arguments;
  if (arguments.help) {
    std::fputs(cli::kHelpText, stdout);
    return 0;
  }

  cli::LoadedScript script = cli::LoadKeyScript(arguments);
  if (!script.error.empty()) return Refuse(script.error);

  // Every output is made ready before the game runs, so a bad path costs no run.
  cli::ShotWriter shots;
  if (arguments.shotsDir) {
    if (std::string error = shots.Prepare(*arguments.shotsDir); !error.empty()) return Refuse(error);
  }
  cli::OutputFile soundLog;
  // Stays closed when no sound log was asked for, which is how the code after the run knows to
  // skip it.
  if (arguments.soundLog && !soundLog.Open(*arguments.soundLog)) return Refuse(soundLog.Error());
  cli::OutputFile wav;
  if (arguments.wav && !wav.Open(*arguments.wav)) return Refuse(wav.Error());

  pc::HeadlessHost::Options options;
  options.script = std::move(script.events);
  options.clockStart = arguments.clock ? *arguments.clock : cli::LocalTimeOfDay();
  if (arguments.shotsDir) {
    // The host takes microseconds, so a picture asked for at 250 ms becomes 250000.
    for (int64_t ms : arguments.shotAtMs) options.shotTimes.push_back(ms * 1000);
    // The callbacks hold shots by reference, so it must outlive the host; being declared earlier,
    // it is destroyed later.
    options.onIdle = [&shots](const pc::Screen& screen) { shots.WriteIdle(screen); };
    options.onShotAt = [&shots](pc::Micros at, const pc::Screen& screen) {
      shots.WriteAt(at, screen);
    };
  }
  pc::HeadlessHost host(std::move(options));
  // The game runs to its end inside this call. The tones and the clock read below are what the run
  // left behind, so the sound outputs can only be written after it.
  int exitCode = pc::RunProgram(host, MainProgram);
  const pc::Pc& pc = pc::ThePc();

  // Failures are collected instead of returned at once, so one output that cannot be written does
  // not keep the others from being finished.
  std::vector<std::string> errors;
  if (arguments.shotsDir) {
    shots.WriteFinal(host.LastShown());
    if (!shots.Error().empty()) errors.push_back(shots.Error());
  }
  if (soundLog.IsOpen()) {
    if (std::string error = cli::WriteSoundLog(soundLog, pc.speaker.Tones()); !error.empty()) {
      errors.push_back(error);
    }
  }
  if (wav.IsOpen()) {
    if (std::string error = cli::WriteWav(wav, pc.speaker, pc.clock.Now()); !error.empty()) {
      errors.push_back(error);
    }
  }
  // Running out of keys is reported but is not added to errors, so by itself it leaves the exit
  // code as the program gave it.
  if (host.RanOutOfKeys()) {
    Complain("the key script ran out at " + cli::FormatMs(host.Now()) +
             " ms: the game waits for a key");
  }
  for (const std::string& error : errors) Complain(error);
  // A failed output overrides the game's own exit code: a game that ended with 0 still gives 2 if
  // its WAV could not be written.
  return errors.empty() ? exitCode : kUsageExitCode;
}
