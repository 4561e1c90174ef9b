// The screen: a clear sets every pixel, whatever was written since the last
// one and however (pixel by pixel, through a row), and in whatever colour.
#include "platform/raster/screen.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace pc {
namespace {

// Checks that Screen::Clear leaves the given colour in every pixel, whichever way the screen was
// written before. Each case writes between two clears, for every pairing of the listed colours,
// and the result is read as raw bytes from Data. A copy of the written screen is cleared and
// checked as well.
bool AllOf(const Screen& screen, uint8_t color) {
  for (int i = 0; i < kScreenWidth * kScreenHeight; ++i) {
    if (screen.Data()[i] != color) return false;
  }
  return true;
}

TEST(ScreenTest, ClearSetsEveryPixelWhateverWasWrittenBefore) {
  struct Case {
    const char* what;
    std::function<void(Screen&)> write;
  };
  const std::vector<Case> kCases = {
      {"nothing", [](Screen&) {}},
      {"one pixel", [](Screen& s) { s.Set(5, 100, 7); }},
      {"the corners", [](Screen& s) {
         s.Set(0, 0, 1);
         s.Plot(kScreenWidth - 1, kScreenHeight - 1, 2);
       }},
      {"through rows", [](Screen& s) {
         s.Row(3)[10] = 9;
         s.Row(kScreenHeight - 1)[kScreenWidth - 1] = 17;
       }},
      {"every row", [](Screen& s) {
         for (int y = 0; y < kScreenHeight; ++y) s.Set(y, y, 15);
       }},
  };
  for (const Case& c : kCases) {
    for (uint8_t before : {uint8_t{0}, uint8_t{4}}) {
      // 16 must be stored whole: the raw bytes are compared, so a pixel cut to its low four bits
      // would fail.
      for (uint8_t after : {uint8_t{0}, uint8_t{4}, uint8_t{16}}) {
        SCOPED_TRACE(testing::Message() << c.what << ", cleared to " << int{before} << " then " << int{after});
        Screen screen;
        screen.Clear(before);
        c.write(screen);
        // Taken while the writes are still in it, so the copy's own clear has to remove them.
        Screen copy = screen;
        screen.Clear(after);
        EXPECT_TRUE(AllOf(screen, after));
        copy.Clear(after);
        EXPECT_TRUE(AllOf(copy, after)) << "a copy";
        c.write(screen);
        screen.Clear(after);
        EXPECT_TRUE(AllOf(screen, after)) << "written and cleared again";
      }
    }
  }
}

}  // namespace
}  // namespace pc
