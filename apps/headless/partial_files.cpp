#include "apps/headless/partial_files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <cstring>

namespace cli {
namespace {

// The partial files as the signal handler sees them. A run has at most a
// few at once (two outputs and a picture, each with a temporary file and
// perhaps a file it made); one that finds no free place is still removed
// when given up, only not on a signal.
constexpr int kPlaces = 16;
std::atomic<const PartialFile::Entry*> places[kPlaces];
static_assert(std::atomic<const PartialFile::Entry*>::is_always_lock_free,
              "the handler needs lock-free places");

// Only calls a signal handler may make.
void RemoveIfSame(const PartialFile::Entry& entry) {
  struct stat info;
  if (fstatat(entry.folder, entry.name, &info, AT_SYMLINK_NOFOLLOW) == 0 &&
      info.st_dev == entry.device && info.st_ino == entry.inode) {
    unlinkat(entry.folder, entry.name, 0);
  }
}

extern "C" void RemovePartialFilesAndDie(int signal) {
  for (std::atomic<const PartialFile::Entry*>& place : places) {
    if (const PartialFile::Entry* entry = place.load()) RemoveIfSame(*entry);
  }
  // The handler was reset to the default on entry; the signal, blocked
  // while this runs, ends the tool as soon as it returns.
  raise(signal);
}

}  // namespace

void HandleSignals() {
  std::signal(SIGPIPE, SIG_IGN);
  struct sigaction action = {};
  action.sa_handler = RemovePartialFilesAndDie;
  action.sa_flags = SA_RESETHAND;
  sigemptyset(&action.sa_mask);
  const int kSignals[] = {SIGINT, SIGTERM, SIGHUP};
  for (int signal : kSignals) sigaddset(&action.sa_mask, signal);
  for (int signal : kSignals) {
    // A signal the tool was started to ignore (nohup) stays ignored.
    struct sigaction old;
    if (sigaction(signal, nullptr, &old) == 0 && old.sa_handler == SIG_IGN) continue;
    sigaction(signal, &action, nullptr);
  }
}

void PartialFile::Set(int folder, const std::string& name, const struct stat& file) {
  Forget();
  if (name.size() >= sizeof entry_.name) return;
  entry_.folder = folder;
  entry_.device = file.st_dev;
  entry_.inode = file.st_ino;
  std::memcpy(entry_.name, name.c_str(), name.size() + 1);
  set_ = true;
  for (std::atomic<const Entry*>& place : places) {
    const Entry* empty = nullptr;
    if (place.compare_exchange_strong(empty, &entry_)) break;
  }
}

void PartialFile::Remove() {
  if (set_) RemoveIfSame(entry_);
  Forget();
}

void PartialFile::Forget() {
  for (std::atomic<const Entry*>& place : places) {
    const Entry* mine = &entry_;
    place.compare_exchange_strong(mine, nullptr);
  }
  set_ = false;
}

}  // namespace cli
