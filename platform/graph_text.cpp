// Text on the graphics screen. Apart from graph.cpp so that a program that
// draws no text needs none of the fonts.
#include <algorithm>

#include "platform/fonts/fonts.h"
#include "platform/graph.h"
#include "platform/graph_state.h"
#include "platform/pc.h"
#include "platform/screen_words.h"

void SetTextStyle(uint16_t font, uint16_t direction, uint16_t charSize) {
  pc::RequireGraphics();
  pc::GraphState& state = pc::ThePc().graph;
  state.direction = direction == HorizDir ? HorizDir : VertDir;
  if (!pc::fonts::IsBuiltIn(font)) {
    // There is no font file to load: the old library fell back to the
    // bitmap font at size 1 and went on drawing.
    state.status = grFontNotFound;
    state.font = DefaultFont;
    state.charSize = 1;
    return;
  }
  state.font = font;
  // Size 0 asked the stroke fonts for their user scaling, which starts at
  // the natural size, that of size 4; the bitmap font has no smaller size
  // than 1. Sizes run up to 10.
  if (charSize == 0) {
    state.charSize = font == DefaultFont ? 1 : 4;
  } else {
    state.charSize = std::min<int>(charSize, 10);
  }
}

void OutTextXY(int16_t x, int16_t y, std::string_view text) {
  pc::RequireGraphics();
  pc::Pc& pc = pc::ThePc();
  pc::GraphState& state = pc.graph;
  pc::fonts::DrawText(pc.screen, state.font, state.direction, state.charSize, x, y, text,
                      pc::PlaneColor(state.color));
  state.texts.append(text).push_back('\n');
}

std::string_view pc::TextsOnScreen() { return ThePc().graph.texts; }
