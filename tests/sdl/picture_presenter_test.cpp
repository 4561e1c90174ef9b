// The picture drawn into a window's surface: its colours, its scaling, and
// drawing only what changed gives what drawing everything gives.
#include "platform/sdl/picture_presenter.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace pc {
namespace {

struct Surface {
  Surface(int width, int height)
      : surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888)) {}
  ~Surface() { SDL_FreeSurface(surface); }
  uint32_t At(int x, int y) const {
    return static_cast<const uint32_t*>(surface->pixels)[y * (surface->pitch / 4) + x] & 0xFFFFFF;
  }
  bool SameAs(const Surface& other, std::string& where) const {
    for (int y = 0; y < surface->h; ++y) {
      for (int x = 0; x < surface->w; ++x) {
        if (At(x, y) != other.At(x, y)) {
          where = std::to_string(x) + "," + std::to_string(y);
          return false;
        }
      }
    }
    return true;
  }
  SDL_Surface* surface;
};

// Blocks of every colour, 16 and 17 among them, and one-pixel lines.
void DrawTestPicture(Screen& screen) {
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      bool line = (x + y) % 37 == 0 || x % 53 == 0;
      screen.Set(x, y, line ? 15 : static_cast<uint8_t>((x / 12 + y / 10 * 3) % 18));
    }
  }
}

TEST(PicturePresenterTest, AtOneToOneEveryPixelInItsPaletteColour) {
  Screen screen;
  DrawTestPicture(screen);
  Surface window(640, 480);
  PicturePresenter presenter;
  ASSERT_TRUE(presenter.Start());
  presenter.Draw(screen, window.surface, true);
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) {
      // The VGA sees the low four bits: 16 and 17 show as 0 and 1.
      ASSERT_EQ(window.At(x, y), kPalette[screen.At(x, y) & 15]) << x << "," << y;
    }
  }
}

TEST(PicturePresenterTest, AtAWholeFactorSquaresOfOneColourBetweenBlackBars) {
  Screen screen;
  DrawTestPicture(screen);
  // Scale 2 with bars of 60 pixels left and right, or of 70 above and below.
  for (PixelSize size : {PixelSize{1400, 960}, PixelSize{1280, 1100}}) {
    Surface window(size.width, size.height);
    SDL_FillRect(window.surface, nullptr, 0x123456);  // what the window showed before
    PicturePresenter presenter;
    ASSERT_TRUE(presenter.Start());
    presenter.Draw(screen, window.surface, true);
    int left = (size.width - 1280) / 2, top = (size.height - 960) / 2;
    for (int y = 0; y < size.height; ++y) {
      for (int x = 0; x < size.width; ++x) {
        int sx = (x - left) / 2, sy = (y - top) / 2;
        bool inside = x >= left && y >= top && sx < kScreenWidth && sy < kScreenHeight;
        ASSERT_EQ(window.At(x, y), inside ? kPalette[screen.At(sx, sy) & 15] : 0u)
            << x << "," << y << " in " << size.width << "x" << size.height;
      }
    }
  }
}

// Sharp: inside a block of one colour the window shows exactly that colour;
// between two blocks at most one column is a blend, where the edge belongs.
TEST(PicturePresenterTest, SharpScalingKeepsEdgesCrispAndInPlace) {
  Screen screen;
  for (int y = 0; y < kScreenHeight; ++y) {
    for (int x = 0; x < kScreenWidth; ++x) screen.Set(x, y, (x / 5) % 2 ? 15 : 1);
  }
  for (PixelSize size : {PixelSize{1366, 768}, PixelSize{1920, 1080}, PixelSize{1440, 900}}) {
    Surface window(size.width, size.height);
    PicturePresenter presenter;
    ASSERT_TRUE(presenter.Start());
    presenter.Draw(screen, window.surface, true);
    PictureLayout layout = LayOut(size);
    double scale = double(layout.width) / kScreenWidth;
    int y = layout.top + layout.height / 2;
    for (int edge = 5; edge < kScreenWidth; edge += 5) {
      double at = layout.left + edge * scale;  // where the edge lies in the window
      int blends = 0;
      for (int x = int(at) - 3; x <= int(at) + 3; ++x) {
        uint32_t pixel = window.At(x, y);
        bool pure = pixel == kPalette[1] || pixel == kPalette[15];
        if (!pure) {
          ++blends;
          EXPECT_LT(std::abs(x + 0.5 - at), 1.0) << "a blend away from the edge at " << x << " in "
                                                 << size.width << "x" << size.height;
        }
      }
      EXPECT_LE(blends, 1) << "edge " << edge << " in " << size.width << "x" << size.height;
      // Both sides pure a pixel and a half away.
      EXPECT_EQ(window.At(int(at - 1.5), y), kPalette[(edge / 5 - 1) % 2 ? 15 : 1]) << edge;
      EXPECT_EQ(window.At(int(at + 1.5), y), kPalette[(edge / 5) % 2 ? 15 : 1]) << edge;
    }
  }
}

