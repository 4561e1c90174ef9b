#include "platform/sdl/sdl_renderer.h"

#include <SDL.h>

#include <cstring>
#include <initializer_list>

namespace pc {
namespace {

// The GL_RENDERER string of the renderer's OpenGL context, or null when it
// is not an OpenGL renderer. Its context is current once it is created.
const char* GlRendererName(SDL_Renderer* renderer) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || std::strncmp(info.name, "opengl", 6) != 0) return nullptr;
  if (!SDL_GL_GetCurrentContext()) return nullptr;
  using GetString = const unsigned char* (*)(unsigned int);
  auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
  constexpr unsigned int kGlRenderer = 0x1F01;
  return getString ? reinterpret_cast<const char*>(getString(kGlRenderer)) : nullptr;
}

SDL_Renderer* CreateSoftwareRenderer(SDL_Window* window) {
  // Straight into the window's own framebuffer (shared memory on X11):
  // left to itself SDL would put that framebuffer into an OpenGL texture.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

bool IsSoftwareRasterizer(const char* glRenderer) {
  if (!glRenderer) return false;
  for (const char* name : {"llvmpipe", "softpipe", "Software Rasterizer"}) {
    if (std::strstr(glRenderer, name)) return true;
  }
  return false;
}

SDL_Renderer* CreateWindowRenderer(SDL_Window* window) {
  // The host paces presents itself; vsync would hold up the key reads.
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, 0);
  if (renderer && IsSoftwareRasterizer(GlRendererName(renderer))) {
    SDL_DestroyRenderer(renderer);
    renderer = nullptr;
  }
  return renderer ? renderer : CreateSoftwareRenderer(window);
}

}  // namespace pc
