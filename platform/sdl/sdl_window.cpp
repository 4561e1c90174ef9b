#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>

#include "platform/sdl/screen_to_argb.h"
#include "platform/sdl/sdl_renderer.h"
#include "platform/sdl/window_scale.h"

namespace pc {
namespace {

constexpr char kTitle[] = "Das Gerippel";

// Only drivers that put a window on a screen. Left to itself SDL falls back
// to its offscreen driver without a display, and the game would wait for
// keys nobody can type. Wayland is asked only in a Wayland session, as its
// library complains on stderr elsewhere. SDL_VIDEODRIVER in the environment
// still decides over this.
void ChooseVideoDrivers() {
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  bool waylandSession = wayland != nullptr && *wayland != '\0';
  SDL_SetHint(SDL_HINT_VIDEODRIVER, waylandSession ? "x11,wayland,kmsdrm" : "x11,kmsdrm");
  // A turn-based game may wait for a key for hours: let the screen saver come.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
}

int ScaleForDesktop() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return 1;
  return WindowScale(usable.w, usable.h);
}

// True when the picture covers the whole window, with no bars around it:
// its copy then sets every pixel, and clearing first would be wasted.
bool PictureFillsWindow(SDL_Renderer* renderer) {
  int width = 0;
  int height = 0;
  if (SDL_GetRendererOutputSize(renderer, &width, &height) != 0) return false;
  int scale = std::min(width / kScreenWidth, height / kScreenHeight);
  return scale >= 1 && width == kScreenWidth * scale && height == kScreenHeight * scale;
}

}  // namespace

bool SdlWindow::Open() {
  if (window_) return true;
  ChooseVideoDrivers();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  videoStarted_ = true;
  int scale = ScaleForDesktop();
  // SDL names the window's class after the program, "gerippel", the name
  // the desktop's menu entry looks for.
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                             kScreenWidth * scale, kScreenHeight * scale, SDL_WINDOW_RESIZABLE);
  if (window_) {
    // Smaller than 1:1 the whole-number scale has nothing left to show.
    SDL_SetWindowMinimumSize(window_, kScreenWidth, kScreenHeight);
    renderer_ = CreateWindowRenderer(window_);
  }
  if (renderer_) {
    SDL_RenderSetLogicalSize(renderer_, kScreenWidth, kScreenHeight);
    SDL_RenderSetIntegerScale(renderer_, SDL_TRUE);
    RecreateTexture();
  }
  if (!texture_) {
    Close();
    return false;
  }
  DisplayChanged();
  SDL_StartTextInput();
  return true;
}

void SdlWindow::Close() {
  if (texture_) SDL_DestroyTexture(texture_);
  if (renderer_) SDL_DestroyRenderer(renderer_);
  if (window_) SDL_DestroyWindow(window_);
  texture_ = nullptr;
  renderer_ = nullptr;
  window_ = nullptr;
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
}

void SdlWindow::RecreateTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
  // XRGB8888: the same bytes as opaque ARGB8888, and with no alpha to blend
  // it is a plain copy, onto the window surface of SDL's software renderer
  // as much as on the graphics card.
  texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                               kScreenWidth, kScreenHeight);
  if (texture_) SDL_SetTextureScaleMode(texture_, SDL_ScaleModeNearest);
}

void SdlWindow::Present(const Screen* screen) {
  if (!window_) return;
  if (!screen || !PictureFillsWindow(renderer_)) {
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
    SDL_RenderClear(renderer_);  // the bars, or all of text mode
  }
  if (screen) {
    void* pixels = nullptr;
    int pitch = 0;
    if (SDL_LockTexture(texture_, nullptr, &pixels, &pitch) == 0) {
      ScreenToArgb(*screen, pixels, pitch);
      SDL_UnlockTexture(texture_);
    }
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
  }
  SDL_RenderPresent(renderer_);
}

void SdlWindow::ToggleFullscreen() {
  if (!window_) return;
  bool full = (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  // The old PC had no mouse; its pointer only covers the picture.
  SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
}

void SdlWindow::DisplayChanged() {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window_);
  int hz = 60;  // what a display that does not say usually runs at
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    hz = mode.refresh_rate;
  }
  refreshInterval_ = 1'000'000 / hz;
}

}  // namespace pc
