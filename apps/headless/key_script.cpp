/*
 * Turns the text of a key script into timed key events, and such events back into text. Feed
 * passes each byte to Take, which gathers token_ until white space ends it; EndToken then reads
 * the token as a time of day, a wait or a key. Waits move clock_, kept in microseconds, and each
 * event is stamped with its value. The first error stops the parsing. Finish must follow the last
 * piece, because a final token may have no white space after it.
 */
#include "apps/headless/key_script.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "apps/headless/arguments.h"
#include "apps/headless/quoted.h"
#include "platform/cp437.h"
#include "platform/keyboard.h"
#include "platform/pc_keys.h"

namespace cli {
namespace {

bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// Control bytes other than white space belong in no token.
bool IsControlByte(char c) {
  auto byte = static_cast<uint8_t>(c);
  return byte < 0x20 || byte == 0x7F;
}

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// UTF-8 continuation bytes have the form 10xxxxxx and do not count, so a two-byte character such
// as C3 A9 moves the column by one.
bool StartsCharacter(char c) { return (static_cast<uint8_t>(c) & 0xC0) != 0x80; }

// Where the token stops being well-formed UTF-8; its size when it is.
size_t Utf8ValidUpTo(std::string_view token) {
  size_t at = 0;
  while (at < token.size()) {
    size_t length = pc::DecodeUtf8(token.substr(at)).length;
    if (length == 0) return at;
    at += length;
  }
  return at;
}

// Folds only ASCII letters, whatever the locale; other bytes must match exactly.
bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
  auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

// "+N": N milliseconds, a plain decimal number; none when it is not one.
// Values beyond kMaxWaitMs come back as kMaxWaitMs + 1.
std::optional<int64_t> MillisecondsOf(std::string_view digits) {
  if (digits.empty()) return std::nullopt;
  int64_t ms = 0;
  for (char c : digits) {
    if (c < '0' || c > '9') return std::nullopt;
    // Capping at each digit keeps the product far from overflow however many digits follow, and a
    // capped value stays capped. The loop still runs on, so a later non-digit is noticed.
    ms = std::min(ms * 10 + (c - '0'), kMaxWaitMs + 1);
  }
  return ms;
}

}  // namespace

KeyScriptParser::KeyScriptParser(int64_t longestMs, std::string why)
    : longestMs_(longestMs), longestWhy_(std::move(why)) {}

bool KeyScriptParser::Feed(std::string_view piece) {
  for (char c : piece) {
    if (error_) return false;
    // Bytes that match the mark are only counted, not stored, so a mark split over two pieces is
    // recognised too. After EF BB and then "a", PassTheMark hands back EF BB before "a" is taken.
    if (markBytesSeen_ < kByteOrderMark.size() && c == kByteOrderMark[markBytesSeen_]) {
      ++markBytesSeen_;
      continue;
    }
    PassTheMark();
    Take(c);
  }
  return !error_;
}

void KeyScriptParser::PassTheMark() {
  if (markBytesSeen_ == kByteOrderMark.size()) return;
  // No mark after all: the bytes that looked like its start are the script's.
  std::string_view taken = kByteOrderMark.substr(0, markBytesSeen_);
  // Set before the bytes are replayed and never lowered, so a mark is looked for only at the very
  // start.
  markBytesSeen_ = kByteOrderMark.size();
  for (char c : taken) Take(c);
}

void KeyScriptParser::Take(char c) {
  if (IsSpace(c)) {
    // The token ends before the line and column move on; in a run of white space only the first
    // byte finds one to end.
    if (!token_.empty()) EndToken();
  } else {
    AddToToken(c);
  }
  if (c == '\n') {
    ++line_;
    column_ = 1;
  } else if (StartsCharacter(c)) {
    ++column_;
  }
}

void KeyScriptParser::AddToToken(char c) {
  if (token_.empty()) {
    tokenLine_ = line_;
    tokenColumn_ = column_;
  }
  // Reported where the byte stands, not where its token began. Take has already dealt with white
  // space.
  if (IsControlByte(c)) {
    return FailAt(line_, column_, "control character " + Quoted(std::string_view(&c, 1)));
  }
  token_.push_back(c);
  if (token_.size() > kLongestToken) {
    Fail("the token " + Quoted(token_, 20) + " is longer than any key name (" +
         std::to_string(kLongestToken) + " bytes)");
  }
}

bool KeyScriptParser::Finish() {
  PassTheMark();
  if (!error_ && !token_.empty()) EndToken();
  // Still set when "clock" was the last token; the error points at that word, not at the end of
  // the script.
  if (!error_ && clockNext_) {
    FailAt(clockLine_, clockColumn_, "clock needs a time of day, e.g. clock 13:05:00.00");
  }
  return !error_;
}

void KeyScriptParser::EndToken() {
  // A view into token_, so token_ may be cleared only after its last use. Fail receives a finished
  // message before FailAt clears it.
  std::string_view token = token_;
  if (Utf8ValidUpTo(token) != token.size()) return Fail("malformed UTF-8 in " + Quoted(token));
  if (clockNext_) {
    clockNext_ = false;
    startClock_ = ParseClock(token);
    if (!startClock_) {
      return Fail("bad clock " + Quoted(token) + ": expected HH:MM:SS or HH:MM:SS.cc, e.g. 13:05:00.00");
    }
    token_.clear();
    return;
  }
  // The exchange returns the old value, so only the very first token counts as first. The time
  // after "clock" returns above and never gets here.
  bool first = !std::exchange(tokenSeen_, true);
  if (EqualsIgnoringCase(token, "clock")) {
    if (!first) return Fail("clock comes first in a script, before any key or time");
    clockNext_ = true;
    clockLine_ = tokenLine_;
    clockColumn_ = tokenColumn_;
    token_.clear();
    return;
  }
  pc::ScriptEvent event;
  event.at = clock_;
  // Single characters are tried before waits, so "+" alone is the plus key while "+5" is a wait.
  if (pc::DecodeUtf8(token).length == token.size()) {
    std::string byte = pc::Utf8ToCp437(token);
    if (byte.size() != 1) {
      return Fail("the character " + Quoted(token) + " has no code page 437 byte");
    }
    event.key = pc::keys::Typing(static_cast<uint8_t>(byte[0]));
  } else if (token[0] == '+') {
    std::optional<int64_t> ms = MillisecondsOf(token.substr(1));
    if (!ms) return Fail("bad time " + Quoted(token) + ": expected +N, N whole milliseconds");
    if (*ms > kMaxWaitMs) {
      return Fail("the wait " + Quoted(token) + " is longer than a day (+" +
                  std::to_string(kMaxWaitMs) + ")");
    }
    // Compares what is left of the limit instead of adding first. With a limit of 5000 ms and
    // clock_ at 4,000,000, +1000 is accepted and +1001 is not.
    if (*ms > longestMs_ - clock_ / 1000) {
      return Fail("the script's clock passes " + std::to_string(longestMs_) + " ms, " +
                  longestWhy_);
    }
    // +0 leaves the count alone, since the keys after it still arrive at the same moment.
    if (*ms > 0) keysAtClock_ = 0;
    clock_ += *ms * 1000;
    token_.clear();
    return;
  } else if (std::optional<pc::KeyEvent> key = pc::keys::Named(token)) {
    event.key = *key;
  } else if (EqualsIgnoringCase(token, "ctrl-break")) {
    event.isBreak = true;
  } else {
    return Fail("unknown key name " + Quoted(token));
  }
  // A break is not counted against the queue. Exactly kCapacity keys may share a moment; the next
  // one fails.
  if (!event.isBreak && ++keysAtClock_ > pc::Keyboard::kCapacity) {
    return Fail("more than " + std::to_string(pc::Keyboard::kCapacity) + " keys at " +
                std::to_string(clock_ / 1000) + " ms, more than the keyboard queue holds; " +
                "let time pass between them with +N");
  }
  events_.push_back(event);
  token_.clear();
}

void KeyScriptParser::Fail(std::string message) {
  FailAt(tokenLine_, tokenColumn_, std::move(message));
}

// Feed and Finish check error_ before they go on, so a later failure does not replace the first.
void KeyScriptParser::FailAt(int64_t line, int64_t column, std::string message) {
  error_ = ScriptError{line, column, std::move(message)};
  token_.clear();
}

// The results of Feed and Finish can be ignored because the error is returned too, beside the
// events parsed before it.
ParsedScript ParseKeyScript(std::string_view text) {
  KeyScriptParser parser;
  parser.Feed(text);
  parser.Finish();
  return ParsedScript{std::move(parser.Events()), parser.StartClock(), parser.Error()};
}

std::string FormatKeyScript(const pc::KeyScript& script) {
  std::string text;
  if (script.clock) {
    char line[32];
    const pc::TimeOfDay& t = *script.clock;
    std::snprintf(line, sizeof line, "clock %02d:%02d:%02d.%02d\n", t.hour, t.minute, t.second,
                  t.hundredths);
    text += line;
  }
  pc::Micros before = 0;
  for (const pc::ScriptEvent& event : script.events) {
    std::string name = event.isBreak ? "ctrl-break" : pc::keys::ScriptName(event.key);
    // One key without a name gives up the whole text, so no script comes back with a key left out.
    if (name.empty()) return "";
    // Whole milliseconds, as the script counts; a recorded game has no others.
    pc::Micros at = event.at / 1000 * 1000;
    text += '+';
    // Both times are cut to whole milliseconds before subtracting, so remainders do not add up:
    // events at 1,900 and 3,800 microseconds give +1 and +2, ending at 3 ms, where cutting the raw
    // differences would give +1 twice. Events must be in time order, or the wait would be
    // negative.
    text += std::to_string((at - before) / 1000);
    text += ' ';
    text += name;
    text += '\n';
    before = at;
  }
  return text;
}

}  // namespace cli
