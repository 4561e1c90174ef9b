#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cstdlib>
#include <string>

#include "platform/sdl/wayland.h"
#include "platform/sdl/window_scale.h"
#include "platform/sdl/x11.h"

namespace pc {
namespace {

constexpr char kTitle[] = "Das Gerippel";
// More rectangles than this go to the display as one, the whole window.
constexpr size_t kMostRectsSent = 64;

std::string Environment(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// Only drivers that put a window on a screen. Left to itself SDL falls back
// to its offscreen driver without a display, and the game would wait for
// keys nobody can type. X comes first where both are there, as SDL itself
// prefers; Wayland is asked only in a Wayland session, as its library
// complains on stderr elsewhere. SDL_VIDEODRIVER in the environment still
// decides over this, but not to a driver that shows nothing (ShowsPicture);
// set but empty it chooses nothing, where SDL would try all of its drivers.
// True where SDL may try Wayland.
bool ChooseVideoDrivers() {
  bool waylandSession = !Environment("WAYLAND_DISPLAY").empty();
  bool chosen = !Environment("SDL_VIDEODRIVER").empty();
#ifndef _WIN32  // Windows has its one driver, which SDL takes by itself
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, waylandSession ? "x11,wayland,kmsdrm" : "x11,kmsdrm",
                          chosen ? SDL_HINT_NORMAL : SDL_HINT_OVERRIDE);
#endif
  // A turn-based game may wait for a key for hours: let the screen saver come.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  return waylandSession || chosen;
}

// SDL's video drivers that draw into memory nobody sees: a game there
// would run unseen until killed.
bool ShowsPicture(const char* driver) {
  for (const char* unseen : {"dummy", "offscreen", "evdev"}) {
    if (SDL_strcasecmp(driver, unseen) == 0) return false;
  }
  return true;
}

// What the window tried to open on, for the reason it could not: the
// displays of the environment, and what libwayland said.
std::string DisplaysTried(const std::string& waylandMessage) {
  std::string driver = Environment("SDL_VIDEODRIVER");
  std::string x = Environment("DISPLAY");
  std::string wayland = Environment("WAYLAND_DISPLAY");
  std::string tried = driver.empty() ? "" : "SDL_VIDEODRIVER=" + driver + ", ";
  tried += x.empty() ? "DISPLAY is not set" : "X display " + x;
  tried += wayland.empty() ? ", WAYLAND_DISPLAY is not set" : ", Wayland display " + wayland;
  if (!waylandMessage.empty()) tried += "; libwayland: " + waylandMessage;
  return tried;
}

// The desktop's work area: without the panels (_NET_WORKAREA on X).
SDL_Rect UsableDesktop() {
  SDL_Rect usable;
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {0, 0, kScreenWidth, kScreenHeight};
  return usable;
}

bool RedrawsAll(Uint8 windowEvent) {
  switch (windowEvent) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_DISPLAY_CHANGED: return true;
    default: return false;
  }
}

}  // namespace

bool SdlWindow::Open() {
  if (window_) return true;
  failure_.clear();
  if (ChooseVideoDrivers()) HoldWaylandMessages();
  WatchX11Errors();  // before SDL's video starts, which passes X's errors on
  std::string why = OpenWindow();
  std::string waylandMessage = ReleaseWaylandMessages();
  if (why.empty()) return true;
  failure_ = why + " (" + DisplaysTried(waylandMessage) + ")";
  Close();
  return false;
}

