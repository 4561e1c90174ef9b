// The graphics calls on the machine: opening and closing, status codes, the
// defaults, colours, fill patterns, and what happens while graphics is closed.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/fonts/fonts.h"
#include "platform/graph.h"
#include "platform/graph_state.h"
#include "platform/line_input.h"
#include "platform/pc.h"
#include "tests/raster/fake_host.h"
#include "tests/raster/screen_picture.h"

namespace pc {
namespace {

// Runs graphics calls as small programs on a FakeHost and checks their status codes, the machine
// state behind ThePc() and the pixels they leave. Most tests go through WithGraphics, which opens
// graphics first and expects exit code 0; tests of opening, or of calls that end the program, use
// RunOn directly. Reading GraphResult resets it, so a status must be read once, right after the
// call it belongs to.
void OpenGraphics() {
  int16_t driver = Detect, mode = 0;
  InitGraph(driver, mode, "");
}

// Each test gets its own fixture and so a host whose counters start at 0, but several runs inside
// one test share that host.
class GraphTest : public testing::Test {
 protected:
  // Runs `body` with graphics open; fails the test if it does not end normally.
  void WithGraphics(const std::function<void()>& body) {
    // A failed ASSERT leaves only the lambda: the body is skipped and the failure recorded, while
    // the program can still end with 0. Reading the status here also means that the body starts
    // with it reset.
    EXPECT_EQ(RunOn(host_, [&] {
                OpenGraphics();
                ASSERT_EQ(GraphResult(), grOk);
                body();
              }),
              0);
  }
  Screen& screen() { return ThePc().screen; }

