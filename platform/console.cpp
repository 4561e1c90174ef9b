// The keyboard, the speaker and the clock, on top of the host.
//
// Every wait goes through the host and is followed by a look at the
// interrupts it may have posted: a closed window or a signal ends the
// program, and so does Ctrl+Break, which a key read first echoes as "^C".
#include "platform/console.h"

#include <algorithm>

#include "platform/line_input.h"
#include "platform/program.h"

namespace pc {
namespace {

constexpr int kBreakExitCode = 255;
constexpr uint16_t kLowestTone = 19;  // the PC's timer cannot sound lower

// Acts on an interrupt the last wait brought. `readingKeys`: the break
// shows in the console, as DOS echoes it into a read.
void ActOnInterrupt(bool readingKeys) {
  Machine& machine = TheMachine();
  Interrupt interrupt = machine.interrupt;
  if (interrupt == Interrupt::None) return;
  machine.interrupt = Interrupt::None;
  if (interrupt == Interrupt::Break && readingKeys) {
    EchoText(machine, "^C");
    EchoLineBreak(machine);
  }
  ExitProgram(kBreakExitCode);
}

// Waits until a key is queued.
void WaitForKey() {
  Machine& machine = TheMachine();
  while (machine.keys.Empty()) {
    TheHost().Wait(kForever, true);
    ActOnInterrupt(true);
  }
}

// Time spent waiting for the player passes on the program's clock too, so
// that a tone after a key read starts when the key came.
void CatchUpWithHost() {
  Machine& machine = TheMachine();
  machine.programTime = std::max(machine.programTime, TheHost().Now());
}

}  // namespace
}  // namespace pc

using pc::TheHost;
using pc::TheMachine;

char ReadKey() {
  pc::Machine& machine = TheMachine();
  if (machine.pendingScan >= 0) {
    char scan = static_cast<char>(machine.pendingScan);
    machine.pendingScan = -1;
    return scan;
  }
  pc::WaitForKey();
  pc::CatchUpWithHost();
  pc::KeyEvent key = machine.keys.Pop();
  if (key.ascii == 0) machine.pendingScan = key.scan;
  return static_cast<char>(key.ascii);
}

bool KeyPressed() {
  pc::Machine& machine = TheMachine();
  pc::Host& host = TheHost();
  host.Wait(host.Now(), false);  // a deadline already reached: pump and present only
  pc::ActOnInterrupt(false);
  pc::CatchUpWithHost();
  return !machine.keys.Empty() || machine.pendingScan >= 0;
}

// The host hears only real changes: a tone that already sounds, or silence
// that already reigns, is left alone.
void Sound(uint16_t hz) {
  pc::Machine& machine = TheMachine();
  if (hz < pc::kLowestTone || hz == machine.speakerHz) return;
  machine.speakerHz = hz;
  TheHost().SetSpeaker(machine.programTime, hz);
}

void NoSound() {
  pc::Machine& machine = TheMachine();
  if (machine.speakerHz == 0) return;
  machine.speakerHz = 0;
  TheHost().SetSpeaker(machine.programTime, 0);
}

// The program's clock moves by exactly `ms`, however late the host wakes,
// so tones laid on it keep their lengths and follow each other without gaps.
void Delay(uint16_t ms) {
  if (ms == 0) return;
  pc::Machine& machine = TheMachine();
  pc::Host& host = TheHost();
  pc::Micros deadline = machine.programTime + pc::Micros{ms} * 1000;
  while (host.Now() < deadline) {
    host.Wait(deadline, false);
    pc::ActOnInterrupt(false);
  }
  machine.programTime = deadline;
}

void WaitForEnter() {
  pc::Machine& machine = TheMachine();
  pc::LineInput line(machine);
  for (;;) {
    pc::WaitForKey();
    if (line.Take(machine.keys.Pop())) break;
  }
  pc::CatchUpWithHost();
}
