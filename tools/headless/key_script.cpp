/*
 * Turns script text into timed key events in one pass over its bytes. Feed gathers a token until
 * white space ends it, then EndToken either queues an event at the current clock or moves that
 * clock on. The first failure is kept and stops all further parsing. Finish has to follow the last
 * piece, or a final token with no white space after it would be lost.
 */
#include "tools/headless/key_script.h"

#include "platform/cp437.h"
#include "tools/headless/key_names.h"

namespace cli {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// UTF-8 continuation bytes have the form 10xxxxxx. In ü, bytes C3 BC, the first starts a character
// and the second does not, so the column moves on once.
bool StartsCharacter(char c) { return (static_cast<uint8_t>(c) & 0xC0) != 0x80; }

// The length of the UTF-8 sequence that `lead` starts; 0 for no lead byte.
size_t SequenceLength(uint8_t lead) {
  if (lead < 0x80) return 1;
  if (lead >= 0xC2 && lead <= 0xDF) return 2;
  if (lead >= 0xE0 && lead <= 0xEF) return 3;
  if (lead >= 0xF0 && lead <= 0xF4) return 4;
  return 0;
}

// One UTF-8 sequence: a lead byte and as many continuation bytes as it announces.
bool IsOneCharacter(std::string_view token) {
  // Reads token[0], so the token must not be empty; EndToken is called only when it isn't.
  if (token.size() != SequenceLength(static_cast<uint8_t>(token[0]))) return false;
  for (char c : token.substr(1)) {
    if (StartsCharacter(c)) return false;
  }
  return true;
}

bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// The token as a message quotes it: long ones shortened, at a character boundary.
std::string Quoted(std::string_view token) {
  constexpr size_t kShown = 40;
  if (token.size() <= kShown) return "\"" + std::string(token) + "\"";
  // If byte 40 is the second byte of a two-byte character, the cut moves back to 39 and drops that
  // character whole.
  size_t cut = kShown;
  while (cut > 0 && !StartsCharacter(token[cut])) --cut;
  return "\"" + std::string(token.substr(0, cut)) + "...\"";
}

// "+N": N milliseconds, a plain decimal number; none when it is not one or
// is too large.
std::optional<int64_t> MillisecondsOf(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  int64_t ms = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    ms = ms * 10 + (c - '0');
    // Checked after each digit, so the value multiplied next is below the limit and cannot
    // overflow, however many digits follow.
    if (ms >= kMaxScriptMs) return std::nullopt;
  }
  return ms;
}

}  // namespace

bool KeyScriptParser::Feed(std::string_view piece) {
  for (char c : piece) {
    if (error_) return false;
    if (IsSpace(c)) {
      if (!token_.empty()) EndToken();
    } else {
      if (token_.empty()) {
        // Kept now because line_ and column_ have moved past the token by the time an error in it
        // is found.
        tokenLine_ = line_;
        tokenColumn_ = column_;
      }
      token_.push_back(c);
    }
    if (c == '\n') {
      ++line_;
      column_ = 1;
    } else if (StartsCharacter(c)) {
      ++column_;
    }
  }
  return !error_;
}

bool KeyScriptParser::Finish() {
  if (!error_ && !token_.empty()) EndToken();
  return !error_;
}

void KeyScriptParser::EndToken() {
  std::string_view token = token_;
  pc::ScriptEvent event;
  event.at = clock_;
  // Tested before the time form, so a lone "+" is the plus key and "+5" is a wait.
  if (IsOneCharacter(token)) {
    std::string byte = pc::Utf8ToCp437(token);
    if (byte.size() != 1) {
      return Fail("the character " + Quoted(token) + " has no code page 437 byte");
    }
    event.key = KeyTyping(static_cast<uint8_t>(byte[0]));
  } else if (token[0] == '+') {
    std::optional<int64_t> ms = MillisecondsOf(token.substr(1));
    if (!ms) {
      return Fail("bad time " + Quoted(token) + ": expected +N, N whole milliseconds below " +
                  std::to_string(kMaxScriptMs));
    }
    // The clock counts microseconds, the limit milliseconds. At 999,999,999,000 ms, +999 is still
    // accepted and +1000 is refused.
    if (clock_ / 1000 + *ms >= kMaxScriptMs) {
      return Fail("the script's clock passes " + std::to_string(kMaxScriptMs) + " ms");
    }
    clock_ += *ms * 1000;
    token_.clear();
    return;
  } else if (std::optional<pc::KeyEvent> key = KeyNamed(token)) {
    event.key = *key;
  } else if (EqualsIgnoringCase(token, "ctrl-break")) {
    event.isBreak = true;
  } else {
    return Fail("unknown key name " + Quoted(token));
  }
  events_.push_back(event);
  token_.clear();
}

void KeyScriptParser::Fail(std::string message) {
  error_ = ScriptError{tokenLine_, tokenColumn_, std::move(message)};
  token_.clear();
}

ParsedScript ParseKeyScript(std::string_view text) {
  KeyScriptParser parser;
  // Feed's result can be ignored: after an error Finish does nothing, and the error is handed back
  // with the events read before it.
  parser.Feed(text);
  parser.Finish();
  return ParsedScript{std::move(parser.Events()), parser.Error()};
}

}  // namespace cli
