// The intro, the title screen with its tune, and the end screens' colours.
#include <gtest/gtest.h>

#include <array>
#include <set>

#include "platform/console.h"
#include "platform/graph.h"
#include "screens/intro_logo.h"
#include "screens/tune.h"
#include "tests/game/expected.h"
#include "tests/game/harness.h"

namespace gametest {
namespace {

using pc::keys::Enter;
using pc::keys::Space;
using pc::keys::Up;

// The PC's generator, written out here to check the game's use of it.
struct Generator {
  uint32_t seed;
  uint16_t Next(uint16_t n) {
    seed = seed * 134775813u + 1u;
    return static_cast<uint16_t>((uint64_t{seed} * n) >> 32);
  }
};

// The seed Randomize takes from the time of day `at` after `clock`.
uint32_t SeedAt(pc::TimeOfDay clock, Micros at) {
  int64_t hundredths =
      ((int64_t{clock.hour} * 60 + clock.minute) * 60 + clock.second) * 100 + clock.hundredths + at / 10'000;
  hundredths %= 24 * 60 * 60 * 100;
  uint32_t hour = static_cast<uint32_t>(hundredths / 360000);
  uint32_t minute = static_cast<uint32_t>(hundredths / 6000 % 60);
  uint32_t second = static_cast<uint32_t>(hundredths / 100 % 60);
  uint32_t hund = static_cast<uint32_t>(hundredths % 100);
  return (second * 256 + hund) << 16 | (hour * 256 + minute);
}

TEST(TitleTune, FiveNotesWithoutGapsThenSilence) {
  Recording run = PlayGame(Game({Space}, 0));
  struct Note {
    uint16_t hz;
    Micros ms;
  };
  const Note kNotes[5] = {{330, 400}, {440, 400}, {495, 400}, {440, 650}, {330, 650}};
  ASSERT_EQ(run.tones.size(), 5u);
  Micros at = run.tones[0].start;
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(run.tones[i].hz, kNotes[i].hz) << "note " << i + 1;
    EXPECT_EQ(run.tones[i].start, at) << "note " << i + 1;
    EXPECT_EQ(run.tones[i].duration, kNotes[i].ms * kMs) << "note " << i + 1;
    at += kNotes[i].ms * kMs;
  }
  // The intro's Enter is still queued: the title ends after 350 ms of
  // silence and the game waits for its first key.
  ASSERT_FALSE(run.idles.empty());
  EXPECT_EQ(run.idles[0].at, at + 350 * kMs);
  EXPECT_EQ(run.idles[0].at - run.tones[0].start, 2850 * kMs);
}

TEST(TitleTune, EachCallPlaysTheSameTune) {
  Recording run = RunOn([] {
    PlayTune();
    PlayTune();
  }, {});
  ASSERT_EQ(run.tones.size(), 10u);
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(run.tones[i + 5].hz, run.tones[i].hz);
    EXPECT_EQ(run.tones[i + 5].duration, run.tones[i].duration);
    EXPECT_EQ(run.tones[i + 5].start, run.tones[i].start + 2850 * kMs);
  }
}

struct IntroKeyCase {
  const char* name;
  KeyEvent key;
  bool endsTitle;  // the key also ends the title screen's input line
};

void PrintTo(const IntroKeyCase& c, std::ostream* out) { *out << c.name; }

class IntroKeys : public ::testing::TestWithParam<IntroKeyCase> {};

// Any key ends the intro within a frame and stays queued for the title:
// Enter ends the title as soon as the tune is over; other keys leave it
// waiting for an Enter. Either way the next arrow is the first turn.
TEST_P(IntroKeys, EndTheIntroAndReachTheTitle) {
  const IntroKeyCase& c = GetParam();
  std::vector<KeyEvent> keys = {c.key};
  if (!c.endsTitle) keys.push_back(Enter);
  keys.push_back(Up);
  Recording run = PlayGame(keys);
  ASSERT_FALSE(run.tones.empty());
  EXPECT_GE(run.tones[0].start, 5 * kSecond);
  EXPECT_LE(run.tones[0].start, 5 * kSecond + 20 * kMs);
  ASSERT_FALSE(run.idles.empty());
  if (c.endsTitle) {
    EXPECT_EQ(run.idles[0].at, run.tones[0].start + 2850 * kMs) << "no wait on the title";
  }
  const GameState& last = run.idles.back().state;
  EXPECT_EQ(last.skelY, 360);
  EXPECT_EQ(last.dogX, 210) << "exactly one turn";
}

INSTANTIATE_TEST_SUITE_P(Intro, IntroKeys,
                         ::testing::Values(IntroKeyCase{"Enter", Enter, true},
                                           IntroKeyCase{"Letter", {'x', 45}, false},
                                           IntroKeyCase{"Arrow", Up, false},
                                           IntroKeyCase{"F1", pc::keys::F(1), false}),
                         [](const auto& info) { return std::string(info.param.name); });

