// What the PC shows in words, for a narrator beside the program that puts
// the screen into words for a screen reader: the program never calls it.
#pragma once

#include <string_view>

namespace pc {

// The texts drawn on the graphics screen since it was last cleared, in the
// order drawn, as the code page 437 bytes the program drew, each ended by '\n'.
std::string_view TextsOnScreen();
// The console is reading a line: the program waits for Enter.
bool ReadingLine();

}  // namespace pc
