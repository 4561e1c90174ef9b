// gerippel: the game in a real window with real sound.
#include <cstdint>
#include <iterator>

#include "game/main_program.h"
#include "platform/program.h"
#include "platform/sdl/sdl_host.h"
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
  return pc::RunProgram(host, MainProgram);
}
