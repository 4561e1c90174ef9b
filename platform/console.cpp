// The keyboard, the speaker and the clock of the console services. Every
// wait goes through platform/wait.h, which ends the program on a break or
// a quit.
#include "platform/console.h"

#include <optional>

#include "platform/line_input.h"
#include "platform/pc.h"
#include "platform/wait.h"

namespace {

constexpr uint16_t kLowestTone = 19;  // the PC's timer cannot sound lower

// Time spent waiting for the player passes on the program's clock too.
void CatchUpWithHost() { pc::ThePc().clock.CatchUp(pc::TheHost().Now()); }

void SetSpeaker(uint16_t hz) {
  pc::Pc& pc = pc::ThePc();
  if (pc.speaker.Set(pc.clock.Now(), hz)) pc::TheHost().Play(pc.speaker);
}

}  // namespace

char ReadKey() {
  pc::Keyboard& keyboard = pc::ThePc().keyboard;
  if (!keyboard.ScanOwed()) {
    if (keyboard.Queued() == 0) pc::WaitForKey();
    CatchUpWithHost();
  }
  return *keyboard.ReadChar();
}

bool KeyPressed() {
  pc::Poll();
  CatchUpWithHost();
  return pc::ThePc().keyboard.KeyWaiting();
}

// A tone that already sounds, or silence that already reigns, changes nothing.
void Sound(uint16_t hz) {
  if (hz >= kLowestTone) SetSpeaker(hz);
}

void NoSound() { SetSpeaker(0); }

// The program's clock moves by exactly `ms`, however late the host wakes,
// so tones laid on it keep their lengths and follow each other without gaps.
void Delay(uint16_t ms) {
  if (ms == 0) return;
  pc::ProgramClock& clock = pc::ThePc().clock;
  pc::Micros deadline = clock.Now() + pc::Micros{ms} * 1000;
  if (pc::TheHost().Now() < deadline) pc::WaitUntil(deadline);
  clock.Set(deadline);
}

void WaitForEnter() {
  pc::Keyboard& keyboard = pc::ThePc().keyboard;
  pc::LineInput line;
  for (;;) {
    std::optional<pc::KeyEvent> key = keyboard.Take();
    if (!key) {
      pc::WaitForKey();
      continue;
    }
    if (line.Take(*key)) break;
  }
  CatchUpWithHost();
}

void ExitProgram(uint16_t code) { throw ProgramExit{code}; }
