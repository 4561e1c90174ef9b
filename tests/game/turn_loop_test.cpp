// Whole games: the turn loop, steering, torches, the dog and the endings.
#include <gtest/gtest.h>

#include "tests/game/expected.h"
#include "tests/game/harness.h"

namespace gametest {
namespace {

using pc::keys::Enter;
using pc::keys::Left;
using pc::keys::Space;
using pc::keys::Up;

struct Spot {
  int x;
  int y;
};
constexpr Spot kTorches[4] = {{200, 200}, {260, 420}, {100, 100}, {360, 80}};
constexpr uint8_t kFlameColors[4] = {4, 14, 6, 9};

// With Spaced keys, the program waits once for each key: idles[0] waits for
// the first turn's key on the title screen, idles[n] shows turn n's frame
// (or, after the last turn, the first end screen).
const Idle& AfterTurn(const Recording& run, int turn) { return run.idles.at(turn); }

TEST(FirstTurn, FrameShowsTorchesFigureAndDogBeforeItsStep) {
  Recording run = PlayGame(Game({Space}, 0));
  ASSERT_TRUE(run.ranOutOfKeys);
  ASSERT_EQ(run.idles.size(), 2u);
  const Idle& turn = AfterTurn(run, 1);
  // The dog's head covers the foot of torch 1's stick, from row 208 on.
  for (const Spot& torch : kTorches) ExpectTorchBody(turn.screen, torch.x, torch.y, "first frame", 207);
  ExpectPixels(turn.screen, 360, 380, kSkeletonPixels, "figure at its start");
  ExpectPixels(turn.screen, 360, 380, kSkeletonSurroundings, "around the figure");
  ExpectPixels(turn.screen, 200, 220, kDogPixels, "dog before its step");
  EXPECT_EQ(turn.state.dogX, 210);
  EXPECT_EQ(turn.state.dogY, 230);

  // Nothing but the four torches, the figure and the dog: the title is gone.
  int outside = 0;
  for (int y = 0; y < pc::kScreenHeight; ++y) {
    for (int x = 0; x < pc::kScreenWidth; ++x) {
      bool inTorch = false;
      for (const Spot& torch : kTorches) {
        inTorch |= x >= torch.x - 2 && x <= torch.x + 5 && y >= torch.y - 3 && y <= torch.y + 10;
      }
      bool inFigure = x >= 358 && x <= 381 && y >= 353 && y <= 380;
      bool inDog = x >= 184 && x <= 216 && y >= 208 && y <= 239;
      if (!inTorch && !inFigure && !inDog && turn.screen.At(x, y) != 0) ++outside;
    }
  }
  EXPECT_EQ(outside, 0);
}

struct ArrowCase {
  const char* name;
  KeyEvent key;
  int skelX;
  int skelY;
};

void PrintTo(const ArrowCase& c, std::ostream* out) { *out << c.name; }

class ArrowKeys : public ::testing::TestWithParam<ArrowCase> {};

TEST_P(ArrowKeys, MoveOneCoordinateBy20BeforeTheFrame) {
  const ArrowCase& c = GetParam();
  Recording run = PlayGame(Game({c.key}, 0));
  ASSERT_EQ(run.idles.size(), 2u);
  const Idle& turn = AfterTurn(run, 1);
  EXPECT_EQ(turn.state.skelX, c.skelX);
  EXPECT_EQ(turn.state.skelY, c.skelY);
  EXPECT_EQ(turn.state.lastKey, c.key.scan);
  ExpectPixels(turn.screen, c.skelX, c.skelY, kSkeletonPixels, c.name);
}

INSTANTIATE_TEST_SUITE_P(Steering, ArrowKeys,
                         ::testing::Values(ArrowCase{"up", pc::keys::Up, 360, 360},
                                           ArrowCase{"down", pc::keys::Down, 360, 400},
                                           ArrowCase{"left", pc::keys::Left, 340, 380},
                                           ArrowCase{"right", pc::keys::Right, 380, 380}),
                         [](const auto& info) { return std::string(info.param.name); });

struct OtherKeyCase {
  const char* name;
  KeyEvent key;
};

void PrintTo(const OtherKeyCase& c, std::ostream* out) { *out << c.name; }

class OtherKeys : public ::testing::TestWithParam<OtherKeyCase> {};

// The key passes a whole turn, both codes of an extended key included: the
// up arrow after it is the next turn and steers.
TEST_P(OtherKeys, PassATurnWithoutSteering) {
  const OtherKeyCase& c = GetParam();
  Recording run = PlayGame(Game({c.key, Up}, 0));
  ASSERT_EQ(run.idles.size(), 3u);
  const GameState& passed = AfterTurn(run, 1).state;
  EXPECT_EQ(passed.skelX, 360);
  EXPECT_EQ(passed.skelY, 380);
  EXPECT_EQ(passed.lastKey, c.key.ascii != 0 ? c.key.ascii : c.key.scan);
  EXPECT_EQ(passed.dogX, 210);
  EXPECT_EQ(passed.dogY, 230);
  ExpectPixels(AfterTurn(run, 1).screen, 360, 380, kSkeletonPixels, "figure unmoved");
  const GameState& next = AfterTurn(run, 2).state;
  EXPECT_EQ(next.skelY, 360);
  EXPECT_EQ(next.lastKey, 72);
}

INSTANTIATE_TEST_SUITE_P(
    Steering, OtherKeys,
    ::testing::Values(OtherKeyCase{"H", {'H', 35}}, OtherKeyCase{"P", {'P', 25}},
                      OtherKeyCase{"K", {'K', 37}}, OtherKeyCase{"M", {'M', 50}},
                      OtherKeyCase{"h", {'h', 35}}, OtherKeyCase{"Enter", pc::keys::Enter},
                      OtherKeyCase{"Esc", pc::keys::Esc}, OtherKeyCase{"Space", pc::keys::Space},
                      OtherKeyCase{"F1", pc::keys::F(1)}, OtherKeyCase{"F10", pc::keys::F(10)},
                      OtherKeyCase{"F12", pc::keys::F(12)}, OtherKeyCase{"Home", pc::keys::Home},
                      OtherKeyCase{"End", pc::keys::End}, OtherKeyCase{"PgUp", pc::keys::PgUp},
                      OtherKeyCase{"PgDn", pc::keys::PgDn}, OtherKeyCase{"Del", pc::keys::Del}),
    [](const auto& info) { return std::string(info.param.name); });

struct BoundCase {
  const char* route;
  KeyEvent key;
  int steps;     // steps from the start that leave the field
  int lastX;     // the spot one step before, still in play
  int lastY;
};

void PrintTo(const BoundCase& c, std::ostream* out) { *out << c.route; }

class Bounds : public ::testing::TestWithParam<BoundCase> {};

TEST_P(Bounds, LeavingTheFieldFallsOneStepEarlierStaysInPlay) {
  const BoundCase& c = GetParam();
  std::vector<KeyEvent> route = LoadRoute(c.route);
  ASSERT_EQ(route, Game(Repeat(c.key, c.steps)));

  Recording fallen = PlayGame(route);
  EXPECT_EQ(fallen.exitCode, 0);
  EXPECT_FALSE(fallen.ranOutOfKeys);
  ASSERT_EQ(fallen.idles.size(), static_cast<size_t>(c.steps) + 1);
  EXPECT_TRUE(IsEndScreen(fallen.idles.back().screen, Ending::Fallen));
  EXPECT_EQ(TextColor(fallen.idles.back().screen), 4);

  // One step short, plus a turn that passes: the game goes on.
  std::vector<KeyEvent> turns = Repeat(c.key, c.steps - 1);
  turns.push_back(Space);
  Recording inPlay = PlayGame(Game(turns, 0));
  EXPECT_TRUE(inPlay.ranOutOfKeys);
  ASSERT_EQ(inPlay.idles.size(), static_cast<size_t>(c.steps) + 1);
  const Idle& last = inPlay.idles.back();
  EXPECT_EQ(last.state.skelX, c.lastX);
  EXPECT_EQ(last.state.skelY, c.lastY);
  ExpectPixels(last.screen, c.lastX, c.lastY, kSkeletonPixels, "figure at the bound");
}

INSTANTIATE_TEST_SUITE_P(Fallen, Bounds,
                         ::testing::Values(BoundCase{"fallen-left", pc::keys::Left, 18, 20, 380},
                                           BoundCase{"fallen-right", pc::keys::Right, 14, 620, 380},
                                           BoundCase{"fallen-up", pc::keys::Up, 19, 360, 20},
                                           BoundCase{"fallen-down", pc::keys::Down, 6, 360, 480}),
                         [](const auto& info) {
                           std::string name = info.param.route;
                           return name.substr(name.find('-') + 1);
                         });

TEST(Torches, StandingOnALitTorchBeepsEveryTurn) {
  // Five steps left and two down reach torch 2 at (260, 420); two turns pass there.
  std::vector<KeyEvent> turns = {pc::keys::Down, pc::keys::Down, Left, Left, Left, Left, Left, Space, Space};
  Recording run = PlayGame(Game(turns, 0));
  ASSERT_EQ(run.idles.size(), turns.size() + 1);
  std::vector<pc::ToneRecord> beeps = run.TonesOf(220);
  ASSERT_EQ(beeps.size(), 3u);
  for (size_t i = 0; i < beeps.size(); ++i) {
    EXPECT_EQ(beeps[i].duration, 90 * kMs);
    // Each beep sounds in the turn of the 7th, 8th and 9th key.
    EXPECT_EQ(beeps[i].start, Spaced(Game(turns, 0))[7 + i].at);
  }
  for (int turn = 7; turn <= 9; ++turn) {
    EXPECT_EQ(AfterTurn(run, turn).state.litCount, 1) << "after turn " << turn;
    EXPECT_EQ(AfterTurn(run, turn).state.torches[1].lit, 1);
  }
  // One step beside a torch lights nothing.
  EXPECT_EQ(AfterTurn(run, 6).state.litCount, 0);
  EXPECT_EQ(AfterTurn(run, 6).state.skelX, 280);
  // Lit in turn 7, its yellow flame shows from turn 8's frame on.
  EXPECT_EQ(FlamePixels(AfterTurn(run, 7).screen, 260, 420, 14), 0);
  EXPECT_GE(FlamePixels(AfterTurn(run, 8).screen, 260, 420, 14), 21);
}

TEST(Won, FourBeepsAndTheFourthFlameNeverShows) {
  Recording run = PlayGame(LoadRoute("won"));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.ranOutOfKeys);
  ASSERT_EQ(run.idles.size(), 46u);
  EXPECT_TRUE(IsEndScreen(run.idles.back().screen, Ending::Happy));
  EXPECT_EQ(run.idles.back().state.litCount, 4);

