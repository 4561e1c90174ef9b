#include "fuzz/console_probe_host.h"

#include <algorithm>

#include "fuzz/require.h"
#include "platform/line_input.h"

namespace fuzz {

ConsoleProbeHost::ConsoleProbeHost(Options options, std::vector<pc::Micros> quitTimes)
    : HeadlessHost(options), script_(std::move(options.script)), quitTimes_(std::move(quitTimes)) {
  std::sort(quitTimes_.begin(), quitTimes_.end());
}

void ConsoleProbeHost::Attach(pc::Machine& machine) {
  HeadlessHost::Attach(machine);
  machine_ = &machine;
  nextQuit_ = 0;
  mirror_.clear();
  taken_.clear();
  nextScripted_ = 0;
  waits_ = 0;
  interrupted_ = false;
}

// The queue can lose keys only at its front; a look at the front and the
// size is enough to follow it between waits, and costs nothing.
void ConsoleProbeHost::Sync() {
  const pc::KeyQueue& queue = machine_->keys;
  Require(queue.Size() <= mirror_.size(), "keys leave the queue only when the program reads them");
  while (mirror_.size() > queue.Size()) {
    taken_.push_back(mirror_.front());
    mirror_.pop_front();
  }
  Require(queue.Empty() || queue.Front() == mirror_.front(), "the program reads the oldest key first");
}

void ConsoleProbeHost::Wait(pc::Micros deadline, bool untilInput) {
  ++waits_;
  Sync();
  const size_t before = machine_->keys.Size();
  // A quit due before the deadline cuts the wait short, as a closed window does.
  const bool quitDue = nextQuit_ < quitTimes_.size() && quitTimes_[nextQuit_] < deadline;
  HeadlessHost::Wait(quitDue ? std::max(Now(), quitTimes_[nextQuit_]) : deadline, untilInput);

  // Walking the queue costs a pass over it: only when keys came.
  const size_t after = machine_->keys.Size();
  Require(after >= before, "a wait takes no key from the queue");
  if (after > before) {
    pc::KeyQueue copy = machine_->keys;
    for (size_t i = 0; i < before; ++i) {
      Require(copy.Pop() == mirror_[i], "a wait only appends keys to the queue");
    }
    std::vector<pc::KeyEvent> arrived;
    while (!copy.Empty()) arrived.push_back(copy.Pop());
    MatchArrivals(arrived);
    mirror_.insert(mirror_.end(), arrived.begin(), arrived.end());
  } else {
    Require(after == 0 || machine_->keys.Front() == mirror_.front(), "a wait leaves the queued keys alone");
  }
  AccountForDue(after == pc::KeyQueue::kCapacity);

  if (machine_->interrupt != pc::Interrupt::None) interrupted_ = true;
  if (nextQuit_ < quitTimes_.size() && quitTimes_[nextQuit_] <= Now()) {
    ++nextQuit_;
    if (machine_->interrupt == pc::Interrupt::None) machine_->interrupt = pc::Interrupt::Quit;
    interrupted_ = true;
  }
  Require(machine_->cursorColumn >= 0 && machine_->cursorColumn < pc::kTextColumns &&
              machine_->cursorRow >= 0 && machine_->cursorRow < pc::kTextRows,
          "the echo cursor stays on the screen");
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

void ConsoleProbeHost::AccountForDue(bool queueFull) {
  // A break stops the deliveries at its arrival, and ends the program.
  if (machine_->interrupt == pc::Interrupt::Break) return;
  for (; nextScripted_ < script_.size() && script_[nextScripted_].at <= Now(); ++nextScripted_) {
    Require(queueFull && !script_[nextScripted_].isBreak,
            "every key due has arrived, unless the queue was full");
  }
}

}  // namespace fuzz
