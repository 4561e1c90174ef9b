#include "platform/line_input.h"

#include <algorithm>
#include <cstring>

#include "platform/fonts/fonts.h"
#include "platform/pc.h"
#include "platform/pc_keys.h"

namespace pc {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr uint8_t kEchoColor = 15;

// The DOS line editor's control keys, besides Enter, Backspace and Esc.
constexpr uint8_t kCtrlA = 1;  // erase the line, as Esc
constexpr uint8_t kCtrlD = 4;  // one more character of the previous line
constexpr uint8_t kCtrlF = 6;  // the rest of the previous line
constexpr uint8_t kCtrlS = 19;  // erase one character, as Backspace

ConsoleText& Console() { return ThePc().console; }

// Draws `glyph` (or a blank cell for nullptr) into one character cell.
void DrawCell(int column, int row, const uint8_t* glyph) {
  Screen& screen = ThePc().screen;
  for (int dy = 0; dy < kCellHeight; ++dy) {
    uint8_t bits = glyph ? glyph[dy] : 0;
    uint8_t* pixel = screen.Row(row * kCellHeight + dy) + column * kCellWidth;
    for (int dx = 0; dx < kCellWidth; ++dx) pixel[dx] = (bits & (0x80 >> dx)) ? kEchoColor : 0;
  }
}

void NextRow(ConsoleText& console) {
  console.cursorColumn = 0;
  console.cursorRow = std::min(console.cursorRow + 1, kTextRows - 1);
}

// A cursor set from outside may lie off the grid; the echo keeps it on.
ConsoleText& CursorOnScreen() {
  ConsoleText& console = Console();
  console.cursorColumn = std::clamp(console.cursorColumn, 0, kTextColumns - 1);
  console.cursorRow = std::clamp(console.cursorRow, 0, kTextRows - 1);
  return console;
}

}  // namespace

void EchoText(std::string_view text) {
  for (char ch : text) {
    ConsoleText& console = CursorOnScreen();
    DrawCell(console.cursorColumn, console.cursorRow, fonts::Glyph8x16(static_cast<uint8_t>(ch)));
    if (++console.cursorColumn == kTextColumns) NextRow(console);
  }
}

void EchoLineBreak() { NextRow(CursorOnScreen()); }

bool LineInput::Take(KeyEvent key) {
  switch (key.ascii) {
    case keys::Enter.ascii: {
      EchoLineBreak();
      ConsoleText& console = Console();
      std::memcpy(console.previousLine, text_, static_cast<size_t>(length_));
      console.previousLength = length_;
      return true;
    }
    case keys::Backspace.ascii:
    case kCtrlS:
      EraseLast();
      break;
    case keys::Esc.ascii:
    case kCtrlA:
      while (length_ > 0) EraseLast();
      break;
    case kCtrlD:
      if (length_ < PreviousLength()) Append(Console().previousLine[length_]);
      break;
    case kCtrlF:
      while (length_ < PreviousLength()) Append(Console().previousLine[length_]);
      break;
    default:
      // Keys without a character (0) and the other control characters do nothing.
      if (key.ascii >= 32) Append(static_cast<char>(key.ascii));
      break;
  }
  return false;
}

int LineInput::PreviousLength() const {
  return std::clamp(Console().previousLength, 0, kMaxLineLength);
}

void LineInput::Append(char ch) {
  if (length_ == kMaxLineLength) return;
  const ConsoleText& console = CursorOnScreen();
  cells_[length_] = {console.cursorColumn, console.cursorRow};
  text_[length_++] = ch;
  EchoText(std::string_view(&ch, 1));
}

void LineInput::EraseLast() {
  if (length_ == 0) return;
  Cell cell = cells_[--length_];
  DrawCell(cell.column, cell.row, nullptr);
  ConsoleText& console = Console();
  console.cursorColumn = cell.column;
  console.cursorRow = cell.row;
}

}  // namespace pc
