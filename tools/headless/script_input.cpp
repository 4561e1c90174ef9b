/*
 * Turns script text into a queue of events that is refilled only when it is empty. Open parses the
 * first piece; Next hands out events from ahead_ and calls ReadPiece when none are left, and
 * TakeParsed moves the parser's events and error over. At the end of the text or on a script error
 * file_ becomes null, which stops further reading.
 */
#include "tools/headless/script_input.h"

#include <cerrno>
#include <cstring>

#include "tools/headless/quoted.h"

namespace cli {
namespace {

constexpr size_t kPieceBytes = 64 * 1024;

std::string Located(const std::string& source, const ScriptError& error) {
  return source + ", line " + std::to_string(error.line) + ", column " +
         std::to_string(error.column) + ": " + error.message;
}

}  // namespace

bool ScriptReader::Open(const Arguments& arguments) {
  if (arguments.keys) {
    source_ = "--keys";
    parser_.Feed(*arguments.keys);  // already in memory, so parsed whole
    parser_.Finish();
    TakeParsed();
  } else {
    // Without --keys, keysFile must be set.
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
    ReadPiece();
  }
  // Events before an error would be played and then the run stopped; when
  // the error is this near the start, nothing runs at all.
  return error_.empty();
}

std::optional<pc::ScriptEvent> ScriptReader::Next() {
  // A loop, because a piece may yield no event, and then the next one is read.
  while (nextAhead_ == ahead_.size()) {
    if (!error_.empty() || !ReadPiece()) return std::nullopt;
  }
  return ahead_[nextAhead_++];
}

bool ScriptReader::ReadPiece() {
  if (!file_ || !error_.empty()) return false;
  size_t got = std::fread(piece_.data(), 1, piece_.size(), file_);
  bool good = parser_.Feed(std::string_view(piece_.data(), got));
  // A short read means the end or an error; a file of exactly 65536 bytes takes a second, empty
  // read to find its end.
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

// Drops whatever ahead_ held, so it may run only once all its events have been handed out.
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
