// Key scripts: the keys a headless run receives, and when.
//
// A script is a list of tokens separated by white space. A single character
// is the key that types it (UTF-8, which must have a code page 437 byte); a
// longer token names a key (enter, up, f1, ctrl-a ... the names of
// platform/pc_keys.h) or is "ctrl-break", a break instead of a key; "+N"
// lets N milliseconds pass, at most a day. "clock HH:MM:SS.cc" before
// everything else gives the time of day at program time 0 (the hundredths
// may be left out); a recorded game starts so. Keys arrive at the script's
// clock, which starts at 0 and which each +N moves on, so keys with no +N
// between them arrive together, queued in order; more of them than the
// keyboard queue holds is an error, since those beyond it could never reach
// the program. A byte-order mark at the very start, which some editors
// write, is no part of the script.
//
// The parser reads strictly, so that any input, even an endless one, fails
// early or parses in little memory: a control byte is an error where it
// stands, a token longer than kLongestToken as soon as it is, and malformed
// UTF-8 at the end of its token.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/clock.h"
#include "platform/headless/headless_host.h"
#include "platform/script_event.h"

namespace cli {

// Where a script went wrong: the token's line and column (both from 1, the
// column in characters) and what is wrong with it.
struct ScriptError {
  int64_t line = 0;
  int64_t column = 0;
  std::string message;
};

// The script's clock stops short of this (about 31 years), so no sum of
// times can overflow; a run may set a shorter limit.
inline constexpr int64_t kMaxScriptMs = 1'000'000'000'000;
// The longest wait one +N may give: a day. Longer ones are surely mistakes,
// and the program's own timing loops would take hours of real time on them.
inline constexpr int64_t kMaxWaitMs = 24 * 60 * 60 * 1000;
// No key name and no +N up to a day needs more bytes than this.
inline constexpr size_t kLongestToken = 32;

// Parses a script handed over in pieces of any size: a token may straddle
// two pieces. Events() holds the events parsed so far; a reader that takes
// them away as it goes parses a script of any length in fixed memory.
class KeyScriptParser {
 public:
  // The clock may reach `longestMs` and no further; the error for a +N that
  // takes it beyond ends with `why` (what sets the limit).
  explicit KeyScriptParser(int64_t longestMs = kMaxScriptMs - 1,
                           std::string why = "the longest a script may run");

  // False once the script has an error; the rest is then ignored.
  bool Feed(std::string_view piece);
  // The script has ended. False when it has an error.
  bool Finish();

  const std::optional<ScriptError>& Error() const { return error_; }
  std::vector<pc::ScriptEvent>& Events() { return events_; }
  // The script's clock line, once parsed.
  const std::optional<pc::TimeOfDay>& StartClock() const { return startClock_; }

 private:
  void PassTheMark();
  void Take(char c);
  void AddToToken(char c);
  void EndToken();
  void Fail(std::string message);
  void FailAt(int64_t line, int64_t column, std::string message);

  int64_t longestMs_;
  std::string longestWhy_;
  size_t markBytesSeen_ = 0;  // of a byte-order mark at the start; its size once past it
  std::vector<pc::ScriptEvent> events_;
  std::optional<ScriptError> error_;
  bool tokenSeen_ = false;   // a token came before: no clock line any more
  bool clockNext_ = false;   // the token after "clock" is its time of day
  int64_t clockLine_ = 0;
  int64_t clockColumn_ = 0;
  std::optional<pc::TimeOfDay> startClock_;
  pc::Micros clock_ = 0;
  size_t keysAtClock_ = 0;  // keys so far at this moment of the clock
  std::string token_;
  int64_t tokenLine_ = 0;
  int64_t tokenColumn_ = 0;
  int64_t line_ = 1;
  int64_t column_ = 1;
};

struct ParsedScript {
  std::vector<pc::ScriptEvent> events;
  std::optional<pc::TimeOfDay> clock;
  std::optional<ScriptError> error;
};

// A whole script at once.
ParsedScript ParseKeyScript(std::string_view text);

// A game as a script that parses back to it: its clock line, then a line for
// each key or break, "+N" after the one before. Empty when a key has no
// name in the script (none of the PC key table's keys lacks one).
std::string FormatKeyScript(const pc::KeyScript& script);

}  // namespace cli