// The intro after `frames` frames, worked out from the clock's seed: the
// labels, then each frame's pixels in the order of their random numbers.
Screen IntroAfter(pc::TimeOfDay clock, int frames) {
  static std::vector<std::array<int, 3>> pixels;
  pixels.clear();
  Generator random{SeedAt(clock, 0)};
  auto letter = [&](int index, int color) {
    const LogoLetter& l = kLogoLetters[index];
    for (int i = 0; i < l.count; ++i) {
      int x = l.rects[i].left + random.Next(25);
      int y = l.rects[i].top + random.Next(static_cast<uint16_t>(l.rects[i].height));
      pixels.push_back({x, y, color});
    }
  };
  for (int frame = 0; frame < frames; ++frame) {
    int first = 12 + random.Next(3);
    letter(0, first);
    int dot = random.Next(15);
    int x = 132 + random.Next(15);
    int y = 185 + random.Next(15);
    pixels.push_back({x, y, dot});
    int second = 15 + random.Next(3);
    letter(1, second);
    letter(2, 1);
    letter(3, 2);
    letter(4, 4);
    letter(5, 5);
  }
  return Picture([] {
    OutTextXY(252, 250, "ZORVAN ");
    OutTextXY(245, 262, "Presentieren ");
    for (const auto& p : pixels) {
      PutPixel(static_cast<int16_t>(p[0]), static_cast<int16_t>(p[1]), static_cast<uint16_t>(p[2]));
    }
  });
}

TEST(Intro, SparklesInTheOrderOfItsRandomNumbers) {
  struct Case {
    pc::TimeOfDay clock;
    Micros keyAt;
    Micros shotAt;
    int frames;
  };
  // A key already waiting still gets one whole frame.
  for (Case c : {Case{{12, 34, 56, 78}, 0, 10 * kMs, 1}, Case{{23, 59, 59, 99}, kSecond, 610 * kMs, 31},
                 Case{{0, 0, 0, 0}, 2 * kSecond, 1990 * kMs, 100}}) {
    SCOPED_TRACE(c.frames);
    RunOptions options;
    options.clockStart = c.clock;
    options.shotTimes = {c.shotAt};
    Recording run = PlayGame(Spaced({Enter, Space}, c.keyAt), options);
    ASSERT_EQ(run.shots.size(), 1u);
    EXPECT_TRUE(run.shots[0] == IntroAfter(c.clock, c.frames));
    // Only the logo's and the dot's pixels change from frame to frame.
    Screen labels = IntroAfter(c.clock, 0);
    for (int y = 0; y < pc::kScreenHeight; ++y) {
      for (int x = 0; x < pc::kScreenWidth; ++x) {
        bool logo = x >= 50 && x <= 579 && y >= 100 && y <= 199;
        if (!logo && run.shots[0].At(x, y) != labels.At(x, y)) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") outside the logo";
          return;
        }
      }
    }
  }
}

TEST(Intro, LettersKeepTheirColours) {
  // After many frames each letter shows only its own colours.
  RunOptions options;
  options.clockStart = {8, 15, 30, 0};
  options.shotTimes = {3990 * kMs};
  Recording run = PlayGame(Spaced({Enter, Space}), options);
  ASSERT_EQ(run.shots.size(), 1u);
  const Screen& shot = run.shots[0];
  struct Cell {
    int left;
    int right;
    std::set<int> colors;
  };
  // Letter 2's colours 16 and 17 show as 0 and 1.
  const Cell kCells[6] = {{50, 124, {12, 13, 14}}, {155, 229, {15, 0, 1}}, {275, 349, {1}},
                          {360, 434, {2}},         {445, 494, {4}},        {505, 579, {5}}};
  for (const Cell& cell : kCells) {
    std::set<int> seen;
    for (int y = 100; y <= 199; ++y) {
      for (int x = cell.left; x <= cell.right; ++x) {
        if (shot.At(x, y) != 0) seen.insert(shot.At(x, y));
      }
    }
    std::set<int> allowed = cell.colors;
    allowed.erase(0);
    EXPECT_EQ(seen, allowed) << "cell at x " << cell.left;
  }
}

