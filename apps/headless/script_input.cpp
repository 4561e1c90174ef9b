#include "apps/headless/script_input.h"

#include <sys/stat.h>

#include <cerrno>
#include <cstring>

#include "apps/headless/quoted.h"
#include "apps/headless/wav_writer.h"

namespace cli {
namespace {

constexpr size_t kPieceBytes = 64 * 1024;

std::string Located(const std::string& source, const ScriptError& error) {
  return source + ", line " + std::to_string(error.line) + ", column " +
         std::to_string(error.column) + ": " + error.message;
}

// A parser whose clock may run as long as the run may, and with --wav or
// --video (its sound goes through a WAV file) no longer than a WAV file
// holds: a script beyond that is refused before it costs a run.
KeyScriptParser LimitedParser(const Arguments& arguments) {
  int64_t longest = arguments.maxTimeMs.value_or(kDefaultMaxTimeMs);
  if ((arguments.wav || arguments.video) && WavLongestMs() < longest) {
    return KeyScriptParser(WavLongestMs(), arguments.wav
                                               ? "the most sound a WAV file holds (--wav)"
                                               : "the most sound a WAV file holds (--video)");
  }
  return KeyScriptParser(longest, "the longest a run may last (see --max-time)");
}

}  // namespace

bool ScriptReader::Open(const Arguments& arguments) {
  parser_ = LimitedParser(arguments);
  if (arguments.keys) {
    source_ = "--keys";
    parser_.Feed(*arguments.keys);  // already in memory, so parsed whole
    parser_.Finish();
    TakeParsed();
  } else {
    const std::string& path = *arguments.keysFile;
    bool isStdin = path == "-";
    source_ = isStdin ? "standard input" : Escaped(path);
    if (!isStdin) owned_.reset(std::fopen(path.c_str(), "rb"));
    file_ = isStdin ? stdin : owned_.get();
    if (!file_) {
      error_ = "cannot read " + source_ + ": " + std::strerror(errno);
      return false;
    }
    piece_.resize(kPieceBytes);
    if (!CheckWholeFile()) return false;
    ReadPiece();
  }
  // Events before an error would be played and then the run stopped; when
  // the error is this near the start, nothing runs at all.
  return error_.empty();
}

std::optional<pc::ScriptEvent> ScriptReader::Next() {
  while (nextAhead_ == ahead_.size()) {
    if (!error_.empty() || !ReadPiece()) return std::nullopt;
  }
  return ahead_[nextAhead_++];
}

bool ScriptReader::CheckWholeFile() {
  struct stat info {};
  if (fstat(fileno(file_), &info) != 0 || !S_ISREG(info.st_mode)) return true;
  const off_t start = ftello(file_);
  if (start < 0) return true;
  KeyScriptParser check = parser_;  // nothing fed yet: the same limits, afresh
  size_t got = 0;
  do {
    got = std::fread(piece_.data(), 1, piece_.size(), file_);
    check.Feed(std::string_view(piece_.data(), got));
    check.Events().clear();
  } while (got == piece_.size() && !check.Error());
  check.Finish();
  if (std::ferror(file_) || fseeko(file_, start, SEEK_SET) != 0) {
    error_ = "cannot read " + source_ + ": " + std::strerror(errno);
  } else if (check.Error()) {
    error_ = Located(source_, *check.Error());
  }
  return error_.empty();
}

bool ScriptReader::ReadPiece() {
  if (!file_ || !error_.empty()) return false;
  size_t got = std::fread(piece_.data(), 1, piece_.size(), file_);
  bool good = parser_.Feed(std::string_view(piece_.data(), got));
  if (good && got < piece_.size()) {
    if (std::ferror(file_)) {
      error_ = "cannot read " + source_ + ": " + std::strerror(errno);
      return false;
    }
    parser_.Finish();
    file_ = nullptr;
    owned_.reset();
  }
  TakeParsed();
  return true;
}

void ScriptReader::TakeParsed() {
  ahead_.clear();
  nextAhead_ = 0;
  ahead_.swap(parser_.Events());
  if (parser_.Error()) {
    error_ = Located(source_, *parser_.Error());
    file_ = nullptr;
    owned_.reset();
  }
}

}  // namespace cli
