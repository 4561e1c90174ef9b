#include "platform/script_tape.h"

#include <algorithm>
#include <utility>

namespace pc {
namespace {

// Key scripts count in whole milliseconds.
constexpr Micros kMs = 1000;
constexpr Micros kDay = Micros{24} * 60 * 60 * 1'000'000;

void Post(Interrupt interrupt, Keyboard& keyboard) {
  if (interrupt == Interrupt::Break) keyboard.Break();
  if (interrupt == Interrupt::Quit) keyboard.Quit();
}

}  // namespace

std::unique_ptr<ScriptTape> ScriptTape::Recording() {
  return std::unique_ptr<ScriptTape>(new ScriptTape(true, {}));
}

std::unique_ptr<ScriptTape> ScriptTape::Playing(KeyScript script) {
  return std::unique_ptr<ScriptTape>(new ScriptTape(false, std::move(script)));
}

ScriptTape::ScriptTape(bool recording, KeyScript script)
    : recording_(recording), script_(std::move(script)) {}

void ScriptTape::StartDelay(Micros length) {
  deadline_ = program_ + length;
  inDelay_ = true;
}

// As the virtual clock: a delay ends at its deadline, or later when the
// clock is beyond it already.
void ScriptTape::EndDelay(Micros hostNow) {
  inDelay_ = false;
  if (now_ < deadline_) Move(deadline_, hostNow);
  program_ = deadline_;
}

// As the virtual clock, which starts at a time of day and counts on by the
// program's clock: the first reading (the host's, unless the script says)
// fixes the time of day at program time 0, and every later one follows from
// it, in the recording and in its replay alike.
TimeOfDay ScriptTape::SeedTime(const TimeOfDay& host) {
  if (!script_.clock) {
    // Back to program time 0, in the hundredths the time of day counts.
    Micros back = program_ / 10'000 * 10'000 % kDay;
    script_.clock = TimeOfDayAfter(host, (kDay - back) % kDay);
  }
  return TimeOfDayAfter(*script_.clock, program_);
}

void ScriptTape::Move(Micros to, Micros hostAt) {
  now_ = to;
  movedAt_ = hostAt;
}

void ScriptTape::Pump(Keyboard& keyboard, Micros hostNow, bool waitOver) {
  if (recording_) {
    Record(keyboard, hostNow);
  } else {
    Play(keyboard, hostNow, waitOver);
  }
  afterWait_ = false;
}

void ScriptTape::Record(Keyboard& keyboard, Micros hostNow) {
  if (ended_) return;
  bool typed = typed_.Queued() > 0 || typed_.PendingInterrupt() != Interrupt::None;
  if (!typed || !afterWait_) return;
  Micros at = now_ + std::max(kMs, (hostNow - movedAt_) / kMs * kMs);
  if (inDelay_) {
    // A delay already at its end on the virtual clock: the next wait takes it.
    if (now_ + kMs > deadline_) return;
    at = std::min(at, deadline_);
  }
  Move(at, hostNow);
  while (keyboard.HasRoomFor(1)) {
    std::optional<KeyEvent> key = typed_.Take();
    if (!key) break;
    keyboard.Press(*key);
    script_.events.push_back({at, false, *key});
  }
  // A break or a quit ends the program; the script ends with a break.
  if (Interrupt interrupt = typed_.TakeInterrupt(); interrupt != Interrupt::None) {
    Post(interrupt, keyboard);
    script_.events.push_back({at, true, {}});
    ended_ = true;
  }
}

void ScriptTape::Play(Keyboard& keyboard, Micros hostNow, bool waitOver) {
  while (typed_.Take()) {
  }
  Post(typed_.TakeInterrupt(), keyboard);
  Micros due = afterWait_ ? now_ + (hostNow - movedAt_) : now_;
  if (inDelay_) due = waitOver ? deadline_ : std::min(due, deadline_);
  const std::vector<ScriptEvent>& events = script_.events;
  for (; !ended_ && next_ < events.size() && events[next_].at <= due; ++next_) {
    const ScriptEvent& event = events[next_];
    // The clock reached the event when its time had passed on the real one.
    if (event.at > now_) Move(event.at, std::min(hostNow, movedAt_ + (event.at - now_)));
    if (event.isBreak) {
      keyboard.Break();
      ended_ = true;
    } else {
      keyboard.Press(event.key);  // a full type-ahead drops it, as on the virtual clock
    }
  }
}

Micros ScriptTape::WakeAt(const Keyboard& keyboard) const {
  if (recording_) {
    bool waiting = typed_.PendingInterrupt() != Interrupt::None ||
                   (typed_.Queued() > 0 && keyboard.HasRoomFor(1));
    // A delay at its end on the virtual clock cannot name a time: the
    // next wait takes what waits.
    bool stamped = !inDelay_ || now_ + kMs <= deadline_;
    return waiting && stamped && !ended_ ? 0 : kForever;
  }
  if (PlayedOut()) return kForever;
  Micros at = script_.events[next_].at;
  if (inDelay_ && at > deadline_) return kForever;  // the delay ends first
  return movedAt_ + (at - now_);
}

}  // namespace pc
