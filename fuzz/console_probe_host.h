// The headless host with a witness of its key deliveries, for the console
// fuzzer: it sees the keyboard before and after every pump, checks that a
// pump only ever appends keys of the script, in its order, dropping only
// those that arrive at a full type-ahead, and that between pumps keys leave
// only from the front. It also brings the window's quit (which the headless
// host has no script event for) at given times.
#pragma once

#include <cstddef>
#include <deque>
#include <vector>

#include "platform/headless/headless_host.h"

namespace fuzz {

class ConsoleProbeHost : public pc::HeadlessHost {
 public:
  ConsoleProbeHost(Options options, std::vector<pc::Micros> quitTimes);

  // Takes note of the keys the program has read since the last look: the
  // type-ahead must be what arrived, less some keys from its front.
  void Sync();
  // Every key the program has taken from the type-ahead, in order.
  const std::vector<pc::KeyEvent>& Taken() const { return taken_; }
  // The keys that arrived and are not yet taken, oldest first.
  const std::deque<pc::KeyEvent>& Queued() const { return mirror_; }
  // Pumps so far; a read served without one took nothing from the host.
  size_t Waits() const { return waits_; }
  // A break or a quit has reached the program.
  bool Interrupted() const { return interrupted_; }

  void Start() override;
  bool Pump(pc::Keyboard& keyboard) override;
  void Wait(pc::WaitFor what, pc::Micros wakeAt) override;

 private:
  // The keys that came in a pump must be the script's next ones.
  void MatchArrivals(const std::vector<pc::KeyEvent>& arrived);
  // After a pump every key due by now has come, or was dropped because
  // the type-ahead was full.
  void AccountForDue(bool full, bool broken);

  std::vector<pc::ScriptEvent> script_;
  std::vector<pc::Micros> quitTimes_;
  size_t nextQuit_ = 0;
  std::deque<pc::KeyEvent> mirror_;
  std::vector<pc::KeyEvent> taken_;
  size_t nextScripted_ = 0;
  size_t waits_ = 0;
  bool interrupted_ = false;
};

}  // namespace fuzz
