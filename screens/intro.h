// The intro: the maker's label and a sparkling block-letter logo.
#pragma once

// Opens graphics, sparkles the logo until a key is waiting, closes graphics.
// The key stays unread. Ends the program with code 1 when graphics cannot
// be opened.
void ShowIntro();
