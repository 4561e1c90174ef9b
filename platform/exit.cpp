#include "platform/console.h"

// Unwinds to RunProgram, which shuts the host down and returns the code.
void ExitProgram(uint16_t code) { throw ProgramExit{code}; }
