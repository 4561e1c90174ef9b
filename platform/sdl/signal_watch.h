// SIGINT, SIGTERM and SIGHUP, which end the program like the window's close button.
//
// A signal handler may do next to nothing, so it only raises a flag and
// writes a byte into a pipe. A small thread waits on that pipe and wakes the
// host from whatever it waits in: SDL's event wait (through `wake`) or Sleep.
// The thread starts with the first wait: until then the process has one
// thread, and the libraries that open the window lock nothing (X's input
// method reads its files a character at a time, each a lock when threaded).
// A second signal of the same kind, once the first was noticed, ends the
// process the system's way.
#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <thread>

#include "platform/clock.h"

namespace pc {

// Neither copied nor moved: its thread and its lock are its own.
class SignalWatch {
 public:
  ~SignalWatch() { Stop(); }

  // Installs the handlers. `wake` runs on the watch thread after a signal.
  void Start(std::function<void()> wake);
  // Puts the old handlers back and ends the thread.
  void Stop();

  // A signal came since Start.
  bool Raised() const;
  // How long a wait lasts at most while the thread cannot start (no memory
  // for it): the signal's flag is then seen at the next wake.
  static constexpr Micros kUnwatchedWait = 100'000;

  // Before any wait that a signal must end: starts the thread, once. False
  // when the thread cannot start; the wait then lasts kUnwatchedWait at most.
  bool BeforeWait();
  // Sleeps for `duration` or until a signal comes.
  void Sleep(Micros duration);

 private:
  void Watch();

  std::function<void()> wake_;
  std::thread thread_;
  std::atomic<bool> stopping_{false};
  std::mutex mutex_;
  std::condition_variable signalled_;
  bool running_ = false;
};

}  // namespace pc
