// Text from the command line or a key script as a message shows it, so that
// nothing a user typed can reach the terminal as a control sequence, cut a
// message short, break it into two lines, hide in it or reorder it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// In double quotes, at most `maxShown` characters (then "..."), with the
// quote and the backslash escaped, and so is every character a terminal
// would not show as itself: \0 \t \n \r, \xNN for the other ASCII controls
// and for bytes that are no UTF-8 ("\x1b[2J", "\xff"), \u{N} for the
// characters that show nothing or reorder the line: C1 controls, zero-width
// and bidirectional marks, the byte-order mark, the other invisible format
// characters, line and paragraph separators and noncharacters ("\u{202e}").
std::string Quoted(std::string_view text, size_t maxShown = 40);

// A file name as a message shows it: the same escapes, without quotes, whole.
std::string Escaped(std::string_view text);

}  // namespace cli
