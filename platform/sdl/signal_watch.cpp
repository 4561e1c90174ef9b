#include "platform/sdl/signal_watch.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <iterator>
#include <system_error>

namespace pc {
namespace {

static_assert(std::atomic<bool>::is_always_lock_free, "the handler needs a lock-free flag");

// Shared with the handler, so they live for the whole process: a handler
// that runs while the host stops must never write into a closed descriptor.
std::atomic<bool> raised{false};
int pipeFds[2] = {-1, -1};
// The signals that ask the program to end: Ctrl+C, a kill, and the terminal
// closing. Each ends the game through its clean exit, with 255.
constexpr int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
struct sigaction oldActions[std::size(kSignals)];

extern "C" void OnSignal(int) {
  int savedErrno = errno;
  raised.store(true);
  char byte = 1;
  ssize_t ignored = write(pipeFds[1], &byte, 1);  // a full pipe is awake already
  (void)ignored;
  errno = savedErrno;
}

bool MakePipe() {
  if (pipeFds[0] >= 0) return true;
  return pipe2(pipeFds, O_CLOEXEC | O_NONBLOCK) == 0;
}

}  // namespace

void SignalWatch::Start(std::function<void()> wake) {
  Stop();
  if (!MakePipe()) return;
  wake_ = std::move(wake);
  raised.store(false);
  stopping_.store(false);
  struct sigaction action = {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART | SA_RESETHAND;
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &action, &oldActions[i]);
  running_ = true;
}

void SignalWatch::Stop() {
  if (!running_) return;
  running_ = false;
  for (size_t i = 0; i < std::size(kSignals); ++i) sigaction(kSignals[i], &oldActions[i], nullptr);
  if (!thread_.joinable()) return;
  stopping_.store(true);
  char byte = 0;
  ssize_t ignored = write(pipeFds[1], &byte, 1);
  (void)ignored;
  thread_.join();
}

bool SignalWatch::Raised() const { return raised.load(); }

bool SignalWatch::BeforeWait() {
  if (!running_ || thread_.joinable()) return true;
  // A signal that came before finds its byte in the pipe.
  try {
    thread_ = std::thread([this] { Watch(); });
  } catch (const std::system_error&) {
    return false;  // tried again before the next wait
  }
  return true;
}

void SignalWatch::Sleep(Micros duration) {
  if (!BeforeWait()) duration = std::min(duration, kUnwatchedWait);
  std::unique_lock lock(mutex_);
  signalled_.wait_for(lock, std::chrono::microseconds(duration), [] { return raised.load(); });
}

void SignalWatch::Watch() {
  pollfd readable = {pipeFds[0], POLLIN, 0};
  while (!stopping_.load()) {
    if (poll(&readable, 1, -1) < 0 && errno != EINTR) break;
    char bytes[64];
    while (read(pipeFds[0], bytes, sizeof bytes) > 0) {
    }
    if (stopping_.load() || !raised.load()) continue;
    {
      std::lock_guard lock(mutex_);  // so that Sleep cannot miss the notification
    }
    signalled_.notify_all();
    if (wake_) wake_();
  }
}

}  // namespace pc
