// On Windows there is no X server to watch; what the window hears of the
// system instead is the end of the session. When the user logs off or
// Windows shuts down, each window gets WM_ENDSESSION, and the system ends the
// process as soon as the window has answered it: the game ends there, with
// what it wrote so far and 255, as by the close button. SDL passes the
// window's messages on as events while SDL_SYSWMEVENT is enabled, and the
// window's event watch sees each one inside the window's message handler,
// before it answers.
#include <SDL_syswm.h>
#include <unistd.h>

#include <cstdio>

#include "platform/sdl/x11.h"

namespace pc {
namespace {

constexpr int kSessionEndExitCode = 255;

// The program's last words before the session's end takes it (a record of
// the game), as on X when the server goes away.
void (*sessionEndHook)() = nullptr;

}  // namespace

void SetConnectionLostHook(void (*hook)()) { sessionEndHook = hook; }

void WatchX11Errors() {}

void NoteOwnWindow(SDL_Window* window) { SDL_EventState(SDL_SYSWMEVENT, window ? SDL_ENABLE : SDL_DISABLE); }

void SeeX11Event(const SDL_Event& event) {
  if (event.type != SDL_SYSWMEVENT || event.syswm.msg->subsystem != SDL_SYSWM_WINDOWS) return;
  const auto& message = event.syswm.msg->msg.win;
  if (message.msg == WM_ENDSESSION && message.wParam) {
    if (sessionEndHook) sessionEndHook();
    std::fflush(nullptr);
    _exit(kSessionEndExitCode);
  }
}

// Windows itself makes a window cover the screen.
bool WindowManagerRuns(SDL_Window*) { return true; }

// SDL sizes a window on Windows by what is inside its frame, and knows the
// frame itself: nothing to ask for.
bool AskFrameExtents(SDL_Window*, FrameExtents*) { return false; }

int X11Depth(SDL_Window*) { return 0; }

}  // namespace pc
