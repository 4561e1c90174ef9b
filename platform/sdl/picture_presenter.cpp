#include "platform/sdl/picture_presenter.h"

#include <SDL.h>

#include <algorithm>

namespace pc {
namespace {

// The fewest screen pixels, a divisor of a tile's side, that scale to a
// whole number of window pixels both ways. At a whole factor any pixel
// does; at another, SDL's linear scaler samples at pixel centres, so a
// part of a tile made of whole groups scales to exactly the pixels it has
// in the whole tile scaled, and only the groups that changed are drawn.
int GroupOf(const PictureLayout& layout) {
  if (layout.wholeScale > 0) return 1;
  for (int group = 1; group < kTileSide; group *= 2) {
    if (group * layout.width % kScreenWidth == 0 && group * layout.height % kScreenHeight == 0) return group;
  }
  return kTileSide;
}

}  // namespace

bool PicturePresenter::Start() {
  if (copy_) return true;
  palette_.reset(SDL_AllocPalette(256));
  if (!palette_) return false;
  // The VGA's colour lookup sees only the low four bits of a pixel: 16
  // shows as 0 and 17 as 1.
  SDL_Color colours[256];
  for (int i = 0; i < 256; ++i) {
    uint32_t rgb = kPalette[i & 15];
    colours[i] = {Uint8(rgb >> 16), Uint8(rgb >> 8), Uint8(rgb), 255};
  }
  SDL_SetPaletteColors(palette_.get(), colours, 0, 256);
  copy_ = std::make_unique<ShownCopy>();
  shownValid_ = false;
  return true;
}

void PicturePresenter::Stop() {
  scaled_.reset();
  colours_.reset();
  view_.reset();
  palette_.reset();
  copy_.reset();
  shownValid_ = false;
  targetWidth_ = targetHeight_ = 0;
}

bool PicturePresenter::View(const Screen& screen) {
  if (view_ && view_->pixels == screen.Data()) return true;
  // SDL only reads from it, as the source of the colours' lookup.
  view_.reset(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(screen.Data()), kScreenWidth, kScreenHeight,
                                                  8, kScreenWidth, SDL_PIXELFORMAT_INDEX8));
  if (!view_ || SDL_SetSurfacePalette(view_.get(), palette_.get()) != 0) {
    view_.reset();
    return false;
  }
  SDL_SetSurfaceBlendMode(view_.get(), SDL_BLENDMODE_NONE);
  shownValid_ = false;
  return true;
}

bool PicturePresenter::Prepare(SDL_Surface* target) {
  bool sameTarget = colours_ && colours_->format->format == target->format->format &&
                    target->w == targetWidth_ && target->h == targetHeight_;
  if (sameTarget) return true;
  scaled_.reset();
  Uint32 format = target->format->format;
  colours_.reset(SDL_CreateRGBSurfaceWithFormat(0, kScreenWidth, kTileSide, 32, format));
  layout_ = LayOut({target->w, target->h});
  group_ = GroupOf(layout_);
  if (colours_ && layout_.sharpScale > 0) {
    int side = kTileSide * layout_.sharpScale;
    scaled_.reset(SDL_CreateRGBSurfaceWithFormat(0, side, side, 32, format));
  }
  if (!colours_ || (layout_.sharpScale > 0 && !scaled_)) {
    targetWidth_ = targetHeight_ = 0;
    return false;
  }
  targetWidth_ = target->w;
  targetHeight_ = target->h;
  shownValid_ = false;
  return true;
}

const std::vector<SDL_Rect>& PicturePresenter::Draw(const Screen& screen, SDL_Surface* target,
                                                     bool everything) {
  drawn_.clear();
  if (!copy_ || !View(screen) || !Prepare(target)) return drawn_;
  if (everything || !shownValid_) {
    CopyAll(screen, *copy_);
    shownValid_ = true;
    FillBars(target);
    for (const TileRun& run : AllTiles()) DrawRun(run, target);
    drawn_.assign(1, SDL_Rect{0, 0, target->w, target->h});
    return drawn_;
  }
  for (const TileRun& run : TakeChangedTiles(screen, *copy_)) {
    DrawRun(run, target);
  }
  return drawn_;
}

