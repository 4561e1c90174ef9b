#include "fuzz/console_probe_host.h"

#include <algorithm>

#include "fuzz/require.h"
#include "platform/line_input.h"

namespace fuzz {

std::vector<pc::KeyEvent> QueuedKeys(const pc::KeyQueue& queue) {
  pc::KeyQueue copy = queue;
  std::vector<pc::KeyEvent> keys;
  while (!copy.Empty()) keys.push_back(copy.Pop());
  return keys;
}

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

void ConsoleProbeHost::Sync() {
  const std::vector<pc::KeyEvent> queued = QueuedKeys(machine_->keys);
  Require(queued.size() <= mirror_.size() &&
              std::equal(queued.begin(), queued.end(), mirror_.end() - static_cast<ptrdiff_t>(queued.size())),
          "between waits keys leave the queue only from its front");
  while (mirror_.size() > queued.size()) {
    taken_.push_back(mirror_.front());
    mirror_.pop_front();
  }
}

void ConsoleProbeHost::Wait(pc::Micros deadline, bool untilInput) {
  ++waits_;
  Sync();
  const std::vector<pc::KeyEvent> before = QueuedKeys(machine_->keys);
  // A quit due before the deadline cuts the wait short, as a closed window does.
  const bool quitDue = nextQuit_ < quitTimes_.size() && quitTimes_[nextQuit_] < deadline;
  HeadlessHost::Wait(quitDue ? std::max(Now(), quitTimes_[nextQuit_]) : deadline, untilInput);

  const std::vector<pc::KeyEvent> after = QueuedKeys(machine_->keys);
  Require(after.size() >= before.size() && std::equal(before.begin(), before.end(), after.begin()),
          "a wait only appends keys to the queue");
  const std::vector<pc::KeyEvent> arrived(after.begin() + static_cast<ptrdiff_t>(before.size()), after.end());
  MatchArrivals(arrived);
  AccountForDue(after.size() == pc::KeyQueue::kCapacity);
  mirror_.insert(mirror_.end(), arrived.begin(), arrived.end());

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
