// gerippel: the game in a real window with real sound.
#include <cstdint>
#include <cstdio>
#include <iterator>

#include "game/main_program.h"
#include "platform/program.h"
#include "platform/sdl/sdl_host.h"
#include "tools/headless/quoted.h"
#include "tools/std_descriptors.h"

namespace {

// The skeleton of the desktop's icons, drawn when the game was built.
constexpr int kWindowIconSize = GERIPPEL_WINDOW_ICON_SIZE;
constexpr uint32_t kWindowIcon[] = {
#include "window_icon.inc"
};
static_assert(std::size(kWindowIcon) == kWindowIconSize * kWindowIconSize);

}  // namespace

int main() {
  tools::OpenStandardDescriptors();
  pc::SdlHost host;
  host.SetWindowIcon(kWindowIconSize, kWindowIconSize, kWindowIcon);
  int code = pc::RunProgram(host, MainProgram).exitCode;
  // The game itself ends with 1 and not a word when graphics cannot start;
  // the program around it says why, for the terminal or a launcher's log.
  if (code == 1 && !host.DisplayFailure().empty()) {
    std::fprintf(stderr, "gerippel: cannot open a window: %s\n", cli::Escaped(host.DisplayFailure()).c_str());
  }
  return code;
}
