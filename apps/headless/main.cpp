// gerippel-headless: the game on the headless host, for tests, pictures and
// sound of a game, and replays.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "apps/common/command_line.h"
#include "apps/common/std_descriptors.h"
#include "apps/headless/arguments.h"
#include "apps/headless/distinct_files.h"
#include "apps/headless/help_text.h"
#include "apps/headless/output_file.h"
#include "apps/headless/partial_files.h"
#include "apps/headless/script_input.h"
#include "apps/headless/shot_writer.h"
#include "apps/headless/sound_log.h"
#include "apps/headless/video_writer.h"
#include "apps/headless/wav_writer.h"
#include "apps/png/apng_encoder.h"
#include "apps/png/screen_recording.h"
#include "game/main_program.h"
#include "platform/console.h"
#include "platform/headless/headless_host.h"
#include "platform/program.h"

namespace {

constexpr int kUsageExitCode = 2;

void Complain(const std::string& message) {
  std::fprintf(stderr, "gerippel-headless: %s\n", message.c_str());
}

int Refuse(const std::string& message) {
  Complain(message);
  return kUsageExitCode;
}

// Ends the run where it is, when the script or a picture has failed.
void StopOnError(const std::string& error) {
  if (!error.empty()) throw ProgramExit{kUsageExitCode};
}

// One line for --shot-at times the run never reached; none when it reached all.
std::string UnreachedShotTimes(const std::vector<int64_t>& times, size_t taken, pc::Micros end) {
  if (taken >= times.size()) return "";
  size_t later = times.size() - taken - 1;
  std::string laterTimes = later == 1 ? " (and 1 later time)"
                           : later > 1 ? " (and " + std::to_string(later) + " later times)"
                                       : "";
  return "no picture for --shot-at " + std::to_string(times[taken]) + laterTimes +
         ": the run ended at " + cli::FormatMs(end) + " ms";
}

}  // namespace

int main(int argc, char** argv) {
  tools::OpenStandardDescriptors();
  cli::HandleSignals();
  cli::ParsedArguments parsed = cli::ParseArguments(tools::CommandLineArguments(argc, argv));
  if (!parsed.error.empty()) return Refuse(parsed.error + " (see --help)");
  const cli::Arguments& arguments = parsed.arguments;
  if (arguments.help) {
    // In one write, so that a reader that takes only its first lines
    // (--help | head) gets all of it before it goes away.
    std::setvbuf(stdout, nullptr, _IOFBF, 1 << 16);
    if (std::fputs(cli::kHelpText, stdout) < 0 || std::fflush(stdout) != 0) {
      return Refuse(std::string("cannot write standard output: ") + std::strerror(errno));
    }
    return 0;
  }

  cli::ScriptReader script;
  if (!script.Open(arguments)) return Refuse(script.Error());

  // Every output is opened before the game runs, so a bad path or a file
  // named twice costs no run.
  cli::ShotWriter shots;
  if (arguments.shotsDir) {
    if (std::string error = shots.Prepare(*arguments.shotsDir); !error.empty()) return Refuse(error);
  }
  cli::OutputFile soundLog;
  if (arguments.soundLog && !soundLog.Open(*arguments.soundLog)) return Refuse(soundLog.Error());
  cli::OutputFile wav;
  if (arguments.wav && !wav.Open(*arguments.wav)) return Refuse(wav.Error());
  cli::OutputFile apng;
  if (arguments.apng && !apng.Open(*arguments.apng)) return Refuse(apng.Error());
  cli::VideoWriter video;
  if (arguments.video) {
    if (std::string error = video.Prepare(*arguments.video); !error.empty()) return Refuse(error);
  }
  std::vector<cli::NamedOutput> outputs;
  if (arguments.soundLog) outputs.emplace_back("--sound-log", &soundLog);
  if (arguments.wav) outputs.emplace_back("--wav", &wav);
  if (arguments.apng) outputs.emplace_back("--apng", &apng);
  if (arguments.video) outputs.emplace_back("--video", &video.File());
  if (std::string error = cli::CheckDistinctFiles(arguments, outputs); !error.empty()) {
    return Refuse(error);
  }

  pc::HeadlessHost::Options options;
  options.moreScript = [&script] {
    std::optional<pc::ScriptEvent> event = script.Next();
    StopOnError(script.Error());
    return event;
  };
  // --clock wins over the script's clock line, so one game can be tried at other times.
  options.clockStart = arguments.clock  ? *arguments.clock
                       : script.Clock() ? *script.Clock()
                                        : pc::LocalTimeOfDay();
  if (arguments.shotsDir) {
    for (int64_t ms : arguments.shotAtMs) options.shotTimes.push_back(ms * 1000);
    options.onIdle = [&shots](const pc::Screen& screen) {
      shots.WriteIdle(screen);
      StopOnError(shots.Error());
    };
    options.onShotAt = [&shots](pc::Micros at, const pc::Screen& screen) {
      shots.WriteAt(at, screen);
      StopOnError(shots.Error());
    };
  }
  png::ScreenRecording recording;
  if (arguments.apng || arguments.video) {
    options.onPresent = [&recording](pc::Micros at, const pc::Screen& screen) {
      recording.Show(at, screen);
    };
  }
  pc::HeadlessHost host(std::move(options));
  pc::ProgramRun run = pc::RunProgram(host, MainProgram);

  // A run that stopped on an error leaves its sound files as they were; the
  // pictures taken before the error stay.
  if (!script.Error().empty()) return Refuse(script.Error());
  if (!shots.Error().empty()) return Refuse(shots.Error());
  if (arguments.shotsDir) {
    shots.WriteFinal(host.LastShown());
    if (!shots.Error().empty()) return Refuse(shots.Error());
  }
  if (arguments.soundLog) {
    if (std::string error = cli::WriteSoundLog(soundLog, run.speaker.Tones()); !error.empty()) {
      return Refuse(error);
    }
  }
  if (arguments.wav) {
    if (std::string error = cli::WriteWav(wav, run.speaker, run.end); !error.empty()) {
      return Refuse(error);
    }
  }
  if (arguments.apng || arguments.video) recording.End(run.end, host.LastShown());
  if (arguments.apng) {
    std::vector<uint8_t> file = png::EncodeApng(recording);
    if (!apng.Write(file.data(), file.size()) || !apng.Close()) return Refuse(apng.Error());
  }
  if (arguments.video) {
    if (std::string error = video.Write(recording, run.speaker, run.end); !error.empty()) return Refuse(error);
  }
  // All written whole: only now is any replaced.
  for (cli::OutputFile* file : {&soundLog, &wav, &apng, &video.File()}) {
    if (!file->PutInPlace()) return Refuse(file->Error());
  }
  if (host.RanOutOfKeys()) {
    Complain("the key script ran out at " + cli::FormatMs(host.Now()) +
             " ms: the game waits for a key");
  }
  std::string unreached = UnreachedShotTimes(arguments.shotAtMs, shots.AtCount(), run.end);
  if (!unreached.empty()) Complain(unreached);
  return run.exitCode;
}
