// The game's window: the 640x480 screen scaled up by a whole factor, sharp
// and at 4:3 whatever the window's size, with black bars around it.
#pragma once

#include <SDL_render.h>
#include <SDL_video.h>

#include "platform/clock.h"
#include "platform/raster/screen.h"

namespace pc {

class SdlWindow {
 public:
  SdlWindow() = default;
  SdlWindow(const SdlWindow&) = delete;
  SdlWindow& operator=(const SdlWindow&) = delete;
  ~SdlWindow() { Close(); }

  // Starts SDL's video and opens the window at the largest whole scale that
  // fits the desktop. False when no display can show a window.
  bool Open();
  bool IsOpen() const { return window_ != nullptr; }
  // Destroys the window and stops SDL's video.
  void Close();

  // Shows `screen`, or black (text mode) when it is null.
  void Present(const Screen* screen);
  void ToggleFullscreen();
  // The display's refresh period: the window presents no more often.
  Micros RefreshInterval() const { return refreshInterval_; }
  // The window moved to another display, or the display changed mode.
  void DisplayChanged();
  // The renderer lost its textures.
  void RecreateTexture();

 private:
  SDL_Window* window_ = nullptr;
  SDL_Renderer* renderer_ = nullptr;
  SDL_Texture* texture_ = nullptr;
  bool videoStarted_ = false;
  Micros refreshInterval_ = 1'000'000 / 60;
};

}  // namespace pc
