// gerippel: the game in a real window with real sound.
#include "game/main_program.h"
#include "platform/program.h"
#include "platform/sdl/sdl_host.h"

int main() {
  pc::SdlHost host;
  return pc::RunProgram(host, MainProgram);
}