TEST(PicturePresenterTest, DrawingWhatChangedGivesWhatDrawingAllGives) {
  // Whole factors, groups of 2 (3840x2160) and 4 (1920x1080) pixels, and
  // whole tiles at the others.
  for (PixelSize size : {PixelSize{640, 480}, PixelSize{1400, 960}, PixelSize{1300, 1000}, PixelSize{1366, 768},
                         PixelSize{1000, 900}, PixelSize{3840, 2160}, PixelSize{1920, 1080}, PixelSize{1440, 900},
                         PixelSize{320, 240}, PixelSize{50, 40}}) {
    std::string at = std::to_string(size.width) + "x" + std::to_string(size.height);
    Screen screen;
    DrawTestPicture(screen);
    Surface window(size.width, size.height);
    PicturePresenter presenter;
    ASSERT_TRUE(presenter.Start());
    presenter.Draw(screen, window.surface, true);
    Surface before(size.width, size.height);
    SDL_BlitSurface(window.surface, nullptr, before.surface, nullptr);

    srand(7);
    for (int i = 0; i < 40; ++i) screen.Set(rand() % kScreenWidth, rand() % kScreenHeight, uint8_t(rand() % 18));
    for (int x = 100; x < 300; ++x) screen.Set(x, 200, 4);
    const std::vector<SDL_Rect>& drawn = presenter.Draw(screen, window.surface, false);
    EXPECT_LT(drawn.size(), 60u) << at;

    Surface fresh(size.width, size.height);
    PicturePresenter other;
    ASSERT_TRUE(other.Start());
    other.Draw(screen, fresh.surface, true);
    std::string where;
    EXPECT_TRUE(window.SameAs(fresh, where)) << at << ": differs at " << where;
    // Nothing outside the rectangles it names was touched.
    for (const SDL_Rect& r : drawn) SDL_FillRect(window.surface, &r, 0);
    for (const SDL_Rect& r : drawn) SDL_FillRect(before.surface, &r, 0);
    EXPECT_TRUE(window.SameAs(before, where)) << at << ": drawn outside its rectangles at " << where;
    EXPECT_TRUE(presenter.Draw(screen, window.surface, false).empty()) << at;
  }
}

// One changed pixel costs a square of the window: its own at a whole
// factor, its group's where one scales to whole window pixels, its tile's
// elsewhere.
TEST(PicturePresenterTest, OneChangedPixelDrawsItsGroup) {
  struct Case {
    PixelSize window;
    SDL_Rect drawn;  // for the pixel at 301,203
  };
  for (const Case& c : {Case{{1280, 960}, {602, 406, 2, 2}}, Case{{3840, 2160}, {480 + 1350, 909, 9, 9}},
                        Case{{1920, 1080}, {240 + 675, 450, 9, 9}}, Case{{1440, 900}, {120 + 555, 375, 15, 15}}}) {
    Screen screen;
    DrawTestPicture(screen);
    Surface window(c.window.width, c.window.height);
    PicturePresenter presenter;
    ASSERT_TRUE(presenter.Start());
    presenter.Draw(screen, window.surface, true);
    screen.Set(301, 203, uint8_t(screen.At(301, 203) ^ 1));
    const std::vector<SDL_Rect>& drawn = presenter.Draw(screen, window.surface, false);
    ASSERT_EQ(drawn.size(), 1u) << c.window.width;
    EXPECT_EQ(drawn[0].x, c.drawn.x) << c.window.width;
    EXPECT_EQ(drawn[0].y, c.drawn.y) << c.window.width;
    EXPECT_EQ(drawn[0].w, c.drawn.w) << c.window.width;
    EXPECT_EQ(drawn[0].h, c.drawn.h) << c.window.width;
  }
}

TEST(PicturePresenterTest, ANewSizeOrBlackDrawsEverythingNext) {
  Screen screen;
  DrawTestPicture(screen);
  PicturePresenter presenter;
  ASSERT_TRUE(presenter.Start());
  Surface small(640, 480);
  presenter.Draw(screen, small.surface, true);
  Surface large(1280, 960);
  ASSERT_EQ(presenter.Draw(screen, large.surface, false).size(), 1u);
  EXPECT_EQ(large.At(1279, 959), kPalette[screen.At(639, 479) & 15]);

  presenter.DrawBlack(large.surface);
  EXPECT_EQ(large.At(600, 400), 0u);
  const std::vector<SDL_Rect>& drawn = presenter.Draw(screen, large.surface, false);
  ASSERT_EQ(drawn.size(), 1u);
  EXPECT_EQ(drawn[0].w, 1280);
  EXPECT_EQ(large.At(600, 400), kPalette[screen.At(300, 200) & 15]);
}

}  // namespace
}  // namespace pc
