// The page's narrator: puts what the game shows into words for a screen
// reader. It sits beside the game: the page's program lets it look whenever
// the program sleeps, and it reads the state the main program keeps and the
// texts on the PC's screen. The game never calls it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "game/game_state.h"

namespace narrator {

enum class Language { kGerman, kEnglish };

// What the narrator looks at when the program sleeps.
struct Glance {
  const GameState& state;
  // The texts on the screen, as the code page 437 bytes the game drew, each
  // ended by '\n'.
  std::string_view texts;
  bool readingLine;    // the game waits for Enter
  bool waitingForKey;  // the program sleeps until a key comes
};

// One thing to say, in UTF-8. A screen's text is said to everyone; a turn's
// sentence only to a player who asked for them.
struct Saying {
  enum class Kind { kScreen = 0, kTurn = 1 };
  Kind kind;
  std::string text;
  bool operator==(const Saying&) const = default;
};

// What the game waits for, as a tap on the picture needs to know: a key that
// Enter answers (the intro, the title, the end screens), a turn's key, or
// nothing a key could answer now (a tune or a beep playing).
enum class Waiting { kEnter = 0, kTurn = 1, kNothing = 2 };

Waiting WaitingFor(const Glance& glance);

// After a turn, where the dog and the nearest unlit torch stand from the
// skeleton, in the skeleton's steps: "Hund: 2 links, 1 hoch. Fackel: 3 rechts."
std::string TurnSentence(const GameState& state, Language language);

class Narrator {
 public:
  // What is new to say: each screen's texts once, when they show; after each
  // turn, when the game waits for the next key, its sentence.
  std::vector<Saying> Look(const Glance& glance, Language language);

 private:
  std::string saidTexts_;
  std::string saidTurn_;
};

}  // namespace narrator
