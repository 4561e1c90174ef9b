#include "fuzz/console_probe_host.h"

#include <algorithm>

#include "fuzz/require.h"
#include "platform/pc.h"

namespace fuzz {

ConsoleProbeHost::ConsoleProbeHost(Options options, std::vector<pc::Micros> quitTimes)
    : HeadlessHost(options), script_(std::move(options.script)), quitTimes_(std::move(quitTimes)) {
  std::sort(quitTimes_.begin(), quitTimes_.end());
}

void ConsoleProbeHost::Start() {
  HeadlessHost::Start();
  nextQuit_ = 0;
  mirror_.clear();
  taken_.clear();
  nextScripted_ = 0;
  waits_ = 0;
  interrupted_ = false;
}

// The type-ahead can lose keys only at its front: its size and a copy's
// first key are enough to follow it between pumps.
void ConsoleProbeHost::Sync() {
  const pc::Keyboard& keyboard = pc::ThePc().keyboard;
  Require(keyboard.Queued() <= mirror_.size(), "keys leave the queue only when the program reads them");
  while (mirror_.size() > keyboard.Queued()) {
    taken_.push_back(mirror_.front());
    mirror_.pop_front();
  }
  if (keyboard.Queued() > 0) {
    pc::Keyboard copy = keyboard;
    Require(copy.Take() == mirror_.front(), "the program reads the oldest key first");
  }
}

bool ConsoleProbeHost::Pump(pc::Keyboard& keyboard) {
  ++waits_;
  Sync();
  const size_t before = keyboard.Queued();
  const bool repaint = HeadlessHost::Pump(keyboard);

  // Walking the type-ahead costs a pass over it: only when keys came.
  const size_t after = keyboard.Queued();
  Require(after >= before, "a pump takes no key from the queue");
  if (after > before) {
    pc::Keyboard copy = keyboard;
    for (size_t i = 0; i < before; ++i) {
      Require(copy.Take() == mirror_[i], "a pump only appends keys to the queue");
    }
    std::vector<pc::KeyEvent> arrived;
    while (std::optional<pc::KeyEvent> key = copy.Take()) arrived.push_back(*key);
    MatchArrivals(arrived);
    mirror_.insert(mirror_.end(), arrived.begin(), arrived.end());
  }
  const bool broken = keyboard.PendingInterrupt() == pc::Interrupt::Break;
  AccountForDue(after == pc::Keyboard::kCapacity, broken);

  if (keyboard.PendingInterrupt() != pc::Interrupt::None) interrupted_ = true;
  if (nextQuit_ < quitTimes_.size() && quitTimes_[nextQuit_] <= Now()) {
    ++nextQuit_;
    keyboard.Quit();
    interrupted_ = true;
  }
  return repaint;
}

// A quit due before the wake-up cuts the wait short, as a closed window
// does: until then, the program waits for that time.
void ConsoleProbeHost::Wait(pc::WaitFor what, pc::Micros wakeAt) {
  const bool quitDue = what != pc::WaitFor::Poll && nextQuit_ < quitTimes_.size() &&
                       quitTimes_[nextQuit_] < wakeAt;
  if (quitDue) {
    HeadlessHost::Wait(pc::WaitFor::Time, std::max(Now(), quitTimes_[nextQuit_]));
  } else {
    HeadlessHost::Wait(what, wakeAt);
  }
}

void ConsoleProbeHost::MatchArrivals(const std::vector<pc::KeyEvent>& arrived) {
  for (const pc::KeyEvent& key : arrived) {
    Require(nextScripted_ < script_.size() && !script_[nextScripted_].isBreak &&
                script_[nextScripted_].key == key,
            "keys arrive as the script has them, in its order");
    Require(script_[nextScripted_].at <= Now(), "no key arrives before its time");
    ++nextScripted_;
  }
}

void ConsoleProbeHost::AccountForDue(bool full, bool broken) {
  for (; nextScripted_ < script_.size() && script_[nextScripted_].at <= Now(); ++nextScripted_) {
    // A break stops the deliveries at its arrival, and ends the program.
    if (script_[nextScripted_].isBreak) {
      Require(broken, "a break due has arrived");
      return;
    }
    Require(full, "every key due has arrived, unless the queue was full");
  }
}

}  // namespace fuzz
