#include "platform/graph.h"

#include <algorithm>
#include <cstdio>
#include <utility>

#include "platform/console.h"
#include "platform/graph_state.h"
#include "platform/pc.h"
#include "platform/raster/fill_style.h"
#include "platform/raster/ellipse.h"
#include "platform/raster/flood_fill.h"
#include "platform/raster/line.h"
#include "platform/wait.h"

namespace pc {
namespace {

// The screen for a drawing call, which the next wait presents.
Screen& DrawingScreen() {
  RequireGraphics();
  return ThePc().screen;
}

}  // namespace

void RequireGraphics() {
  if (ThePc().graph.open) return;
  std::fputs("BGI Error: Graphics not initialized (use InitGraph)\n", stdout);
  std::fflush(stdout);
  ExitProgram(1);
}

}  // namespace pc

namespace {

pc::GraphState& Graph() { return pc::ThePc().graph; }

}  // namespace

void InitGraph(int16_t& driver, int16_t& mode, std::string_view /*path*/) {
  pc::Pc& pc = pc::ThePc();
  // Only the VGA is there to be found; asking for another adapter fails as
  // the old library did when the hardware lacked it. The VGA has one mode.
  if (driver != Detect && driver != VGA) {
    pc.graph.open = false;
    pc.graph.status = grInvalidDriver;
    driver = grInvalidDriver;
    return;
  }
  if (!pc.host.OpenDisplay(pc.screen)) {
    pc.graph.open = false;
    pc.graph.status = grNotDetected;
    // Like the old library, the driver variable reports the error too.
    driver = grNotDetected;
    return;
  }
  driver = VGA;
  mode = VGAHi;
  pc.graph = pc::GraphState{};
  pc.graph.open = true;
  pc::ShowGraphics(true);
  pc.screen.Clear(0);
  pc.console.cursorColumn = 0;
  pc.console.cursorRow = 0;
}

int16_t GraphResult() { return std::exchange(Graph().status, grOk); }

void CloseGraph() {
  pc::Pc& pc = pc::ThePc();
  if (!pc.graph.open) return;
  pc.graph.open = false;
  // The display turns black in text mode.
  pc::ShowGraphics(false);
  pc.host.CloseDisplay();
}

void ClearDevice() {
  pc::DrawingScreen().Clear(0);
  Graph().texts.clear();
}

void SetColor(uint16_t color) {
  pc::RequireGraphics();
  Graph().color = color;
}

void GetFillPattern(FillPatternType& pattern) {
  pc::RequireGraphics();
  std::copy(Graph().fill.pattern.begin(), Graph().fill.pattern.end(), pattern);
}

void SetFillPattern(const FillPatternType& pattern, uint16_t color) {
  pc::RequireGraphics();
  // The 16-colour mode has no colour above 15 to fill with.
  if (color > 15) {
    Graph().status = grError;
    return;
  }
  pc::raster::FillStyle& fill = Graph().fill;
  std::copy(pattern, pattern + 8, fill.pattern.begin());
  fill.color = static_cast<uint8_t>(color);
}

void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  pc::Screen& screen = pc::DrawingScreen();
  pc::raster::DrawLine(screen, x1, y1, x2, y2, pc::PlaneColor(Graph().color));
}

void Circle(int16_t x, int16_t y, uint16_t radius) {
  pc::Screen& screen = pc::DrawingScreen();
  // The vertical radius would follow the aspect ratio; 640x480 has square pixels.
  pc::raster::DrawEllipse(screen, x, y, pc::raster::ArcAngles{}, radius, radius,
                          pc::PlaneColor(Graph().color));
}

void Ellipse(int16_t x, int16_t y, int16_t startAngle, int16_t endAngle, uint16_t xRadius,
             uint16_t yRadius) {
  pc::Screen& screen = pc::DrawingScreen();
  pc::raster::DrawEllipse(screen, x, y, pc::raster::ArcAngles::FromDegrees(startAngle, endAngle),
                          xRadius, yRadius, pc::PlaneColor(Graph().color));
}

void Sector(int16_t x, int16_t y, int16_t startAngle, int16_t endAngle, uint16_t xRadius,
            uint16_t yRadius) {
  pc::Screen& screen = pc::DrawingScreen();
  pc::raster::DrawSector(screen, x, y, pc::raster::ArcAngles::FromDegrees(startAngle, endAngle),
                         xRadius, yRadius, pc::PlaneColor(Graph().color),
                         Graph().fill);
}

void Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2) {
  pc::Screen& screen = pc::DrawingScreen();
  pc::raster::FillBar(screen, x1, y1, x2, y2, Graph().fill);
}

void FloodFill(int16_t x, int16_t y, uint16_t border) {
  pc::Screen& screen = pc::DrawingScreen();
  pc::GraphState& state = Graph();
  pc::raster::FloodFill(screen, state.fillMask, x, y, pc::PlaneColor(border), state.fill);
}

void PutPixel(int16_t x, int16_t y, uint16_t color) {
  pc::DrawingScreen().Plot(x, y, pc::PlaneColor(color));
}
