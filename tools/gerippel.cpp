// gerippel: the game in a real window with real sound.
#include "game/main_program.h"
#include "platform/program.h"
#include "platform/sdl/sdl_host.h"
#include "tools/icon/figure_sprite.h"
#include "tools/icon/icon_scale.h"
#include "tools/std_descriptors.h"

namespace {

// The same skeleton as the desktop's icons, at a size window managers show.
constexpr int kWindowIconSize = 64;

pc::RgbaImage SkeletonIcon() {
  pc::RgbaImage sprite = icon::DrawFigureSprite();
  if (sprite.width == 0) return {};
  return icon::ScaleToIcon(sprite, kWindowIconSize);
}

}  // namespace

int main() {
  tools::OpenStandardDescriptors();
  pc::SdlHost host;
  host.SetWindowIcon(SkeletonIcon());
  return pc::RunProgram(host, MainProgram);
}
