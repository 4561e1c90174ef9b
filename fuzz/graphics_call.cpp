/*
 * Decodes one graphics call with its arguments from fuzzer bytes, makes it and compares the
 * outcome with a model of what should hold. MakeOneCall picks the call and deals itself with those
 * that open, close, report or set state, keeping the model in step; the rest go to Draw. Draw
 * copies the screen before the call, then checks chosen pixels and that nothing outside the
 * shape's box changed. A call that returns then passes the same closing checks, whichever it was.
 * The model has to stay in step, since the checks of later calls rest on it.
 */
#include "fuzz/graphics_call.h"

#include <algorithm>
#include <string>

#include "fuzz/require.h"
#include "fuzz/screen_checks.h"
#include "platform/graph.h"
#include "platform/graph_state.h"
#include "platform/pc.h"

namespace fuzz {
namespace {

// kCallCount must stay last, as it bounds the choice of a call. A call added before it goes to
// Draw unless MakeOneCall gets a case for it.
enum Call : uint8_t {
  kInitGraph, kGraphResult, kCloseGraph, kClearDevice, kSetColor, kGetFillPattern,
  kSetFillPattern, kLine, kCircle, kEllipse, kSector, kBar, kFloodFill, kPutPixel,
  kSetTextStyle, kOutTextXY, kCallCount
};

// Mostly near the screen, where clipping decides; sometimes the ends of the
// 16-bit range; sometimes anything.
int16_t Coordinate(FuzzedDataProvider& in) {
  // Half the choices fall to the default, which reaches 64 pixels past the left and right edges.
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return in.ConsumeIntegral<int16_t>();
    case 1: return in.PickValueInArray<int16_t>({-32768, -32767, -1, 0, 479, 480, 639, 640, 32766, 32767});
    default: return in.ConsumeIntegralInRange<int16_t>(-64, 703);
  }
}

uint16_t Radius(FuzzedDataProvider& in) {
  switch (in.ConsumeIntegralInRange(0, 3)) {
    case 0: return in.ConsumeIntegral<uint16_t>();
    case 1: return in.PickValueInArray<uint16_t>({0, 1, 2, 32767, 32768, 65534, 65535});
    default: return in.ConsumeIntegralInRange<uint16_t>(0, 400);
  }
}

int16_t Angle(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) return in.ConsumeIntegral<int16_t>();
  // Stays within two turns either way, so full circles and ends that lie before their starts both
  // turn up.
  return in.ConsumeIntegralInRange<int16_t>(-720, 720);
}

uint16_t Colour(FuzzedDataProvider& in) {
  if (in.ConsumeBool()) return in.ConsumeIntegral<uint16_t>();
  // Values 16 and 17 lie just past the palette, to reach the refusal in SetFillPattern and the
  // masking elsewhere.
  return in.ConsumeIntegralInRange<uint16_t>(0, 17);
}

uint8_t Plane(uint16_t color) { return static_cast<uint8_t>(color & 0x0F); }

pc::Screen& TheScreen() { return pc::ThePc().screen; }

// The pixel if it lies on the screen, with the colour it must have.
void RequirePixel(int64_t x, int64_t y, uint8_t color, const char* what) {
  // Points off the screen pass. The wide coordinates are needed because a sum such as 32767 +
  // 65535 = 98302 does not fit in 16 bits.
  if (x < 0 || y < 0 || x >= pc::kScreenWidth || y >= pc::kScreenHeight) return;
  Require(TheScreen().At(static_cast<int>(x), static_cast<int>(y)) == color, what);
}

// The colour a fill gives pixel (x, y): the pattern is tied to the screen.
uint8_t FillAt(const GraphicsModel& model, int x, int y) {
  // The top bit is the leftmost pixel: x = 10 gives 10 & 7 = 2, so the mask is 0x20.
  return (model.pattern[y & 7] & (0x80 >> (x & 7))) ? model.fillColor : 0;
}

// An ellipse and everything drawn of it lie within its radii around the centre.
Box AroundCentre(int16_t x, int16_t y, uint16_t xRadius, uint16_t yRadius) {
  return {int64_t{x} - xRadius, int64_t{y} - yRadius, int64_t{x} + xRadius, int64_t{y} + yRadius};
}

