// What the graphics calls remember between them. Only graph.cpp and
// graph_text.cpp use it; a fresh PC has these defaults (graphics closed),
// and InitGraph sets them again.
#pragma once

#include <cstdint>
#include <string>

#include "platform/graph.h"
#include "platform/raster/fill_style.h"
#include "platform/raster/flood_fill.h"

namespace pc {

struct GraphState {
  // InitGraph succeeded and CloseGraph has not come since.
  bool open = false;
  // What GraphResult reports next.
  int16_t status = grOk;
  uint16_t color = 15;
  // The user fill pattern and the fill colour.
  raster::FillStyle fill = raster::kSolidWhite;
  int font = 0;
  int direction = 0;
  int charSize = 1;
  // FloodFill's scratch, made once with graphics, not at every fill.
  raster::FillMask fillMask;
  // The texts drawn since the screen was last cleared, one a line
  // (platform/screen_words.h). Clearing keeps its room, so the screens of a
  // game take no more memory once the title has been drawn.
  std::string texts;
};

// Every call but InitGraph, GraphResult and CloseGraph needs graphics open.
// Otherwise it prints the BGI's complaint and ends the program with code 1.
void RequireGraphics();

// The VGA has four colour planes: the higher bits of a colour are lost.
inline uint8_t PlaneColor(uint16_t color) { return static_cast<uint8_t>(color & 0x0F); }

}  // namespace pc
