// Draws the screen into a window's surface, only where it changed.
//
// It keeps the colours the window shows. Each present compares the
// screen with them in tiles (changed_tiles.h) and converts, scales and
// draws only the parts of tiles that differ, all through SDL's own blits:
// the palette's lookup from an 8-bit surface, nearest neighbour at a whole
// factor, and the "sharp" two steps (window_scale.h) at any other. Each
// tile is scaled on its own, the same way whether it is drawn alone or with
// the whole picture, so that drawing part of it gives the pixels that
// drawing all of it would; where the factor allows, so is each group of
// pixels that scales to whole window pixels, and only the changed groups
// of a tile are drawn.
#pragma once

#include <SDL_surface.h>

#include <memory>
#include <vector>

#include "platform/raster/screen.h"
#include "platform/raster/changed_tiles.h"
#include "platform/sdl/window_scale.h"

namespace pc {

struct FreeSurface {
  void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, FreeSurface>;

struct FreePalette {
  void operator()(SDL_Palette* palette) const { SDL_FreePalette(palette); }
};

class PicturePresenter {
 public:
  // False when SDL has no memory for the palette.
  bool Start();
  void Stop();

  // Draws `screen` into `target`: all of it with black bars around when
  // `everything`, or when `target`'s size or format is new; otherwise only
  // the tiles that differ from those drawn last. Returns the rectangles of
  // `target` it drew into.
  const std::vector<SDL_Rect>& Draw(const Screen& screen, SDL_Surface* target, bool everything);
  // Black all over, as in text mode. The next Draw draws everything.
  const std::vector<SDL_Rect>& DrawBlack(SDL_Surface* target);

 private:
  // The screen as an 8-bit surface of SDL's, on the screen's own pixels;
  // a new screen is drawn whole.
  bool View(const Screen& screen);
  bool Prepare(SDL_Surface* target);
  // Black around the picture's box; the tiles cover all of the box.
  void FillBars(SDL_Surface* target) const;
  // Draws the part of the run that changed, in whole groups.
  void DrawRun(const TileRun& run, SDL_Surface* target);
  // Part of one tile (`source` in the strip of colours): nearest neighbour
  // to sharpScale, then linear into its place.
  void DrawSharp(const SDL_Rect& source, const SDL_Rect& place, SDL_Surface* target);
  // The left or top edge in the window of screen column x or row y.
  int WindowX(int x) const;
  int WindowY(int y) const;
  SDL_Rect WindowRect(int left, int top, int right, int bottom) const;

  std::unique_ptr<SDL_Palette, FreePalette> palette_;  // the VGA's colours for 256 indices
  SurfacePtr view_;                   // the screen, for SDL's blits
  std::unique_ptr<ShownCopy> copy_;  // what the window shows
  SurfacePtr colours_;  // one row of tiles of them in the window's format
  SurfacePtr scaled_;   // one tile at sharpScale
  bool shownValid_ = false;
  int targetWidth_ = 0;
  int targetHeight_ = 0;
  PictureLayout layout_;
  int group_ = kTileSide;  // screen pixels drawn together (GroupOf)
  std::vector<SDL_Rect> drawn_;
};

}  // namespace pc
