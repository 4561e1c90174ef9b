// Reads the key script that the command line gives: the text of --keys, or
// the file of --keys-file ("-": standard input), a piece at a time as the run
// needs its keys, so that a script of any length, even an endless pipe, runs
// in fixed memory. At most one piece is read ahead. A regular file is read
// through once before, so that an error anywhere in it is known before the
// run; a pipe can only be checked as it comes.
#pragma once

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "apps/headless/arguments.h"
#include "apps/headless/key_script.h"
#include "platform/headless/headless_host.h"

namespace cli {

class ScriptReader {
 public:
  // Opens the script and reads its first piece, so that an unreadable script,
  // an error near its start (in any short script) and an error anywhere in
  // a regular file are known before the game runs. False, with Error()
  // saying why, when there is one. The script's clock may reach the run's
  // --max-time, and with --wav no more than the WAV file holds.
  bool Open(const Arguments& arguments);

  // The script's next event; none when the script has ended, or when it has
  // an error from here on (Error() then says what).
  std::optional<pc::ScriptEvent> Next();

  // Empty while the script is good; otherwise one line saying where it went
  // wrong ("keys.txt, line 3, column 7: unknown key name ...").
  const std::string& Error() const { return error_; }
  // The script's clock line; known after Open.
  const std::optional<pc::TimeOfDay>& Clock() const { return parser_.StartClock(); }

 private:
  // Parses a regular file to its end without keeping its events, then goes
  // back to where it started; false on an error in it.
  bool CheckWholeFile();
  // Parses one more piece of the file; false at its end or on an error.
  bool ReadPiece();
  void TakeParsed();

  KeyScriptParser parser_;
  std::string source_;  // how messages name the script
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> owned_{nullptr, std::fclose};
  std::FILE* file_ = nullptr;  // null once the text has been parsed to its end
  std::vector<char> piece_;
  std::vector<pc::ScriptEvent> ahead_;
  size_t nextAhead_ = 0;
  std::string error_;
};

}  // namespace cli