// The outline reaches exactly its radii to either side and up and down.
void RequireExtremes(int16_t x, int16_t y, uint16_t xRadius, uint16_t yRadius, uint8_t color) {
  RequirePixel(int64_t{x} + xRadius, y, color, "outline reaches its x radius to the right");
  RequirePixel(int64_t{x} - xRadius, y, color, "outline reaches its x radius to the left");
  RequirePixel(x, int64_t{y} - yRadius, color, "outline reaches its y radius up");
  RequirePixel(x, int64_t{y} + yRadius, color, "outline reaches its y radius down");
}

void OpenGraphics(FuzzedDataProvider& in, GraphicsModel& model) {
  int16_t driver = in.ConsumeBool() ? in.PickValueInArray<int16_t>({Detect, VGA}) : in.ConsumeIntegral<int16_t>();
  int16_t mode = in.ConsumeIntegral<int16_t>();
  // Must be worked out before InitGraph, which writes its result into driver.
  const bool known = driver == Detect || driver == VGA;
  InitGraph(driver, mode, in.ConsumeRandomLengthString(16));
  if (!known || !pc::ThePc().graph.open) {
    model.open = false;
    model.status = known ? grNotDetected : grInvalidDriver;
    Require(driver == model.status, "a failed InitGraph reports its status in the driver too");
    Require(!pc::ThePc().graph.open, "a failed InitGraph leaves graphics closed");
    return;
  }
  // A good InitGraph also resets colour, pattern and any failure not yet read, so the model starts
  // afresh.
  model = GraphicsModel{};
  model.open = true;
  Require(driver == VGA && mode == VGAHi, "InitGraph picks VGA 640x480");
  Require(TheScreen() == pc::Screen{}, "InitGraph clears the screen");
}

void Draw(Call call, FuzzedDataProvider& in, GraphicsModel& model) {
  static pc::Screen before;
  before = TheScreen();
  const uint8_t ink = Plane(model.color);
  // The whole screen is the default, so the closing check lets clearing, flood fill and text draw
  // anywhere on it; the other cases narrow it.
  Box box{0, 0, pc::kScreenWidth - 1, pc::kScreenHeight - 1};

  switch (call) {
    case kClearDevice:
      ClearDevice();
      Require(TheScreen() == pc::Screen{}, "ClearDevice clears to colour 0");
      break;
    case kLine: {
      // Separate declarators are read in order; as arguments of one call the reads could happen in
      // any order, and an input would mean different things under different compilers.
      const int16_t x1 = Coordinate(in), y1 = Coordinate(in), x2 = Coordinate(in), y2 = Coordinate(in);
      Line(x1, y1, x2, y2);
      box = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
      RequirePixel(x1, y1, ink, "a line includes its first end point");
      RequirePixel(x2, y2, ink, "a line includes its last end point");
      break;
    }
    case kCircle: {
      const int16_t x = Coordinate(in), y = Coordinate(in);
      const uint16_t r = Radius(in);
      Circle(x, y, r);
      box = AroundCentre(x, y, r, r);
      RequireExtremes(x, y, r, r, ink);
      break;
    }
    case kEllipse:
    case kSector: {
      const int16_t x = Coordinate(in), y = Coordinate(in);
      const int16_t start = Angle(in), end = Angle(in);
      const uint16_t a = Radius(in), b = Radius(in);
      if (call == kEllipse) {
        Ellipse(x, y, start, end, a, b);
      } else {
        Sector(x, y, start, end, a, b);
      }
      box = AroundCentre(x, y, a, b);
      // Only a full turn is sure to touch all four extremes: -720 to -360 spans 360 and is
      // checked, 0 to 90 is not.
      if (int{end} - start >= 360) RequireExtremes(x, y, a, b, ink);
      break;
    }
    case kBar: {
      const int16_t x1 = Coordinate(in), y1 = Coordinate(in), x2 = Coordinate(in), y2 = Coordinate(in);
      Bar(x1, y1, x2, y2);
      box = {std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2)};
      Require(FilledWith(TheScreen(), box, model.pattern, model.fillColor),
              "a bar is its fill, corners included");
      break;
    }
    case kFloodFill: {
      const int16_t x = Coordinate(in), y = Coordinate(in);
      const uint16_t border = Colour(in);
      FloodFill(x, y, border);
      Require(BorderKept(before, TheScreen(), Plane(border)), "a flood fill stops at its border");
      // Contains comes first, so before.At is asked only about pixels on the screen.
      if (!pc::Screen::Contains(x, y) || before.At(x, y) == Plane(border)) {
        Require(TheScreen() == before, "a seed off the screen or on the border fills nothing");
      } else {
        RequirePixel(x, y, FillAt(model, x, y), "a flood fill fills its seed");
      }
      break;
    }
    case kPutPixel: {
      const int16_t x = Coordinate(in), y = Coordinate(in);
      const uint16_t color = Colour(in);
      PutPixel(x, y, color);
      // Off the screen this box covers no visible pixel, so the whole screen must stay as it was.
      box = {x, y, x, y};
      RequirePixel(x, y, Plane(color), "PutPixel sets the pixel's low four bits");
      break;
    }
    case kOutTextXY: {
      const int16_t x = Coordinate(in), y = Coordinate(in);
      OutTextXY(x, y, in.ConsumeRandomLengthString(300));
      break;
    }
    default:
      break;
  }
  Require(UnchangedOutside(before, TheScreen(), box), "a call draws only where its shape lies");
}

}  // namespace

