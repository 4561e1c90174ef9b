/*
 * Replays a game's recorded input on a headless host, collects the pictures it presents and
 * encodes them as one file.
 */
#include "apps/web/animation.h"

#include "apps/png/apng_encoder.h"
#include "apps/png/screen_recording.h"
#include "platform/program.h"

namespace share {

std::vector<uint8_t> Animation(const GameRecord& game, const std::function<void()>& program) {
  png::ScreenRecording recording;
  pc::HeadlessHost::Options options;
  options.script = game.events;
  options.clockStart = game.clockStart;
  options.onPresent = [&recording](pc::Micros at, const pc::Screen& screen) {
    recording.Show(at, screen);
  };
  pc::HeadlessHost host(std::move(options));
  pc::ProgramRun run = pc::RunProgram(host, program);
  // Has to come before encoding, which asks for every frame's length and so needs the end time.
  recording.End(run.end, host.LastShown());
  return png::EncodeApng(recording);
}

}  // namespace share
