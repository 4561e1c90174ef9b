// On Windows the console's control events stand in for the signals: Ctrl+C,
// Ctrl+Break, the console window closing, and logging off or shutting down
// while the program runs in a console (a windowed program hears of those
// through its window: platform/sdl/x11_windows.cpp). The system calls the
// handler on a thread of its own, so no watch thread is needed: the handler
// itself wakes the host.
#include <windows.h>

#include <chrono>

#include "platform/sdl/signal_watch.h"

namespace pc {
namespace {

std::atomic<bool> raised{false};
std::atomic<SignalWatch*> watching{nullptr};

}  // namespace

void SignalWatch::Start(std::function<void()> wake) {
  Stop();
  wake_ = std::move(wake);
  raised.store(false);
  watching.store(this);
  // Defined here for its access to Watch.
  static PHANDLER_ROUTINE handler = [](DWORD event) -> BOOL {
    raised.store(true);
    if (SignalWatch* watch = watching.load()) watch->Watch();
    if (event == CTRL_C_EVENT || event == CTRL_BREAK_EVENT) {
      // A second one, once the first was noticed, ends the process the
      // system's way.
      SetConsoleCtrlHandler(handler, FALSE);
      return TRUE;
    }
    // The system ends the process once this returns: wait for the program
    // to end first, with 255.
    ::Sleep(INFINITE);
    return TRUE;
  };
  SetConsoleCtrlHandler(handler, TRUE);
  running_ = true;
}

void SignalWatch::Stop() {
  if (!running_) return;
  running_ = false;
  watching.store(nullptr);
  // The handler stays installed: an event from now on finds nobody to wake,
  // and the program ends as it was going to.
}

bool SignalWatch::Raised() const { return raised.load(); }

bool SignalWatch::BeforeWait() { return true; }

void SignalWatch::Sleep(Micros duration) {
  std::unique_lock lock(mutex_);
  signalled_.wait_for(lock, std::chrono::microseconds(duration), [] { return raised.load(); });
}

// Called by the handler, on the system's thread.
void SignalWatch::Watch() {
  {
    std::lock_guard lock(mutex_);  // so that Sleep cannot miss the notification
  }
  signalled_.notify_all();
  if (wake_) wake_();
}

}  // namespace pc
