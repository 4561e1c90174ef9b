#include "platform/headless/headless_host.h"

#include <algorithm>

#include "platform/console.h"

namespace pc {

HeadlessHost::HeadlessHost(Options options) : options_(std::move(options)) {}

const std::vector<ToneRecord>& HeadlessHost::Tones() const { return tones_; }
const Screen& HeadlessHost::LastShown() const { return lastShown_; }
bool HeadlessHost::RanOutOfKeys() const { return ranOutOfKeys_; }

void HeadlessHost::Attach(Machine& machine) {
  machine_ = &machine;
  now_ = 0;
  nextEvent_ = nextShot_ = 0;
  ranOutOfKeys_ = false;
  displayOpen_ = false;
  tones_.clear();
  speakerHz_ = 0;
  speakerSince_ = 0;
  lastShown_.Clear(0);
}

bool HeadlessHost::OpenDisplay() {
  displayOpen_ = options_.hasDisplay;
  return displayOpen_;
}

void HeadlessHost::CloseDisplay() {
  // What graphics left on the screen was the last thing shown before text mode.
  if (displayOpen_) lastShown_ = machine_->screen;
  displayOpen_ = false;
}

Micros HeadlessHost::Now() { return now_; }

void HeadlessHost::Wait(Micros deadline, bool untilInput) {
  Present();
  bool nothingToRead = machine_->keys.Empty() && machine_->interrupt == Interrupt::None;
  if (untilInput && nothingToRead) {
    if (options_.onIdle) options_.onIdle(Shown());
    const ScriptEvent* nextEvent = NextEvent();
    Micros next = nextEvent ? nextEvent->at : kForever;
    Micros until = std::min(next, deadline);
    if (until == kForever) EndOutOfKeys();
    AdvanceTo(std::max(now_, until));
  } else if (untilInput) {
    AdvanceTo(now_);
  } else {
    // A poll with nothing queued and nothing more to come would poll forever.
    bool poll = deadline <= now_;
    if (poll && nothingToRead && machine_->pendingScan < 0 && !NextEvent()) {
      if (options_.onIdle) options_.onIdle(Shown());
      EndOutOfKeys();
    }
    AdvanceTo(std::max(now_, deadline));
  }
}

void HeadlessHost::SetSpeaker(Micros at, uint16_t hz) {
  if (hz == speakerHz_) return;  // the same tone goes on, or silence stays
  if (speakerHz_ != 0 && at > speakerSince_) {
    tones_.push_back({speakerSince_, speakerHz_, at - speakerSince_});
  }
  speakerHz_ = hz;
  speakerSince_ = at;
}

TimeOfDay HeadlessHost::TimeOfDayNow() {
  constexpr int64_t kHundredthsPerDay = 24 * 60 * 60 * 100;
  const TimeOfDay& start = options_.clockStart;
  int64_t hundredths =
      ((int64_t{start.hour} * 60 + start.minute) * 60 + start.second) * 100 + start.hundredths;
  hundredths = (hundredths + now_ / 10'000) % kHundredthsPerDay;
  TimeOfDay time;
  time.hundredths = static_cast<int>(hundredths % 100);
  time.second = static_cast<int>(hundredths / 100 % 60);
  time.minute = static_cast<int>(hundredths / 6000 % 60);
  time.hour = static_cast<int>(hundredths / 360000);
  return time;
}

void HeadlessHost::Shutdown() {
  // A program that ends in graphics leaves its picture on the display.
  if (displayOpen_) lastShown_ = machine_->screen;
  SetSpeaker(std::max(now_, machine_->programTime), 0);
}

void HeadlessHost::Present() {
  if (!machine_->screenChanged) return;
  if (displayOpen_) lastShown_ = machine_->screen;
  machine_->screenChanged = false;
}

const Screen& HeadlessHost::Shown() const { return displayOpen_ ? machine_->screen : black_; }

const ScriptEvent* HeadlessHost::NextEvent() {
  if (nextEvent_ < options_.script.size()) return &options_.script[nextEvent_];
  if (!nextFromMore_ && !moreEnded_ && options_.moreScript) {
    nextFromMore_ = options_.moreScript();
    moreEnded_ = !nextFromMore_;
  }
  return nextFromMore_ ? &*nextFromMore_ : nullptr;
}

void HeadlessHost::TakeEvent() {
  if (nextEvent_ < options_.script.size()) {
    ++nextEvent_;
  } else {
    nextFromMore_.reset();
  }
}

void HeadlessHost::AdvanceTo(Micros until) {
  for (const ScriptEvent* next = NextEvent(); next && next->at <= until; next = NextEvent()) {
    const ScriptEvent event = *next;
    TakeEvent();
    if (event.isBreak) {
      Micros at = std::max(now_, event.at);
      TakeShotsUpTo(at);
      now_ = at;
      machine_->interrupt = Interrupt::Break;
      return;
    }
    machine_->keys.Push(event.key);  // a full queue drops the key, as the BIOS does
  }
  TakeShotsUpTo(until);
  now_ = until;
}

void HeadlessHost::TakeShotsUpTo(Micros time) {
  const std::vector<Micros>& shots = options_.shotTimes;
  for (; nextShot_ < shots.size() && shots[nextShot_] <= time; ++nextShot_) {
    if (options_.onShotAt) options_.onShotAt(shots[nextShot_], Shown());
  }
}

void HeadlessHost::EndOutOfKeys() {
  ranOutOfKeys_ = true;
  throw ProgramExit{kOutOfKeysExitCode};
}

}  // namespace pc
