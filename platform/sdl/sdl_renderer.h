// The renderer the window draws with. Where OpenGL runs on the processor
// (Mesa's llvmpipe, softpipe or swrast, as on a virtual display or a machine
// without a graphics driver), SDL's own software renderer shows the same
// picture for a fraction of the work.
#pragma once

#include <SDL_render.h>
#include <SDL_video.h>

namespace pc {

// True for the GL_RENDERER strings of OpenGL drawn by the processor.
bool IsSoftwareRasterizer(const char* glRenderer);

// SDL's first choice of renderer for `window`, or its software renderer when
// that choice is OpenGL drawn by the processor, or when it has none. Null
// when no renderer works.
SDL_Renderer* CreateWindowRenderer(SDL_Window* window);

}  // namespace pc
