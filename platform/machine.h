// The emulated PC's state that its services and the host share: the screen,
// the keyboard's type-ahead, pending interrupts and the program's clock.
#pragma once

#include <cstdint>
#include <cstring>

#include "platform/key_queue.h"
#include "platform/raster/screen.h"

namespace pc {

// Program time in microseconds since the program started.
using Micros = int64_t;
inline constexpr Micros kForever = INT64_MAX;

enum class Interrupt : uint8_t {
  None,
  Break,  // Ctrl+Break
  Quit,   // the window's close button, SIGINT, SIGTERM
};

struct Machine {
  Screen screen;
  // Set by every drawing call, cleared when the host presents the screen.
  bool screenChanged = true;
  // False in text mode: the display shows black.
  bool graphicsOpen = false;
  KeyQueue keys;
  // Posted by the host, acted on by the services at their next wait.
  Interrupt interrupt = Interrupt::None;
  // Where the line input echoes, in 8x16 cells (80 columns, 30 rows).
  int cursorColumn = 0;
  int cursorRow = 0;
  // The program's own clock. Delay advances it by exactly its length, so
  // tones laid on it keep their lengths; waits for input bring it up to the
  // host's clock.
  Micros programTime = 0;

  // ReadKey's second byte of a key without a character, or -1.
  int pendingScan = -1;
  // The line input's previous line, for Ctrl-D and Ctrl-F.
  char previousLine[127] = {};
  int previousLength = 0;
  // The random generator's seed; 0 at program start.
  uint32_t randomSeed = 0;
  // What GraphResult reports next.
  int16_t graphStatus = 0;
  // The speaker's tone in Hz, 0 when off.
  uint16_t speakerHz = 0;

  // Back to the state of a freshly started program.
  void Reset();
};

inline void Machine::Reset() {
  screen.Clear(0);
  screenChanged = true;
  graphicsOpen = false;
  keys.Clear();
  interrupt = Interrupt::None;
  cursorColumn = cursorRow = 0;
  programTime = 0;
  pendingScan = -1;
  std::memset(previousLine, 0, sizeof previousLine);
  previousLength = 0;
  randomSeed = 0;
  graphStatus = 0;
  speakerHz = 0;
}

// The one machine the program runs on.
Machine& TheMachine();

}  // namespace pc
