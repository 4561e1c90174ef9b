// A small program that exercises the real host the way the game does, for
// the end-to-end tests: it shows a test picture, prints every key it reads
// and beeps for it, and exits on Esc. It also writes the picture the tests'
// screenshots should show and presses the close button for them.
//
//   gerippel-host-probe                      run in the window
//   gerippel-host-probe --pattern OUT.ppm    the test picture, 640x480; prints
//                                            its fields of stripes as options
//                                            of window_picture.py
//   gerippel-host-probe --close WINDOW-ID    the close button of a window
//
// Keys: c text mode, o graphics again, l 440 Hz for 400 ms, m 330 Hz then
// 440 Hz for 400 ms each, w 440 Hz for 5 s, Esc ends; any other key beeps
// 220 Hz for 90 ms. A rest of 50 ms follows each key.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <utility>

#include "platform/console.h"
#include "platform/graph.h"
#include "platform/pc.h"
#include "platform/program.h"
#include "platform/sdl/sdl_host.h"
#include "probe_close.h"
#include "probe_pattern.h"

namespace {

void OpenGraphics() {
  int16_t driver = Detect;
  int16_t mode = 0;
  InitGraph(driver, mode, "");
  if (GraphResult() != grOk) ExitProgram(1);
  probe::DrawPattern(pc::ThePc().screen);
}

void Tone(uint16_t hz, uint16_t ms) {
  Sound(hz);
  Delay(ms);
  NoSound();
}

void Probe() {
  OpenGraphics();
  for (;;) {
    auto ch = static_cast<uint8_t>(ReadKey());
    if (ch == 0) {
      std::printf("key 0 %d\n", static_cast<uint8_t>(ReadKey()));
    } else {
      std::printf("key %d\n", ch);
    }
    std::fflush(stdout);
    switch (ch) {
      case 27: CloseGraph(); return;
      case 'c': CloseGraph(); break;
      case 'o': OpenGraphics(); break;
      case 'l': Tone(440, 400); break;
      case 'm': Tone(330, 400); Tone(440, 400); break;
      case 'w': Tone(440, 5000); break;
      default: Tone(220, 90); break;
    }
    Delay(50);  // a rest, so that the sounds of two keys stay apart
  }
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--pattern") == 0) {
    if (!probe::WritePattern(argv[2])) return 1;
    for (auto [option, f] : {std::pair{"--columns", probe::kColumnStripes}, std::pair{"--rows", probe::kRowStripes}}) {
      std::printf("%s %d,%d,%d,%d\n", option, f.x, f.y, f.width, f.height);
    }
    return 0;
  }
  if (argc == 3 && std::strcmp(argv[1], "--close") == 0) {
    return probe::AskWindowToClose(std::strtoul(argv[2], nullptr, 0)) ? 0 : 1;
  }
  pc::SdlHost host;
  return pc::RunProgram(host, Probe).exitCode;
}
