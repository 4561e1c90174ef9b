// The console's line input, as DOS edits a line: characters are echoed at
// the text cursor, Backspace takes one back, Esc the whole line, and the
// previous line can be copied back piece by piece with Ctrl-D and Ctrl-F.
//
// The echo draws 8x16 character cells (80 columns, 30 rows) onto the
// graphics screen: colour 15 on a cleared cell. The cursor moves one cell on
// per character, to the next row past column 79, and stays on the last row
// (the graphics screen does not scroll).
#pragma once

#include <string_view>

#include "platform/keyboard.h"

namespace pc {

inline constexpr int kTextColumns = 80;
inline constexpr int kTextRows = 30;
// The longest line DOS reads; further characters are dropped.
inline constexpr int kMaxLineLength = 126;

// What the console remembers between reads: where the echo goes, in cells,
// and the previous line, for Ctrl-D and Ctrl-F.
struct ConsoleText {
  int cursorColumn = 0;
  int cursorRow = 0;
  char previousLine[kMaxLineLength] = {};
  int previousLength = 0;
  // WaitForEnter is reading a line (platform/screen_words.h).
  bool readingLine = false;
};

// Draws the characters at the text cursor and moves it on.
void EchoText(std::string_view text);
// Moves the text cursor to the start of the next row.
void EchoLineBreak();

class LineInput {
 public:
  // Applies one key. True when it was Enter: the line is over and becomes
  // the console's previous line.
  bool Take(KeyEvent key);
  std::string_view Text() const { return {text_, static_cast<size_t>(length_)}; }

 private:
  void Append(char ch);
  void EraseLast();
  int PreviousLength() const;

  struct Cell {
    int column;
    int row;
  };

  char text_[kMaxLineLength] = {};
  // Where each character was echoed, so that erasing clears the right cell
  // even after the cursor stuck on the last row.
  Cell cells_[kMaxLineLength] = {};
  int length_ = 0;
};

}  // namespace pc
