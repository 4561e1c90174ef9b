// gerippel in a web page: the game on the browser host.
#include "game/main_program.h"
#include "platform/program.h"
#include "platform/web/browser.h"
#include "platform/web/web_host.h"

int main() {
  pc::WebHost host;
  int code = pc::RunProgram(host, MainProgram);
  BrowserProgramEnded(code);
  return code;
}