  std::vector<pc::ToneRecord> beeps = run.TonesOf(220);
  ASSERT_EQ(beeps.size(), 4u);
  for (const pc::ToneRecord& beep : beeps) EXPECT_EQ(beep.duration, 90 * kMs);

  // Torches 2, 1 and 3 are lit in turns 7, 21 and 31 and flame from the next
  // frame on; torch 4, lit in turn 45, ends the game before another frame.
  struct Lighting {
    int torch;
    int turn;
  };
  for (Lighting lit : {Lighting{1, 7}, Lighting{0, 21}, Lighting{2, 31}}) {
    Spot spot = kTorches[lit.torch];
    uint8_t color = kFlameColors[lit.torch];
    EXPECT_EQ(FlamePixels(AfterTurn(run, lit.turn).screen, spot.x, spot.y, color), 0)
        << "torch " << lit.torch + 1 << " in the frame of its turn";
    EXPECT_GE(FlamePixels(AfterTurn(run, lit.turn + 1).screen, spot.x, spot.y, color), 21)
        << "torch " << lit.torch + 1 << " in the next frame";
    EXPECT_GE(FlamePixels(AfterTurn(run, 44).screen, spot.x, spot.y, color), 21)
        << "torch " << lit.torch + 1 << " in the last frame";
  }
  for (int turn = 1; turn <= 44; ++turn) {
    EXPECT_EQ(FlamePixels(AfterTurn(run, turn).screen, 360, 80, 9), 0) << "turn " << turn;
  }
}

TEST(Eaten, ByTheDogsStepAndBySteppingOntoTheDog) {
  struct Case {
    const char* route;
    int turns;
    Spot spot;        // where figure and dog meet
    Spot dogBefore;   // the dog's spot before the last turn
  };
  for (Case c : {Case{"eaten-by-dog-step", 8, {280, 300}, {270, 290}},
                 Case{"eaten-onto-dog", 9, {280, 280}, {280, 280}}}) {
    SCOPED_TRACE(c.route);
    Recording run = PlayGame(LoadRoute(c.route));
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_FALSE(run.ranOutOfKeys);
    ASSERT_EQ(run.idles.size(), static_cast<size_t>(c.turns) + 1);
    EXPECT_TRUE(IsEndScreen(run.idles.back().screen, Ending::Eaten));
    const GameState& before = AfterTurn(run, c.turns - 1).state;
    EXPECT_EQ(before.dogX, c.dogBefore.x);
    EXPECT_EQ(before.dogY, c.dogBefore.y);
    const GameState& end = run.idles.back().state;
    EXPECT_EQ(end.skelX, c.spot.x);
    EXPECT_EQ(end.skelY, c.spot.y);
    EXPECT_EQ(end.dogX, c.spot.x);
    EXPECT_EQ(end.dogY, c.spot.y);
  }
}

TEST(Eaten, WaitingDogArrivesAfterSixteenTurns) {
  // Standing still, the dog closes 10 pixels per axis per turn: 160 to go.
  Recording run = PlayGame(Game(Repeat(Space, 16)));
  EXPECT_EQ(run.exitCode, 0);
  ASSERT_EQ(run.idles.size(), 17u);
  ExpectPixels(AfterTurn(run, 15).screen, 340, 360, kDogPixels, "dog two steps away");
  EXPECT_EQ(AfterTurn(run, 15).state.dogX, 350);
  EXPECT_TRUE(IsEndScreen(run.idles.back().screen, Ending::Eaten));
}

TEST(WonAndEaten, BothScreensEachWaitForTheirOwnEnter) {
  std::vector<KeyEvent> route = LoadRoute("won-and-eaten");
  Recording run = PlayGame(route);
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.ranOutOfKeys);
  ASSERT_EQ(run.idles.size(), 57u);
  EXPECT_TRUE(IsEndScreen(run.idles[55].screen, Ending::Happy));
  EXPECT_TRUE(IsEndScreen(run.idles[56].screen, Ending::Eaten));
  EXPECT_EQ(run.TonesOf(220).size(), 4u);