std::string SdlWindow::OpenWindow() {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
  videoStarted_ = true;
  const char* driver = SDL_GetCurrentVideoDriver();
  if (!ShowsPicture(driver)) return std::string("SDL's video driver ") + driver + " shows no picture";
  // Hidden until its size is settled: the window manager's frame is known
  // only once asked for, and then the window may open larger.
  SDL_Rect area = UsableDesktop();
  PixelSize usable = {area.w, area.h};
  PixelSize size = OpeningSize(usable, false);
  // SDL names the window's class after the program, "gerippel", the name
  // the desktop's menu entry looks for.
  window_ = SDL_CreateWindow(kTitle, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                             SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window_) return SDL_GetError();
  // On X the window's surface is shown by the X server itself, from shared
  // memory, and no OpenGL context is probed and thrown away to decide so,
  // where SDL knows the display's pixels (not at depth 30). Wayland has no
  // such surface of its own: there SDL shows it through a renderer's
  // texture, and the hint would leave it without any.
  if (SDL_strcmp(driver, "x11") == 0 && SDL_GetWindowPixelFormat(window_) != SDL_PIXELFORMAT_UNKNOWN) {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // Before anything else is set on the window: for a renderer SDL may make
  // the window anew. Before it shows, so that none shows when this fails.
  if (!presenter_.Start()) return SDL_GetError();
  if (!SDL_GetWindowSurface(window_)) {
    std::string why = SDL_GetError();
    int depth = X11Depth(window_);
    return depth == 0 ? why : why + " on a display of depth " + std::to_string(depth);
  }
  FrameExtents frame;
  if (AskFrameExtents(window_, &frame)) {
    PixelSize sized = OpeningSize(RoomInside(usable, frame), true);
    if (sized.width != size.width || sized.height != size.height) {
      size = sized;
      SDL_SetWindowSize(window_, size.width, size.height);
    }
    // Centred in the work area, the frame and all: a window manager puts
    // the frame's corner where a new window asks to be.
    SDL_SetWindowPosition(window_, area.x + (area.w - size.width - frame.left - frame.right) / 2,
                          area.y + (area.h - size.height - frame.top - frame.bottom) / 2);
  }
  PixelSize least = MinimumSize(size);
  SDL_SetWindowMinimumSize(window_, least.width, least.height);
  if (icon_) SDL_SetWindowIcon(window_, icon_.get());  // SDL keeps its own copy
  SDL_ShowWindow(window_);
  NoteOwnWindow(window_);
  SDL_AddEventWatch(WatchEvent, this);
  redrawAll_ = true;
  DisplayChanged();
  SDL_StartTextInput();
  return "";
}

void SdlWindow::Close() {
  if (window_) {
    SDL_DelEventWatch(WatchEvent, this);
    NoteOwnWindow(nullptr);
    SDL_DestroyWindow(window_);
  }
  window_ = nullptr;
  coversScreen_ = false;
  presenter_.Stop();
  if (videoStarted_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  videoStarted_ = false;
}

void SdlWindow::SetIcon(int width, int height, const uint32_t* rgba) {
  icon_.reset();
  if (width <= 0 || height <= 0) return;
  SurfacePtr borrowed(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint32_t*>(rgba), width, height, 32, width * 4,
                                                         SDL_PIXELFORMAT_RGBA8888));
  if (borrowed) icon_.reset(SDL_DuplicateSurface(borrowed.get()));
}

int SdlWindow::WatchEvent(void* self, SDL_Event* event) {
  SeeX11Event(*event);
  if (event->type == SDL_WINDOWEVENT && RedrawsAll(event->window.event)) {
    static_cast<SdlWindow*>(self)->redrawAll_ = true;
  }
  return 0;
}

void SdlWindow::Present(const Screen* screen) {
  if (!window_) return;
  // A new surface after every change of the window's size; sizes are of it,
  // in the display's own pixels.
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (!surface) return;
  const std::vector<SDL_Rect>& drawn =
      screen ? presenter_.Draw(*screen, surface, redrawAll_) : presenter_.DrawBlack(surface);
  redrawAll_ = false;
  if (drawn.empty()) return;
  if (drawn.size() > kMostRectsSent) {
    SDL_UpdateWindowSurface(window_);
  } else {
    SDL_UpdateWindowSurfaceRects(window_, drawn.data(), static_cast<int>(drawn.size()));
  }
}

void SdlWindow::ToggleFullscreen() {
  if (!window_) return;
  bool full = coversScreen_ || (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
  if (coversScreen_) {
    SDL_SetWindowPosition(window_, windowed_.x, windowed_.y);
    SDL_SetWindowSize(window_, windowed_.w, windowed_.h);
    coversScreen_ = false;
  } else if (!full && !WindowManagerRuns(window_)) {
    CoverScreen();
  } else {
    SDL_SetWindowFullscreen(window_, full ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
  }
  // The old PC had no mouse; its pointer only covers the picture.
  SDL_ShowCursor(full ? SDL_ENABLE : SDL_DISABLE);
  redrawAll_ = true;
}

void SdlWindow::CoverScreen() {
  SDL_Rect screen;
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window_)), &screen) != 0) return;
  SDL_GetWindowPosition(window_, &windowed_.x, &windowed_.y);
  SDL_GetWindowSize(window_, &windowed_.w, &windowed_.h);
  SDL_SetWindowPosition(window_, screen.x, screen.y);
  SDL_SetWindowSize(window_, screen.w, screen.h);
  coversScreen_ = true;
}

void SdlWindow::DisplayChanged() {
  SDL_DisplayMode mode;
  int display = SDL_GetWindowDisplayIndex(window_);
  int hz = 60;  // what a display that does not say usually runs at
  if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0) {
    hz = mode.refresh_rate;
  }
  refreshInterval_ = 1'000'000 / hz;
  redrawAll_ = true;
}

}  // namespace pc
