// Key scripts: the keys a headless run receives, and when.
//
// A script is a list of tokens separated by white space. A single character
// is the key that types it (UTF-8, which must have a code page 437 byte); a
// longer token names a key (enter, up, f1, ctrl-a ... see key_names.h) or is
// "ctrl-break", a break instead of a key; "+N" lets N milliseconds pass. Keys
// arrive at the script's clock, which starts at 0 and which each +N moves on,
// so keys with no +N between them arrive together, queued in order.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/headless/headless_host.h"

namespace cli {

// Where a script went wrong: the token's line and column (both from 1, the
// column in characters) and what is wrong with it.
struct ScriptError {
  int64_t line = 0;
  int64_t column = 0;
  std::string message;
};

// The script's clock stops short of this (about 31 years), so no sum of
// times can overflow.
inline constexpr int64_t kMaxScriptMs = 1'000'000'000'000;

// Parses a script handed over in pieces of any size: a token may straddle
// two pieces. Work and memory grow with the script's length only, so
// replays of millions of keys parse in one pass.
class KeyScriptParser {
 public:
  // False once the script has an error; the rest is then ignored.
  bool Feed(std::string_view piece);
  // The script has ended. False when it has an error.
  bool Finish();

  const std::optional<ScriptError>& Error() const { return error_; }
  std::vector<pc::ScriptEvent>& Events() { return events_; }

 private:
  void EndToken();
  void Fail(std::string message);

  std::vector<pc::ScriptEvent> events_;
  std::optional<ScriptError> error_;
  pc::Micros clock_ = 0;
  std::string token_;
  int64_t tokenLine_ = 0;
  int64_t tokenColumn_ = 0;
  int64_t line_ = 1;
  int64_t column_ = 1;
};

struct ParsedScript {
  std::vector<pc::ScriptEvent> events;
  std::optional<ScriptError> error;
};

// A whole script at once.
ParsedScript ParseKeyScript(std::string_view text);

}  // namespace cli
