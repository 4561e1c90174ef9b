// The page's narrator: the words a screen reader hears of the game.
#include "apps/web/narrator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace narrator {
namespace {

using Kind = Saying::Kind;

GameState Playing(int skelX, int skelY, int dogX, int dogY) {
  GameState state{};
  state.skelX = static_cast<int16_t>(skelX);
  state.skelY = static_cast<int16_t>(skelY);
  state.dogX = static_cast<int16_t>(dogX);
  state.dogY = static_cast<int16_t>(dogY);
  const Torch spots[4] = {{200, 200, 0}, {260, 420, 0}, {100, 100, 0}, {360, 80, 0}};
  for (int i = 0; i < 4; ++i) state.torches[i] = spots[i];
  return state;
}

TEST(Narrator, TurnSentenceSaysTheDogAndTheNearestUnlitTorchInSteps) {
  struct Case {
    GameState state;
    const char* german;
    const char* english;
  };
  GameState lit = Playing(200, 200, 200, 220);
  lit.torches[0].lit = 1;
  GameState allLit = Playing(300, 300, 320, 300);
  for (Torch& torch : allLit.torches) torch.lit = 1;
  const Case kCases[] = {
      // The start: torch 1 is 8 steps away, torch 2 6.
      {Playing(360, 380, 200, 220), "Hund: 8 links, 8 hoch. Fackel: 5 links, 2 runter.",
       "Dog: 8 left, 8 up. Torch: 5 left, 2 down."},
      // The dog on a half step; a torch straight ahead.
      {Playing(240, 200, 250, 190), "Hund: 0,5 rechts, 0,5 hoch. Fackel: 2 links.",
       "Dog: 0.5 right, 0.5 up. Torch: 2 left."},
      // A lit torch is passed over for the next unlit one.
      {lit, "Hund: 1 runter. Fackel: 5 links, 5 hoch.", "Dog: 1 down. Torch: 5 left, 5 up."},
      // Equally far: the lower number.
      {Playing(150, 150, 150, 160), "Hund: 0,5 runter. Fackel: 2,5 rechts, 2,5 runter.",
       "Dog: 0.5 down. Torch: 2.5 right, 2.5 down."},
      {allLit, "Hund: 1 rechts.", "Dog: 1 right."},
      {Playing(300, 300, 300, 300), "Hund: hier. Fackel: 2 links, 6 runter.", "Dog: here. Torch: 2 left, 6 down."},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(TurnSentence(c.state, Language::kGerman), c.german);
    EXPECT_EQ(TurnSentence(c.state, Language::kEnglish), c.english);
  }
}

TEST(Narrator, SaysEachScreenOnceInUnicodeAndEachTurnWhenTheGameWaitsForIt) {
  Narrator narrator;
  GameState intro{};
  GameState start = Playing(360, 380, 200, 220);
  const std::string_view none;
  const std::string_view title = "Das Gerippel \n   und versuchen die Fackeln anzuz\x81nden \nmit ihrem Fu\xE1\n";
  const std::string_view happy = "Das Gerippel ist Gl\x81" "cklich\n";
  auto look = [&](const GameState& state, std::string_view texts, bool line, bool key) {
    return narrator.Look({state, texts, line, key}, Language::kGerman);
  };
  const std::vector<Saying> nothing;

  EXPECT_EQ(look(intro, none, false, false), nothing);
  // The title while its tune plays, then its line read: said once.
  EXPECT_EQ(look(start, title, false, false),
            (std::vector<Saying>{{Kind::kScreen, "Das Gerippel und versuchen die Fackeln anzuzünden mit ihrem Fuß"}}));
  EXPECT_EQ(look(start, title, true, true), nothing);
  // Enter: the first turn's key is due while the title still shows.
  EXPECT_EQ(look(start, title, false, true),
            (std::vector<Saying>{{Kind::kTurn, "Hund: 8 links, 8 hoch. Fackel: 5 links, 2 runter."}}));
  // A beep within the turn says nothing; the wait after it does.
  GameState next = Playing(340, 380, 210, 230);
  EXPECT_EQ(look(next, none, false, false), nothing);
  EXPECT_EQ(look(next, none, false, true),
            (std::vector<Saying>{{Kind::kTurn, "Hund: 6,5 links, 7,5 hoch. Fackel: 4 links, 2 runter."}}));
  EXPECT_EQ(look(next, none, false, true), nothing);  // woken without a key
  EXPECT_EQ(look(next, happy, true, true), (std::vector<Saying>{{Kind::kScreen, "Das Gerippel ist Glücklich"}}));
}

TEST(Narrator, ATapIsEnterWhereEnterAnswersTheGame) {
  GameState intro{};
  GameState playing = Playing(360, 380, 200, 220);
  const std::string_view none;
  EXPECT_EQ(WaitingFor({intro, none, false, false}), Waiting::kEnter);
  EXPECT_EQ(WaitingFor({playing, none, false, false}), Waiting::kNothing);  // the tune, a beep
  EXPECT_EQ(WaitingFor({playing, none, true, true}), Waiting::kEnter);     // the title, an end screen
  EXPECT_EQ(WaitingFor({playing, none, false, true}), Waiting::kTurn);
}

}  // namespace
}  // namespace narrator
