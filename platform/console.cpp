// The keyboard, the speaker, the clock and the random numbers of the console
// services. Every wait goes through platform/wait.h, which ends the program
// on a break or a quit.
#include "platform/console.h"

#include <optional>

#include "platform/line_input.h"
#include "platform/pc.h"
#include "platform/screen_words.h"
#include "platform/wait.h"

namespace {

constexpr uint16_t kLowestTone = 19;  // the PC's timer cannot sound lower

// Time spent waiting for the player passes on the program's clock too.
void CatchUpWithHost() {
  pc::Pc& pc = pc::ThePc();
  pc.clock.CatchUp(pc.host.Now());
  if (pc.tape) pc.tape->CatchUp();
}

void SetSpeaker(uint16_t hz) {
  pc::Pc& pc = pc::ThePc();
  if (pc.speaker.Set(pc.clock.Now(), hz)) pc.host.Play(pc.speaker);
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
  pc::Pc& pc = pc::ThePc();
  pc::Micros length = pc::Micros{ms} * 1000;
  pc::Micros deadline = pc.clock.Now() + length;
  // A tape's keys due in the delay reach the program in it, however late.
  if (pc.tape) pc.tape->StartDelay(length);
  if (pc.host.Now() < deadline || pc.tape) pc::WaitUntil(deadline);
  if (pc.tape) pc.tape->EndDelay(pc.host.Now());
  pc.clock.Set(deadline);
}

void WaitForEnter() {
  pc::Pc& pc = pc::ThePc();
  pc::Keyboard& keyboard = pc.keyboard;
  pc::LineInput line;
  pc.console.readingLine = true;
  for (;;) {
    std::optional<pc::KeyEvent> key = keyboard.Take();
    if (!key) {
      pc::WaitForKey();
      continue;
    }
    if (line.Take(*key)) break;
  }
  pc.console.readingLine = false;
  CatchUpWithHost();
}

// The PC's random numbers: a 32-bit linear congruential generator that
// steps before each number and scales it to the range by a multiply.
uint16_t Random(uint16_t n) {
  uint32_t& seed = pc::ThePc().randomSeed;
  seed = seed * 134775813u + 1u;  // unsigned, so it wraps modulo 2^32
  return static_cast<uint16_t>((uint64_t{seed} * n) >> 32);
}

// The DOS clock packed into the seed: hour and minute in the low half,
// second and hundredths in the high half.
void Randomize() {
  pc::Pc& pc = pc::ThePc();
  pc::TimeOfDay time = pc.host.TimeOfDayAt(pc.clock.Now());
  if (pc.tape) time = pc.tape->SeedTime(time);
  uint32_t low = static_cast<uint32_t>(time.hour * 256 + time.minute) & 0xFFFF;
  uint32_t high = static_cast<uint32_t>(time.second * 256 + time.hundredths) & 0xFFFF;
  pc.randomSeed = high << 16 | low;
}

void ExitProgram(uint16_t code) { throw ProgramExit{code}; }

bool pc::ReadingLine() { return ThePc().console.readingLine; }
