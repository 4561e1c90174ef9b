// Text from the command line or a key script as a message shows it, so that
// nothing a user typed can reach the terminal as a control sequence, cut a
// message short or break it into two lines.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace cli {

// In double quotes, at most `maxShown` characters (then "..."), with control
// characters, bytes that are no UTF-8, the quote and the backslash escaped:
// \0 \t \n \r \" \\ and \xNN for the rest, e.g. "\x1b[2J".
std::string Quoted(std::string_view text, size_t maxShown = 40);

// A file name as a message shows it: the same escapes, without quotes, whole.
std::string Escaped(std::string_view text);

}  // namespace cli
