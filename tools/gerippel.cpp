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

void SetSkeletonIcon(pc::SdlHost& host) {
  icon::RgbaImage sprite = icon::DrawFigureSprite();
  if (sprite.width == 0) return;
  icon::RgbaImage image = icon::ScaleToIcon(sprite, kWindowIconSize);
  host.SetWindowIcon(image.width, image.height, image.pixels.data());
}

}  // namespace

int main() {
  tools::OpenStandardDescriptors();
  pc::SdlHost host;
  SetSkeletonIcon(host);
  return pc::RunProgram(host, MainProgram);
}
