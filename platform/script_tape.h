// A key script beside a run on a real clock: the window records the keys a
// player types as a script, or plays a script's keys back at its own pace,
// so that every key reaches the program at the same point as on the
// headless host, which runs a script on a virtual clock.
//
// On the virtual clock time moves only where the program waits: a delay
// ends at its deadline, a wait for a key at the key's time; a key reaches
// the program at the first look (a pump) at or after its time. The tape
// keeps that clock beside the real one and moves it the same way; the real
// time since it last moved gives new times their pace.
//
// Recording: what the host hands in waits in Typed() and reaches the program
// only right after a wait of the program, stamped with a time that no earlier
// look had reached (the real time since the clock last moved, at least a
// millisecond) and, in a delay, no later than its end: the virtual clock
// then hands it over in that same wait. While something waits in Typed(),
// a wait does not sleep.
// Playing: an event reaches the program when the clock reaches its time: in
// a wait as the real time since the clock last moved says, at the end of a
// delay everything up to its deadline. What the host hands in is dropped,
// but for its breaks and quits, which end the run as always.
#pragma once

#include <algorithm>
#include <cstddef>
#include <memory>

#include "platform/clock.h"
#include "platform/host.h"
#include "platform/keyboard.h"
#include "platform/script_event.h"

namespace pc {

class ScriptTape {
 public:
  static std::unique_ptr<ScriptTape> Recording();
  static std::unique_ptr<ScriptTape> Playing(KeyScript script);

  // Where the host hands in its keys, breaks and quits.
  Keyboard& Typed() { return typed_; }

  // The program's clock, as the console services move it.
  void StartDelay(Micros length);
  void EndDelay(Micros hostNow);
  void CatchUp() { program_ = std::max(program_, now_); }
  // The time of day the program reads, given the host's: on the script's
  // clock, which the first reading starts unless the script gives it.
  TimeOfDay SeedTime(const TimeOfDay& host);

  // After the host has pumped into Typed(): hands `keyboard` what reaches
  // the program now. `waitOver`: the delay being waited out has ended.
  void Pump(Keyboard& keyboard, Micros hostNow, bool waitOver);
  // The host time a wait must end by (kForever: none of the tape's).
  Micros WakeAt(const Keyboard& keyboard) const;
  // A wait for `what` has ended (or was not slept, for WakeAt).
  void AfterWait(WaitFor what) { afterWait_ = what != WaitFor::Poll; }

  // Playing: no event is left to come.
  bool PlayedOut() const { return !recording_ && (ended_ || next_ == script_.events.size()); }
  // The tape's clock: where the script stands.
  Micros Now() const { return now_; }
  // Recording: the keys so far.
  const KeyScript& Recorded() const { return script_; }

 private:
  ScriptTape(bool recording, KeyScript script);
  void Move(Micros to, Micros hostAt);
  void Record(Keyboard& keyboard, Micros hostNow);
  void Play(Keyboard& keyboard, Micros hostNow, bool waitOver);

  bool recording_;
  KeyScript script_;     // recorded so far, or to be played
  size_t next_ = 0;      // playing: the next event
  bool ended_ = false;   // a break has reached the program: nothing comes after it
  Keyboard typed_;
  Micros now_ = 0;       // the virtual clock
  Micros program_ = 0;   // the program's clock on it
  Micros deadline_ = 0;  // of the delay that waits
  bool inDelay_ = false;
  Micros movedAt_ = 0;   // host time when now_ last moved
  bool afterWait_ = false;
};

}  // namespace pc