  // Without the second Enter the eaten screen keeps waiting.
  route.pop_back();
  Recording oneEnter = PlayGame(route);
  EXPECT_TRUE(oneEnter.ranOutOfKeys);
  EXPECT_NE(oneEnter.exitCode, 0);
  EXPECT_TRUE(IsEndScreen(oneEnter.idles.back().screen, Ending::Eaten));
}

TEST(EndScreens, OtherKeysDoNotEndThem) {
  // A space and an arrow on the fallen screen: it still waits for Enter.
  std::vector<KeyEvent> keys = Game(Repeat(pc::keys::Down, 6), 0);
  keys.push_back(Space);
  keys.push_back(Up);
  Recording run = PlayGame(keys);
  EXPECT_TRUE(run.ranOutOfKeys);
  keys.push_back(Enter);
  EXPECT_EQ(PlayGame(keys).exitCode, 0);
}

TEST(TypeAhead, AWholeRouteTypedAtOnceIsReadOneKeyPerTurn) {
  // Every key queued before the intro starts: the intro still shows a frame,
  // and each key is taken in turn by the title, the turns and the end screen.
  Recording run = PlayGame(Spaced(LoadRoute("won"), 0, 0));
  EXPECT_EQ(run.exitCode, 0);
  EXPECT_FALSE(run.ranOutOfKeys);
  EXPECT_TRUE(run.idles.empty()) << "never waited for a key";
  EXPECT_EQ(run.TonesOf(220).size(), 4u);
  EXPECT_TRUE(IsEndScreen(run.lastShown, Ending::Happy));
}

TEST(Start, BreakDuringPlayEndsWith255) {
  std::vector<pc::ScriptEvent> script = Spaced(Game({Up, Up}, 0));
  pc::ScriptEvent stop;
  stop.at = script.back().at + kSecond;
  stop.isBreak = true;
  script.push_back(stop);
  Recording run = PlayGame(script);
  EXPECT_EQ(run.exitCode, 255);
  EXPECT_EQ(run.idles.back().state.skelY, 340);
}

TEST(Start, NoDisplayExitsWithCodeOneBeforeAnything) {
  RunOptions options;
  options.hasDisplay = false;
  Recording run = PlayGame(Game({Up}), options);
  EXPECT_EQ(run.exitCode, 1);
  EXPECT_FALSE(run.ranOutOfKeys);
  EXPECT_TRUE(run.tones.empty());
  EXPECT_TRUE(run.idles.empty());
}

}  // namespace
}  // namespace gametest
