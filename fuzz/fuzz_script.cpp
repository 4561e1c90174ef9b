// Fuzzes gerippel-headless's parsers: the key script, fed whole and in
// pieces of any size, and the command line with its clock and shot times.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "fuzz/require.h"
#include "platform/keyboard.h"
#include "apps/headless/arguments.h"
#include "apps/headless/key_script.h"
#include "apps/headless/quoted.h"
#include "platform/cp437.h"

namespace {

using fuzz::Require;

// Two event lists match only with equal lengths and, place by place, the same time, break flag and
// key; the length test comes first so that b[i] stays in range.
bool SameEvents(const std::vector<pc::ScriptEvent>& a, const std::vector<pc::ScriptEvent>& b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    if (a[i].at != b[i].at || a[i].isBreak != b[i].isBreak || !(a[i].key == b[i].key)) return false;
  }
  return true;
}

bool SameError(const std::optional<cli::ScriptError>& a, const std::optional<cli::ScriptError>& b) {
  if (a.has_value() != b.has_value()) return false;
  return !a || (a->line == b->line && a->column == b->column && a->message == b->message);
}

// NUL is not in this list, so it counts as a byte inside a token and falls under the control-byte
// checks.
bool IsSpace(char c) {
  return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// UTF-8 as the Unicode standard's table of well-formed byte sequences has it:
// the length of the character `text` starts with, 0 when it starts with none.
size_t WellFormedLength(std::string_view text) {
  // Both ranges include their ends. Bytes from the third on need no field, as they lie in 0x80 to
  // 0xBF in every form.
  struct Form {
    uint8_t first[2];
    uint8_t second[2];
    size_t length;
  };
  // The first-byte ranges don't overlap, so at most one row decides. The narrowed second bytes
  // rule out overlong forms (E0, F0), surrogates (ED) and codes past U+10FFFF (F4).
  constexpr Form kForms[] = {
      {{0x00, 0x7F}, {0, 0}, 1},       {{0xC2, 0xDF}, {0x80, 0xBF}, 2},
      {{0xE0, 0xE0}, {0xA0, 0xBF}, 3}, {{0xE1, 0xEC}, {0x80, 0xBF}, 3},
      {{0xED, 0xED}, {0x80, 0x9F}, 3}, {{0xEE, 0xEF}, {0x80, 0xBF}, 3},
      {{0xF0, 0xF0}, {0x90, 0xBF}, 4}, {{0xF1, 0xF3}, {0x80, 0xBF}, 4},
      {{0xF4, 0xF4}, {0x80, 0x8F}, 4},
  };
  if (text.empty()) return 0;
  auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
  for (const Form& form : kForms) {
    if (byte(0) < form.first[0] || byte(0) > form.first[1]) continue;
    // A sequence cut short counts as none; this must precede the reads of later bytes.
    if (text.size() < form.length) return 0;
    // E0 80 80 picks the E0 row, but its second byte 0x80 is below 0xA0, so the result is 0.
    if (form.length > 1 && (byte(1) < form.second[0] || byte(1) > form.second[1])) return 0;
    for (size_t i = 2; i < form.length; ++i) {
      if (byte(i) < 0x80 || byte(i) > 0xBF) return 0;
    }
    return form.length;
  }
  return 0;
}

// Comparisons start at each of the first 64 bytes, so also in the middle of a character, where
// both sides must give 0. The cap bounds the work on long texts.
void CheckUtf8(std::string_view text) {
  for (size_t at = 0; at < std::min<size_t>(text.size(), 64); ++at) {
    Require(pc::DecodeUtf8(text.substr(at)).length == WellFormedLength(text.substr(at)),
            "UTF-8 is read as the standard's table of well-formed sequences has it");
  }
  // A message shows the text with nothing a terminal would act on.
  for (const std::string& shown : {cli::Quoted(text), cli::Escaped(text)}) {
    for (size_t at = 0; at < shown.size();) {
      const pc::Utf8Char c = pc::DecodeUtf8(std::string_view(shown).substr(at));
      // Without this check a length of 0 would leave the position unchanged and the loop would not
      // end.
      Require(c.length != 0, "a message is well-formed UTF-8");
      Require(c.code >= 0x20 && !(c.code >= 0x7F && c.code <= 0x9F),
              "a message holds no control character");
      const bool bidiControl = c.code == 0x061C || c.code == 0x200E || c.code == 0x200F ||
                               (c.code >= 0x202A && c.code <= 0x202E) ||
                               (c.code >= 0x2066 && c.code <= 0x2069);
      Require(!bidiControl && c.code != 0x200B && c.code != 0xFEFF && c.code != 0x10FFFF,
              "a message holds no bidirectional control and no invisible character");
      at += c.length;
    }
  }
}

// Parses the text in one piece, checks its events and error, then parses it again in pieces and
// demands the same outcome. The cuts follow from cutSeed and the text alone, so an input repeats
// exactly. The event checks apply even when the script has an error.
void CheckKeyScript(std::string_view text, uint32_t cutSeed) {
  const cli::ParsedScript whole = cli::ParseKeyScript(text);
  pc::Micros last = 0;
  size_t keysAtOnce = 0;
  for (const pc::ScriptEvent& event : whole.events) {
    Require(event.at >= last, "script events come in order of time");
    Require(event.at < cli::kMaxScriptMs * 1000, "the script's clock stays below its limit");
    // Key presses at times 0, 0 and 5 count 1, 2, 1: a new time starts from zero, and break events
    // add nothing.
    keysAtOnce = event.at == last ? keysAtOnce : 0;
    keysAtOnce += event.isBreak ? 0 : 1;
    Require(keysAtOnce <= pc::Keyboard::kCapacity, "no more keys at once than the queue holds");
    last = event.at;
  }
  // A byte-order mark at the start is no part of the script.
  std::string_view script = text;
  if (script.starts_with("\xEF\xBB\xBF")) script.remove_prefix(3);
  if (!whole.error) {
    // Every token of a good script is short, well-formed UTF-8 and free of
    // control bytes.
    size_t tokenStart = 0;
    // Going one past the last byte closes a token that ends with the text. Two spaces in a row
    // give an empty token, which passes.
    for (size_t at = 0; at <= script.size(); ++at) {
      if (at < script.size() && !IsSpace(script[at])) continue;
      std::string_view token = script.substr(tokenStart, at - tokenStart);
      Require(token.size() <= cli::kLongestToken, "a good token is no longer than the limit");
      for (size_t i = 0; i < token.size();) {
        const size_t length = WellFormedLength(token.substr(i));
        Require(length != 0, "a good token is well-formed UTF-8");
        Require(length > 1 || (token[i] >= 0x20 && token[i] != 0x7F), "a good token has no control byte");
        i += length;
      }
      tokenStart = at + 1;
    }
  }
  if (whole.error) {
    Require(whole.error->line >= 1 && whole.error->column >= 1, "an error has a position from 1");
    Require(!whole.error->message.empty(), "an error says what is wrong");
  }

  // The same script in pieces cut at arbitrary bytes, even inside a token
  // or a UTF-8 sequence, must parse the same.
  cli::KeyScriptParser parser;
  uint32_t state = cutSeed;
  size_t at = 0;
  while (at < text.size()) {
    state = state * 1664525u + 1013904223u;
    // The top byte modulo 9 gives pieces of 0 to 8 bytes: 0x1A is 26 and gives 8. Empty pieces are
    // fed too; the state keeps changing, so they cannot go on for ever.
    const size_t length = std::min<size_t>(text.size() - at, (state >> 24) % 9);
    parser.Feed(text.substr(at, length));
    at += length;
  }
  // What no token can hold fails before the token ends: a script that has
  // not failed yet holds at most a short token without control bytes at its end.
  if (!parser.Error()) {
    // Runs before Finish, to see what Feed alone has already refused. The walk back stops just
    // after the last space, or at the start.
    size_t tail = script.size();
    while (tail > 0 && !IsSpace(script[tail - 1])) --tail;
    std::string_view token = script.substr(tail);
    Require(token.size() <= cli::kLongestToken, "a token too long fails at once");
    for (char c : token) {
      // The cast lets bytes from 0x80 up pass, since the text may stop inside a UTF-8 sequence.
      Require(static_cast<uint8_t>(c) >= 0x20 && c != 0x7F, "a control byte fails at once");
    }
  }
  parser.Finish();
  Require(SameEvents(parser.Events(), whole.events), "pieces give the events of the whole");
  Require(SameError(parser.Error(), whole.error), "pieces give the error of the whole");
}

void CheckClock(std::string_view text) {
  const std::optional<pc::TimeOfDay> clock = cli::ParseClock(text);
  if (!clock) return;
  Require(clock->hour >= 0 && clock->hour <= 23 && clock->minute >= 0 && clock->minute <= 59 &&
              clock->second >= 0 && clock->second <= 59 && clock->hundredths >= 0 &&
              clock->hundredths <= 99,
          "a clock that parses is a time of day");
  // The ranges just checked keep the text to 11 characters, as in 23:59:59.99, plus the closing
  // NUL.
  char again[16];
  std::snprintf(again, sizeof again, "%02d:%02d:%02d.%02d", clock->hour, clock->minute,
                clock->second, clock->hundredths);
  const std::optional<pc::TimeOfDay> back = cli::ParseClock(again);
  Require(back && back->hour == clock->hour && back->minute == clock->minute &&
              back->second == clock->second && back->hundredths == clock->hundredths,
          "a parsed clock, written out, parses to itself");
}

void CheckShotTimes(std::string_view text) {
  const std::optional<std::vector<int64_t>> times = cli::ParseShotTimes(text);
  if (!times) return;
  Require(!times->empty(), "shot times that parse are at least one");
  std::string again;
  for (size_t i = 0; i < times->size(); ++i) {
    Require((*times)[i] >= 0 && (*times)[i] < cli::kMaxScriptMs, "a shot time lies within the script's clock");
    Require(i == 0 || (*times)[i - 1] < (*times)[i], "shot times ascend, each once");
    again += (i ? "," : "") + std::to_string((*times)[i]);
  }
  // A rewritten list that fails to parse gives an empty optional, which differs from times and
  // fails the check.
  Require(cli::ParseShotTimes(again) == times, "shot times, written out, parse to themselves");
}

void CheckArguments(std::string_view text) {
  // NUL bytes separate the arguments, as in the process's argument vector.
  std::vector<std::string> args;
  size_t start = 0;
  // The test is <= so that an empty last argument counts: "a" and a NUL give "a" and "", and empty
  // text gives one empty argument.
  while (start <= text.size()) {
    const size_t end = std::min(text.find('\0', start), text.size());
    args.emplace_back(text.substr(start, end - start));
    start = end + 1;
  }
  const cli::ParsedArguments parsed = cli::ParseArguments(args);
  if (!parsed.error.empty() || parsed.arguments.help) return;
  const cli::Arguments& arguments = parsed.arguments;
  Require(arguments.keys.has_value() != arguments.keysFile.has_value(),
          "a good command line has exactly one key script");
  Require(arguments.shotAtMs.empty() || arguments.shotsDir, "shots at times need a folder");
  for (size_t i = 1; i < arguments.shotAtMs.size(); ++i) {
    Require(arguments.shotAtMs[i - 1] < arguments.shotAtMs[i], "shot times ascend, each once");
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  FuzzedDataProvider input(data, size);
  // FuzzedDataProvider takes integers from the end of the data, so the last four bytes are the
  // seed and the text keeps its place at the front.
  const uint32_t cutSeed = input.ConsumeIntegral<uint32_t>();
  const std::string text = input.ConsumeRemainingBytesAsString();
  CheckKeyScript(text, cutSeed);
  CheckUtf8(text);
  CheckClock(text);
  CheckShotTimes(text);
  CheckArguments(text);
  return 0;
}
