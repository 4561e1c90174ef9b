// The game's window: the 640x480 screen in the largest 4:3 box that fits
// the window (or the whole screen, after Alt+Enter), centred between black
// bars, exact at whole factors and sharp at others (window_scale.h). It
// draws through SDL's window surface, without a renderer: nothing of
// OpenGL is started where SDL can show a surface itself (X11), and only
// the parts of the picture that changed are drawn and sent.
#pragma once

#include <SDL_events.h>
#include <SDL_video.h>

#include <cstdint>
#include <string>

#include "platform/clock.h"
#include "platform/raster/screen.h"
#include "platform/sdl/picture_presenter.h"

namespace pc {

class SdlWindow {
 public:
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() { Close(); }

  // Shown on the window from when it opens: `width` x `height` pixels row
  // by row, each 0xRRGGBBAA. The window keeps a copy.
  void SetIcon(int width, int height, const uint32_t* rgba);

  // Starts SDL's video and opens the window as large as fits the desktop's
  // work area with its frame (window_scale.h). False when no display can
  // show a window, and Failure() says why, in a line.
  bool Open();
  const std::string& Failure() const { return failure_; }
  bool IsOpen() const { return window_ != nullptr; }
  // Destroys the window and stops SDL's video.
  void Close();

  // Shows `screen`, or black (text mode) when it is null.
  void Present(const Screen* screen);
  // The window lost its picture (shown, uncovered, resized, full screen
  // toggled, moved to another display) and wants all of it again.
  bool NeedsRedraw() const { return window_ != nullptr && redrawAll_; }
  void ToggleFullscreen();
  // The display's refresh period: the window presents no more often.
  Micros RefreshInterval() const { return refreshInterval_; }
  // The window moved to another display, or the display changed mode.
  void DisplayChanged();

 private:
  // Notes the window events after which all of the picture is drawn again.
  static int WatchEvent(void* self, SDL_Event* event);
  // Open without its clean-up: nothing, or why it failed.
  std::string OpenWindow();
  // Full screen where no window manager makes it so: the window itself
  // moved and sized to cover the screen.
  void CoverScreen();

  SDL_Window* window_ = nullptr;
  PicturePresenter presenter_;
  SurfacePtr icon_;
  bool videoStarted_ = false;
  bool redrawAll_ = true;
  bool coversScreen_ = false;
  SDL_Rect windowed_ = {};  // where the window was before it covered the screen
  Micros refreshInterval_ = 1'000'000 / 60;
  std::string failure_;
};

}  // namespace pc