  FakeHost host_;
};

TEST_F(GraphTest, InitGraphDetectsTheVgaClearsTheScreenAndSetsTheDefaults) {
  RunOn(host_, [&] {
    // The screen, its shown mark and the cursor are first put into states that InitGraph has to
    // change. Without this the checks below could pass on a machine that was never reset.
    screen().Clear(5);
    screen().MarkShown();
    ThePc().console.cursorColumn = 7;
    ThePc().console.cursorRow = 3;
    int16_t driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    EXPECT_EQ(driver, VGA);
    EXPECT_EQ(mode, VGAHi);
    EXPECT_EQ(GraphResult(), grOk);
    EXPECT_EQ(host_.opened, 1);
    EXPECT_TRUE(ThePc().graph.open);
    EXPECT_TRUE(screen().Changed());
    EXPECT_TRUE(LitPixels(screen()).empty());
    EXPECT_EQ(ThePc().console.cursorColumn, 0);
    EXPECT_EQ(ThePc().console.cursorRow, 0);

    FillPatternType pattern;
    GetFillPattern(pattern);
    EXPECT_EQ(std::vector<uint8_t>(pattern, pattern + 8), std::vector<uint8_t>(8, 0xFF));
    // Drawing reveals the default colours, which are not read directly: '#' is colour 15. Bar
    // includes both corners, so rows 2 and 3 are filled over four columns.
    Line(0, 0, 3, 0);
    Bar(0, 2, 3, 3);
    EXPECT_EQ(Region(screen(), 0, 0, 5, 4), (std::vector<std::string>{"####.", ".....", "####.", "####."}));
  });
}

TEST_F(GraphTest, ReopeningResetsWhatTheLastSessionChanged) {
  WithGraphics([&] {
    FillPatternType stripes = {0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0, 0xF0};
    SetFillPattern(stripes, 3);
    SetColor(4);
    CloseGraph();
    OpenGraphics();
    // Leftover settings would show as a 4 in column 0 and as 3333.... in columns 8 to 15, because
    // 0xF0 sets only the left half of each group of eight.
    Line(0, 0, 0, 0);
    Bar(8, 0, 15, 0);
    EXPECT_EQ(Region(screen(), 0, 0, 16, 1), (std::vector<std::string>{"#.......########"}));
  });
}

TEST_F(GraphTest, NoDisplayLeavesGraphicsClosedWithStatusNotDetected) {
  host_.hasDisplay = false;
  RunOn(host_, [&] {
    int16_t driver = Detect, mode = 0;
    InitGraph(driver, mode, "");
    EXPECT_FALSE(ThePc().graph.open);
    // InitGraph reports failure in two places: it overwrites the driver variable with the error
    // code and sets the status.
    EXPECT_EQ(driver, grNotDetected);
    EXPECT_EQ(GraphResult(), grNotDetected);
    EXPECT_EQ(GraphResult(), grOk) << "reading the status resets it";
  });
}

TEST_F(GraphTest, OnlyTheVgaCanBeAskedFor) {
  RunOn(host_, [&] {
    int16_t driver = 3, mode = 0;  // the EGA
    InitGraph(driver, mode, "");
    EXPECT_FALSE(ThePc().graph.open);
    EXPECT_EQ(driver, grInvalidDriver);
    EXPECT_EQ(GraphResult(), grInvalidDriver);

    // The failed call overwrote driver, so it has to be set again. The refusal must not stand in
    // the way of a later valid request.
    driver = VGA;
    InitGraph(driver, mode, "");
    EXPECT_TRUE(ThePc().graph.open);
    EXPECT_EQ(mode, VGAHi);
    EXPECT_EQ(GraphResult(), grOk);
  });
}

TEST_F(GraphTest, FillColourAbove15IsRefusedAndChangesNothing) {
  WithGraphics([&] {
    FillPatternType dots = {0x88, 0, 0, 0, 0, 0, 0, 0};
    SetFillPattern(dots, 16);
    EXPECT_EQ(GraphResult(), grError);
    FillPatternType pattern;
    GetFillPattern(pattern);
    EXPECT_EQ(std::vector<uint8_t>(pattern, pattern + 8), std::vector<uint8_t>(8, 0xFF));
    // GetFillPattern returns only the pattern, so the colour has to be checked by drawing: a full
    // pattern in colour 15 lights this pixel.
    Bar(0, 0, 0, 0);
    EXPECT_EQ(screen().At(0, 0), 15);

    SetFillPattern(dots, 15);
    EXPECT_EQ(GraphResult(), grOk);
    Bar(0, 0, 7, 0);
    // 0x88 is 10001000 in binary with the highest bit leftmost, so columns 0 and 4 are lit.
    EXPECT_EQ(Region(screen(), 0, 0, 8, 1), (std::vector<std::string>{"#...#..."}));
  });
}

TEST_F(GraphTest, ColoursKeepOnlyTheirLowFourBits) {
  WithGraphics([&] {
    // On a background of 9 a pixel drawn in colour 0 can be told from one never drawn. 16 becomes
    // 0, 17 becomes 1, 18 becomes 2 and 31 becomes 15.
    screen().Clear(9);
    PutPixel(0, 0, 16);
    PutPixel(1, 0, 17);
    SetColor(18);
    Line(2, 0, 2, 0);
    SetColor(31);
    Circle(10, 10, 0);
    EXPECT_EQ(Region(screen(), 0, 0, 3, 1), (std::vector<std::string>{".12"}));
    EXPECT_EQ(screen().At(10, 10), 15);
  });
}

TEST_F(GraphTest, FloodFillUsesTheCurrentFillUpToTheBorderColour) {
  WithGraphics([&] {
    FillPatternType pattern;
    // SetFillPattern takes pattern and colour together, so the current pattern is read first and
    // handed back to change the colour alone.
    GetFillPattern(pattern);
    SetFillPattern(pattern, 2);
    SetColor(4);
    Circle(50, 50, 5);
    FloodFill(50, 50, 4);
    EXPECT_EQ(screen().At(50, 50), 2);
    EXPECT_EQ(screen().At(55, 50), 4);
    EXPECT_EQ(screen().At(57, 50), 0);
  });
}

// A plain function pointer is enough because the lambdas capture nothing. The name only labels
// failures.
struct NamedCall {
  const char* name;
  void (*call)();
};

// The table serves two tests: with graphics open each call must mark the screen changed, and with
// graphics closed each must end the program.
const NamedCall kDrawingCalls[] = {
    {"ClearDevice", [] { ClearDevice(); }},
    {"Line", [] { Line(1, 1, 5, 3); }},
    {"Circle", [] { Circle(20, 20, 5); }},
    {"Ellipse", [] { Ellipse(20, 20, 0, 90, 5, 3); }},
    {"Sector", [] { Sector(20, 20, 0, 90, 5, 3); }},
    {"Bar", [] { Bar(1, 1, 2, 2); }},
    {"FloodFill", [] { FloodFill(1, 1, 15); }},
    {"PutPixel", [] { PutPixel(1, 1, 3); }},
    {"OutTextXY", [] { OutTextXY(1, 1, "A"); }},
};

TEST_F(GraphTest, EveryDrawingCallMarksTheScreenChanged) {
  for (const NamedCall& c : kDrawingCalls) {
    SCOPED_TRACE(c.name);
    WithGraphics([&] {
      // Opening graphics already marks the screen changed, so the mark is cleared first; otherwise
      // the check would pass whatever the call did.
      screen().MarkShown();
      c.call();
      EXPECT_TRUE(screen().Changed());
    });
  }
}

TEST_F(GraphTest, CloseGraphClosesTheDisplayOnce) {
  WithGraphics([&] {
    CloseGraph();
    EXPECT_FALSE(ThePc().graph.open);
    CloseGraph();
  });
  // Counted after the run is over, so a second close at the program's end would be noticed as well
  // as one from the repeated CloseGraph.
  EXPECT_EQ(host_.closed, 1);
}

// These calls draw nothing, so they are kept out of the table whose entries must mark the screen
// changed.
const NamedCall kStateCalls[] = {
    {"SetColor", [] { SetColor(3); }},
    {"GetFillPattern", [] { FillPatternType p; GetFillPattern(p); }},
    {"SetFillPattern", [] { FillPatternType p = {}; SetFillPattern(p, 3); }},
    {"SetTextStyle", [] { SetTextStyle(DefaultFont, HorizDir, 1); }},
};

TEST_F(GraphTest, AnyCallWhileClosedComplainsAndExitsWithCode1) {
  std::vector<NamedCall> calls(std::begin(kDrawingCalls), std::end(kDrawingCalls));
  calls.insert(calls.end(), std::begin(kStateCalls), std::end(kStateCalls));
  for (bool afterClose : {false, true}) {
    for (const NamedCall& c : calls) {
      SCOPED_TRACE(testing::Message() << c.name << (afterClose ? " after CloseGraph" : " before InitGraph"));
      bool returned = false;
      // Capture starts before the run and is fetched after it in every round, since only one
      // capture can be active at a time.
      testing::internal::CaptureStdout();
      const int code = RunOn(host_, [&] {
        if (afterClose) {
          OpenGraphics();
          CloseGraph();
        }
        c.call();
        // Reached only if the call comes back. The flag must stay false, which shows that the
        // program ended inside the call.
        returned = true;
      });
      EXPECT_EQ(testing::internal::GetCapturedStdout(), "BGI Error: Graphics not initialized (use InitGraph)\n");
      EXPECT_EQ(code, 1);
      EXPECT_FALSE(returned);
    }
  }
}

// The text that pc::fonts draws for this style, alone on a screen.
Screen TextAlone(int font, int size, int x, int y, std::string_view text, uint8_t color) {
  // The expected picture comes from the font code itself, so these tests check which font, size,
  // place and colour graphics passes on, not the shapes of the letters.
  Screen screen;
  fonts::DrawText(screen, font, 0, size, x, y, text, color);
  return screen;
}

TEST_F(GraphTest, TextUsesTheStyleAndColourAtItsTopLeftCorner) {
  WithGraphics([&] {
    SetColor(14);
    SetTextStyle(DefaultFont, HorizDir, 2);
    EXPECT_EQ(GraphResult(), grOk);
    OutTextXY(10, 20, "Ab");
    EXPECT_TRUE(screen() == TextAlone(0, 2, 10, 20, "Ab", 14));
    EXPECT_EQ(screen().At(9, 20), 0);
  });
}

TEST_F(GraphTest, FontThatCannotBeLoadedFallsBackToTheBitmapFontAtSize1) {
  for (uint16_t font : {1, 5, 11}) {
    SCOPED_TRACE(testing::Message() << "font " << font);
    WithGraphics([&] {
      SetTextStyle(font, HorizDir, 5);
      EXPECT_EQ(GraphResult(), grFontNotFound);
      OutTextXY(3, 4, "Hallo");
      // The requested size 5 is dropped along with the font; keeping it would give a different
      // picture. Text is still drawn, although the status reports an error.
      EXPECT_TRUE(screen() == TextAlone(0, 1, 3, 4, "Hallo", 15));
    });
  }
}

TEST_F(GraphTest, StrokeFontsLoadAndSize0IsTheirNaturalSize) {
  for (uint16_t font : {SmallFont, SansSerifFont, GothicFont}) {
    SCOPED_TRACE(testing::Message() << "font " << font);
    WithGraphics([&] {
      SetTextStyle(font, HorizDir, 0);
      EXPECT_EQ(GraphResult(), grOk);
      OutTextXY(20, 30, "Hallo");
      // Size 0 must give the same picture as size 4 for each of these fonts.
      EXPECT_TRUE(screen() == TextAlone(font, 4, 20, 30, "Hallo", 15));
      // Two empty screens would also be equal, so this makes sure that there was text to compare.
      EXPECT_FALSE(LitPixels(screen()).empty());
    });
  }
}

TEST_F(GraphTest, BitmapFontSizesOutsideOneToTenAreTakenAsTheNearest) {
  struct Size {
    uint16_t asked;
    int drawn;
  };
  // Sizes out of range are adjusted, not refused: 0 is drawn as 1, 11 and 500 as 10, and the
  // status stays grOk.
  for (const Size size : {Size{0, 1}, Size{11, 10}, Size{500, 10}}) {
    SCOPED_TRACE(testing::Message() << "size " << size.asked);
    WithGraphics([&] {
      SetTextStyle(DefaultFont, HorizDir, size.asked);
      EXPECT_EQ(GraphResult(), grOk);
      OutTextXY(0, 0, "W");
      EXPECT_TRUE(screen() == TextAlone(0, size.drawn, 0, 0, "W", 15));
    });
  }
}

}  // namespace
}  // namespace pc