TEST(IntroLogo, LettersFollowTheStrokeRules) {
  const int kCellLeft[6] = {50, 155, 275, 360, 445, 505};
  const int kCellWidth[6] = {75, 75, 75, 75, 50, 75};
  for (int l = 0; l < 6; ++l) {
    const LogoLetter& letter = kLogoLetters[l];
    SCOPED_TRACE(l + 1);
    EXPECT_GE(letter.count, 3);
    EXPECT_LE(letter.count, 5);
    bool covered[75][100] = {};
    for (int i = 0; i < letter.count; ++i) {
      const LogoRect& r = letter.rects[i];
      int offset = r.left - kCellLeft[l];
      EXPECT_TRUE(offset == 0 || offset == 25 || offset == 50) << "rect " << i;
      EXPECT_LE(offset + kLogoStroke, kCellWidth[l]) << "rect " << i;
      EXPECT_EQ(r.top % 5, 0) << "rect " << i;
      EXPECT_EQ(r.height % 5, 0) << "rect " << i;
      EXPECT_GE(r.height, 15) << "rect " << i;
      EXPECT_LE(r.height, 100) << "rect " << i;
      EXPECT_GE(r.top, 100) << "rect " << i;
      EXPECT_LE(r.top + r.height - 1, 199) << "rect " << i;
      if (offset < 0 || offset + kLogoStroke > 75 || r.top < 100 || r.top + r.height > 200) continue;
      for (int x = offset; x < offset + kLogoStroke; ++x) {
        for (int y = r.top - 100; y < r.top - 100 + r.height; ++y) {
          EXPECT_FALSE(covered[x][y]) << "rect " << i << " overlaps at (" << x << ", " << y << ")";
          covered[x][y] = true;
        }
      }
    }
  }
}

TEST(Title, TextsInTheirColoursAndTheDogOverThem) {
  Recording run = PlayGame(Game({Space}, 0));
  ASSERT_FALSE(run.idles.empty());
  const Screen& title = run.idles[0].screen;
  // Cleared first: nothing of the intro's logo or labels is left.
  EXPECT_EQ(CountLitIn(title, 0, 0, 639, 159), 0);
  EXPECT_EQ(CountLitIn(title, 0, 240, 639, 279), 0);
  struct Text {
    uint8_t color;
    int x1, y1, x2, y2;
  };
  for (Text t : {Text{15, 200, 160, 639, 230}, Text{1, 250, 210, 639, 240}, Text{14, 20, 280, 639, 300},
                 Text{12, 50, 300, 639, 350}, Text{2, 50, 400, 639, 445}}) {
    EXPECT_GT(CountColor(title, t.color, t.x1, t.y1, t.x2, t.y2), 50) << "colour " << int{t.color};
  }
  ExpectPixels(title, 430, 400, kDogPixels, "title dog");
  // No text pixel is left inside the dog's head.
  for (int y = 389; y <= 411; ++y) {
    for (int x = 419; x <= 441; ++x) {
      int dx = x - 430;
      int dy = y - 400;
      if (dx * dx + dy * dy > 110) continue;
      uint8_t c = title.At(x, y);
      EXPECT_TRUE(c == 6 || c == 15 || c == 0) << "colour " << int{c} << " at (" << x << ", " << y << ")";
    }
  }
}

TEST(EndScreens, RandomColourIsOneToFifteenFromTheLastFramesSeed) {
  struct Case {
    const char* route;
    int turns;
    int screen;   // 0: the first end screen of the turn, 1: the second
    Ending ending;
    uint16_t raw;  // the generator's number that the clock gives, 0 to 14
  };
  for (Case c : {Case{"eaten-onto-dog", 9, 0, Ending::Eaten, 0}, Case{"eaten-onto-dog", 9, 0, Ending::Eaten, 14},
                 Case{"won", 45, 0, Ending::Happy, 0}, Case{"won", 45, 0, Ending::Happy, 14},
                 Case{"won-and-eaten", 55, 1, Ending::Eaten, 0}}) {
    SCOPED_TRACE(std::string(c.route) + " raw " + std::to_string(c.raw));
    std::vector<pc::ScriptEvent> script = Spaced(LoadRoute(c.route));
    Micros lastTurn = script[c.turns].at;
    // A time of day at which the last frame's seed gives the wanted number.
    RunOptions options;
    bool found = false;
    for (int h = 0; h < 6000 && !found; ++h) {
      pc::TimeOfDay clock{14, 0, h / 100, h % 100};
      Generator random{SeedAt(clock, lastTurn)};
      uint16_t number = random.Next(15);
      if (c.screen == 1) number = random.Next(15);
      if (number == c.raw) {
        options.clockStart = clock;
        found = true;
      }
    }
    ASSERT_TRUE(found);
    Recording run = PlayGame(script, options);
    EXPECT_EQ(run.exitCode, 0);
    ASSERT_GE(run.idles.size(), static_cast<size_t>(c.turns + 1 + c.screen));
    const Screen& screen = run.idles[c.turns + c.screen].screen;
    EXPECT_EQ(TextColor(screen), c.raw + 1);
    EXPECT_TRUE(IsEndScreen(screen, c.ending));
  }
}

}  // namespace
}  // namespace gametest