void MakeOneCall(FuzzedDataProvider& input, GraphicsModel& model) {
  const auto call = static_cast<Call>(input.ConsumeIntegralInRange<int>(0, kCallCount - 1));
  const bool needsGraphics = call != kInitGraph && call != kGraphResult && call != kCloseGraph;
  // Set before the call, because a call that ends the program does not come back here; the flag
  // then tells the caller that exit code 1 was due.
  model.mustEndProgram = needsGraphics && !model.open;

  switch (call) {
    case kInitGraph:
      OpenGraphics(input, model);
      break;
    case kGraphResult:
      Require(GraphResult() == model.status, "GraphResult reports the last failure");
      Require(GraphResult() == grOk, "reading GraphResult resets it");
      model.status = grOk;
      break;
    case kCloseGraph:
      CloseGraph();
      model.open = false;
      break;
    case kSetColor:
      // Kept whole; Draw masks it to four bits.
      model.color = Colour(input);
      SetColor(model.color);
      break;
    case kGetFillPattern: {
      FillPatternType pattern;
      GetFillPattern(pattern);
      Require(std::equal(model.pattern.begin(), model.pattern.end(), pattern),
              "GetFillPattern gives the pattern last set");
      break;
    }
    case kSetFillPattern: {
      FillPatternType pattern;
      for (uint8_t& row : pattern) row = input.ConsumeIntegral<uint8_t>();
      const uint16_t color = Colour(input);
      SetFillPattern(pattern, color);
      // A colour of 16 or above is refused: the old pattern and fill colour stay, and only the
      // status changes. A good call leaves the status alone, so an earlier failure still waits to
      // be read.
      if (color > 15) {
        model.status = grError;
      } else {
        std::copy(pattern, pattern + 8, model.pattern.begin());
        model.fillColor = static_cast<uint8_t>(color);
      }
      break;
    }
    case kSetTextStyle: {
      const uint16_t font = input.ConsumeBool() ? input.ConsumeIntegralInRange<uint16_t>(0, 5)
                                                : input.ConsumeIntegral<uint16_t>();
      const uint16_t direction = input.ConsumeIntegral<uint16_t>();
      const uint16_t size = input.ConsumeIntegral<uint16_t>();
      SetTextStyle(font, direction, size);
      // Direction and size may hold anything; only a font outside these four sets a failure.
      if (font != DefaultFont && font != SmallFont && font != SansSerifFont && font != GothicFont) {
        model.status = grFontNotFound;
      }
      break;
    }
    default:
      Draw(call, input, model);
      break;
  }
  // Reached only when the call returned, which with graphics closed is itself the failure.
  Require(!model.mustEndProgram, "a call while graphics are closed ends the program");
  const pc::Pc& pc = pc::ThePc();
  Require(pc.graph.open == model.open, "graphics are open exactly after a good InitGraph");
  Require(OnlyPaletteColours(pc.screen), "every pixel is one of the 16 colours");
  Require(KeyboardUntouched(pc), "nothing is written past the screen");
}

}  // namespace fuzz