const std::vector<SDL_Rect>& PicturePresenter::DrawBlack(SDL_Surface* target) {
  SDL_FillRect(target, nullptr, SDL_MapRGB(target->format, 0, 0, 0));
  shownValid_ = false;
  drawn_.assign(1, SDL_Rect{0, 0, target->w, target->h});
  return drawn_;
}

void PicturePresenter::FillBars(SDL_Surface* target) const {
  const PictureLayout& box = layout_;
  int below = box.top + box.height;
  int right = box.left + box.width;
  const SDL_Rect bars[] = {{0, 0, target->w, box.top},
                           {0, below, target->w, target->h - below},
                           {0, box.top, box.left, box.height},
                           {right, box.top, target->w - right, box.height}};
  Uint32 black = SDL_MapRGB(target->format, 0, 0, 0);
  for (const SDL_Rect& bar : bars) {
    if (bar.w > 0 && bar.h > 0) SDL_FillRect(target, &bar, black);
  }
}

int PicturePresenter::WindowX(int x) const { return layout_.left + x * layout_.width / kScreenWidth; }
int PicturePresenter::WindowY(int y) const { return layout_.top + y * layout_.height / kScreenHeight; }

SDL_Rect PicturePresenter::WindowRect(int left, int top, int right, int bottom) const {
  return {WindowX(left), WindowY(top), WindowX(right) - WindowX(left), WindowY(bottom) - WindowY(top)};
}

void PicturePresenter::DrawRun(const TileRun& run, SDL_Surface* target) {
  int x = run.first * kTileSide;
  int y = run.row * kTileSide;
  int width = run.count * kTileSide;
  SDL_Rect indices = {x, y, width, kTileSide};
  SDL_Rect lookup = {x, 0, width, kTileSide};  // the run in the strip of colours
  SDL_BlitSurface(view_.get(), &indices, colours_.get(), &lookup);
  // What changed, widened to whole groups.
  int left = run.left / group_ * group_;
  int top = run.top / group_ * group_;
  int right = (run.right + group_ - 1) / group_ * group_;
  int bottom = (run.bottom + group_ - 1) / group_ * group_;
  SDL_Rect place = WindowRect(left, top, right, bottom);
  if (place.w <= 0 || place.h <= 0) return;  // a picture smaller than its tiles
  if (layout_.wholeScale > 0) {
    SDL_Rect source = {left, top - y, right - left, bottom - top};
    SDL_SoftStretch(colours_.get(), &source, target, &place);
  } else {
    for (int tile = x; tile < x + width; tile += kTileSide) {
      int from = std::max(tile, left);
      int to = std::min(tile + kTileSide, right);
      if (from < to) DrawSharp({from, top - y, to - from, bottom - top}, WindowRect(from, top, to, bottom), target);
    }
  }
  drawn_.push_back(place);
}

void PicturePresenter::DrawSharp(const SDL_Rect& source, const SDL_Rect& place, SDL_Surface* target) {
  if (place.w <= 0 || place.h <= 0) return;
  SDL_Rect from = source;
  SDL_Rect scaled = {0, 0, source.w * layout_.sharpScale, source.h * layout_.sharpScale};
  SDL_Rect to = place;
  SDL_SoftStretch(colours_.get(), &from, scaled_.get(), &scaled);
  // Linear scaling takes 32-bit pixels; any other window gets nearest neighbour.
  if (SDL_SoftStretchLinear(scaled_.get(), &scaled, target, &to) != 0) {
    SDL_SoftStretch(colours_.get(), &from, target, &to);
  }
}

}  // namespace pc
