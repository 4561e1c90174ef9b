// Fuzzes the console's key reads: a byte stream becomes a key script (keys,
// bursts that overflow the queue, breaks and quits, at any times) and a
// sequence of ReadKey, KeyPressed, WaitForEnter and Delay calls, each
// checked against what the keys should have given it.
#include <cstddef>
#include <cstdint>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/console_probe_host.h"
#include "fuzz/require.h"
#include "platform/console.h"
#include "platform/line_input.h"
#include "platform/pc.h"
#include "platform/program.h"

namespace {

// Bounds that keep one input's work small but still let a burst overflow
// the 4096-key queue.
constexpr size_t kMaxScriptKeys = 12000;
constexpr int kMaxBurst = 5000;
constexpr int kMaxCalls = 256;

// Program takes no arguments, so its calls reach the input and the host through these. Both point
// at locals of LLVMFuzzerTestOneInput and are set anew for each input.
FuzzedDataProvider* input;
fuzz::ConsoleProbeHost* probe;
int callsMade;
// False until Program has left its loop by itself; an exit code of 0 is accepted only then.
bool lastCallMade;
// The scan code the last key without a character left for the next ReadKey.
int owedScan;

constexpr uint8_t kEnter = 13;

// Gaps on four scales, in microseconds: none, so that events share a moment; up to 0.1 s; up to 10
// s; and up to 2^40, about 12.7 days.
pc::Micros NextDelay(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return 0;
    case 1: return in.ConsumeIntegralInRange<pc::Micros>(1, 100'000);
    case 2: return in.ConsumeIntegralInRange<pc::Micros>(0, 10'000'000);
    default: return in.ConsumeIntegralInRange<pc::Micros>(0, pc::Micros{1} << 40);
  }
}

pc::KeyEvent NextKey(FuzzedDataProvider& in) {
  // The editing keys often, so that lines get edited and ended.
  if (in.ConsumeBool()) {
    // The 0 gives a key without a character, whose scan code the next ReadKey must return.
    const uint8_t ascii = in.PickValueInArray<uint8_t>({kEnter, 8, 27, 1, 4, 6, 19, 26, 0, 'a', ' '});
    return {ascii, in.ConsumeIntegral<uint8_t>()};
  }
  const uint8_t ascii = in.ConsumeIntegral<uint8_t>();
  return {ascii, in.ConsumeIntegral<uint8_t>()};
}

struct Script {
  std::vector<pc::ScriptEvent> events;
  std::vector<pc::Micros> quits;
};

// Gaps are only added, so the events come out in order of time, as the probe needs: it stops
// looking at the first one not yet due. With at most 64 gaps the time stays within 2^46.
Script ReadScript(FuzzedDataProvider& in) {
  Script script;
  pc::Micros at = 0;
  const int length = in.ConsumeIntegralInRange(0, 64);
  for (int i = 0; i < length && script.events.size() < kMaxScriptKeys; ++i) {
    at += NextDelay(in);
    switch (in.ConsumeIntegralInRange(0, 15)) {
      case 0: script.events.push_back({at, true, {}}); break;
      case 1: script.quits.push_back(at); break;
      case 2: {
        const pc::KeyEvent key = NextKey(in);
        const int count = in.ConsumeIntegralInRange(1, kMaxBurst);
        // A burst is one key repeated at one time. 5000 of them come due together, 904 more than
        // an empty queue holds, which exercises the dropping of keys.
        for (int k = 0; k < count && script.events.size() < kMaxScriptKeys; ++k) {
          script.events.push_back({at, false, key});
        }
        break;
      }
      default: script.events.push_back({at, false, NextKey(in)}); break;
    }
  }
  return script;
}

void RequireCursorOnScreen() {
  const pc::ConsoleText& console = pc::ThePc().console;
  fuzz::Require(console.cursorColumn >= 0 && console.cursorColumn < pc::kTextColumns &&
                    console.cursorRow >= 0 && console.cursorRow < pc::kTextRows,
                "the echo cursor stays on the screen");
}

// Which case applies is noted before the read, as ReadKey changes it. After a key {0, 72} the
// first call returns 0 and sets owedScan to 72; the second returns 72 without a pump or another
// key, and sets it back to -1.
void CallReadKey() {
  pc::Keyboard& keyboard = pc::ThePc().keyboard;
  const bool owed = keyboard.ScanOwed();
  const int pending = owedScan;
  fuzz::Require(owed == (pending >= 0), "a scan code is owed after a key without a character");
  const size_t taken = probe->Taken().size();
  const size_t waits = probe->Waits();
  const char code = ReadKey();
  // The probe learns of taken keys only in Sync or a pump; without this the key just read would
  // still count as queued.
  probe->Sync();
  if (owed) {
    fuzz::Require(static_cast<uint8_t>(code) == pending, "the second read gives the scan code");
    fuzz::Require(probe->Waits() == waits && probe->Taken().size() == taken,
                  "the scan code comes without waiting or taking a key");
    fuzz::Require(!keyboard.ScanOwed(), "the scan code is given once");
    owedScan = -1;
    return;
  }
  fuzz::Require(probe->Taken().size() == taken + 1, "ReadKey takes exactly one key");
  const pc::KeyEvent key = probe->Taken().back();
  fuzz::Require(static_cast<uint8_t>(code) == key.ascii, "ReadKey gives the oldest key's character");
  // -1 stands for nothing owed, because 0 is itself a possible scan code here.
  owedScan = key.ascii == 0 ? key.scan : -1;
  fuzz::Require(keyboard.ScanOwed() == (key.ascii == 0),
                "a key without a character leaves its scan code for the next read");
}

void CallKeyPressed() {
  const size_t taken = probe->Taken().size();
  const bool pressed = KeyPressed();
  probe->Sync();
  fuzz::Require(probe->Taken().size() == taken, "KeyPressed leaves the key queued");
  // An owed scan code counts as a waiting key even when the queue is empty.
  fuzz::Require(pressed == (!probe->Queued().empty() || pc::ThePc().keyboard.ScanOwed()),
                "KeyPressed tells whether a key waits");
}

// The keys from index taken onwards belong to this line: 'a', 8, 13 adds three, and only the last
// may be Enter. owedScan is left alone, so the next CallReadKey also checks that the line read
// neither used up nor created an owed scan code.
void CallWaitForEnter() {
  const size_t taken = probe->Taken().size();
  WaitForEnter();
  probe->Sync();
  const std::vector<pc::KeyEvent>& keys = probe->Taken();
  fuzz::Require(keys.size() > taken && keys.back().ascii == kEnter, "the line ends with Enter");
  for (size_t i = taken; i + 1 < keys.size(); ++i) {
    fuzz::Require(keys[i].ascii != kEnter, "the line ends at the first Enter");
  }
  const pc::ConsoleText& console = pc::ThePc().console;
  fuzz::Require(console.previousLength >= 0 && console.previousLength <= pc::kMaxLineLength,
                "a line holds at most 126 characters");
  for (int i = 0; i < console.previousLength; ++i) {
    // Compared as unsigned, since a character above 127 can be negative as a plain char and would
    // fail the test.
    fuzz::Require(static_cast<uint8_t>(console.previousLine[i]) >= 32, "a line holds only printable characters");
  }
}

// Keys may come due during the delay, but they must stay in the queue. A delay of 250 has to move
// the clock by 250,000 microseconds, no more and no less.
void CallDelay() {
  const uint16_t ms = input->ConsumeIntegral<uint16_t>();
  const size_t taken = probe->Taken().size();
  const pc::Micros start = pc::ThePc().clock.Now();
  Delay(ms);
  probe->Sync();
  fuzz::Require(probe->Taken().size() == taken, "Delay takes no key");
  fuzz::Require(pc::ThePc().clock.Now() == start + pc::Micros{ms} * 1000,
                "Delay moves the program's clock by exactly its length");
}

// The calls are chosen from the bytes the script left over. If none are left, no call is made and
// the run still counts as complete.
void Program() {
  for (callsMade = 0; callsMade < kMaxCalls && input->remaining_bytes() > 0; ++callsMade) {
    switch (input->ConsumeIntegralInRange(0, 3)) {
      case 0: CallReadKey(); break;
      case 1: CallKeyPressed(); break;
      case 2: CallWaitForEnter(); break;
      default: CallDelay(); break;
    }
    RequireCursorOnScreen();
  }
  lastCallMade = true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider provider(data, size);
  input = &provider;
  Script script = ReadScript(provider);
  pc::HeadlessHost::Options options;
  options.script = std::move(script.events);
  fuzz::ConsoleProbeHost host(std::move(options), std::move(script.quits));
  probe = &host;
  // These globals outlive an input: a scan code still owed at the end of the last run would
  // otherwise be expected in this one.
  lastCallMade = false;
  owedScan = -1;

  const int code = pc::RunProgram(host, Program).exitCode;
  // Each exit code is checked for its cause, not the other way round: a run that was interrupted
  // but still finished its calls may end with 0.
  switch (code) {
    case 0: fuzz::Require(lastCallMade, "a run ends early only by a break, a quit or the script's end"); break;
    case 255: fuzz::Require(host.Interrupted(), "exit code 255 only after a break or a quit"); break;
    case pc::HeadlessHost::kOutOfKeysExitCode: fuzz::Require(host.RanOutOfKeys(), "124 only when the keys ran out"); break;
    default: fuzz::Require(false, "the run ends with 0, 124 or 255");
  }
  return 0;
}
