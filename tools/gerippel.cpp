// gerippel: the game in a real window with real sound.
#include "game/main_program.h"
#include "platform/program.h"
#include "platform/sdl/sdl_host.h"
#include "tools/std_descriptors.h"

int main() {
  tools::OpenStandardDescriptors();
  pc::SdlHost host;
  return pc::RunProgram(host, MainProgram);
}
