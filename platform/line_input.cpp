#include "platform/line_input.h"

#include <algorithm>
#include <cstring>

#include "platform/fonts/fonts.h"

namespace pc {
namespace {

constexpr int kCellWidth = 8;
constexpr int kCellHeight = 16;
constexpr uint8_t kEchoColor = 15;

constexpr uint8_t kBackspace = 8;
constexpr uint8_t kEnter = 13;
constexpr uint8_t kEsc = 27;
// The DOS line editor's control keys.
constexpr uint8_t kCtrlA = 1;  // erase the line, as Esc
constexpr uint8_t kCtrlD = 4;  // one more character of the previous line
constexpr uint8_t kCtrlF = 6;  // the rest of the previous line
constexpr uint8_t kCtrlS = 19;  // erase one character, as Backspace

// Draws `glyph` (or a blank cell for nullptr) into one character cell.
void DrawCell(Machine& machine, int column, int row, const uint8_t* glyph) {
  for (int dy = 0; dy < kCellHeight; ++dy) {
    uint8_t bits = glyph ? glyph[dy] : 0;
    uint8_t* pixel = machine.screen.Row(row * kCellHeight + dy) + column * kCellWidth;
    for (int dx = 0; dx < kCellWidth; ++dx) pixel[dx] = (bits & (0x80 >> dx)) ? kEchoColor : 0;
  }
  machine.screenChanged = true;
}

void NextRow(Machine& machine) {
  machine.cursorColumn = 0;
  machine.cursorRow = std::min(machine.cursorRow + 1, kTextRows - 1);
}

// A cursor set from outside may lie off the grid; the echo keeps it on.
void KeepCursorOnScreen(Machine& machine) {
  machine.cursorColumn = std::clamp(machine.cursorColumn, 0, kTextColumns - 1);
  machine.cursorRow = std::clamp(machine.cursorRow, 0, kTextRows - 1);
}

}  // namespace

void EchoText(Machine& machine, std::string_view text) {
  for (char ch : text) {
    KeepCursorOnScreen(machine);
    DrawCell(machine, machine.cursorColumn, machine.cursorRow,
             fonts::Glyph8x16(static_cast<uint8_t>(ch)));
    if (++machine.cursorColumn == kTextColumns) NextRow(machine);
  }
}

void EchoLineBreak(Machine& machine) {
  KeepCursorOnScreen(machine);
  NextRow(machine);
}

bool LineInput::Take(KeyEvent key) {
  switch (key.ascii) {
    case kEnter:
      EchoLineBreak(machine_);
      std::memcpy(machine_.previousLine, text_, static_cast<size_t>(length_));
      machine_.previousLength = length_;
      return true;
    case kBackspace:
    case kCtrlS:
      EraseLast();
      break;
    case kEsc:
    case kCtrlA:
      while (length_ > 0) EraseLast();
      break;
    case kCtrlD:
      if (length_ < PreviousLength()) Append(machine_.previousLine[length_]);
      break;
    case kCtrlF:
      while (length_ < PreviousLength()) Append(machine_.previousLine[length_]);
      break;
    default:
      // Keys without a character (0) and the other control characters do nothing.
      if (key.ascii >= 32) Append(static_cast<char>(key.ascii));
      break;
  }
  return false;
}

int LineInput::PreviousLength() const {
  return std::clamp(machine_.previousLength, 0, kMaxLineLength);
}

void LineInput::Append(char ch) {
  if (length_ == kMaxLineLength) return;
  KeepCursorOnScreen(machine_);
  cells_[length_] = {machine_.cursorColumn, machine_.cursorRow};
  text_[length_++] = ch;
  EchoText(machine_, std::string_view(&ch, 1));
}

void LineInput::EraseLast() {
  if (length_ == 0) return;
  Cell cell = cells_[--length_];
  DrawCell(machine_, cell.column, cell.row, nullptr);
  machine_.cursorColumn = cell.column;
  machine_.cursorRow = cell.row;
}

}  // namespace pc
