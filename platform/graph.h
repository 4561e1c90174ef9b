// The graphics operations of the old BGI library, under their classic names.
//
// One 640x480 screen of 16 colours. Every drawing call clips to the screen and
// accepts any 16-bit coordinate. Drawing while graphics is closed prints the
// BGI's complaint and ends the program with exit code 1. Drawing never shows
// anything by itself: the screen is presented while the program waits.
#pragma once

#include <cstdint>
#include <string_view>

// Status codes that GraphResult reports.
inline constexpr int16_t grOk = 0;
inline constexpr int16_t grNotDetected = -2;
inline constexpr int16_t grInvalidDriver = -4;
inline constexpr int16_t grFontNotFound = -8;
inline constexpr int16_t grError = -11;

// Driver and mode numbers.
inline constexpr int16_t Detect = 0;
inline constexpr int16_t VGA = 9;
inline constexpr int16_t VGAHi = 2;

// Fonts for SetTextStyle.
inline constexpr uint16_t DefaultFont = 0;
inline constexpr uint16_t SmallFont = 2;  // "LITT"
inline constexpr uint16_t SansSerifFont = 3;  // "SANS"
inline constexpr uint16_t GothicFont = 4;  // "GOTH"
inline constexpr uint16_t HorizDir = 0;
inline constexpr uint16_t VertDir = 1;

// One byte per row of an 8x8 fill pattern; bit 7 is the leftmost pixel.
using FillPatternType = uint8_t[8];

// Opens graphics. Driver 0 detects the hardware and picks VGA 640x480; the
// path is where the old driver files lived and is not read. Fails with
// grNotDetected when no display can be opened (and grInvalidDriver for a
// driver other than Detect or VGA); on failure `driver` holds the status too.
void InitGraph(int16_t& driver, int16_t& mode, std::string_view path);
// The last status; reading it resets it to grOk.
int16_t GraphResult();
// Back to text mode.
void CloseGraph();

void ClearDevice();
void SetColor(uint16_t color);
void GetFillPattern(FillPatternType& pattern);
void SetFillPattern(const FillPatternType& pattern, uint16_t color);

// Colours above 15 draw as their low four bits, as on the VGA.

// Both end points included.
void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Closed 8-connected outline; radius 0 is one pixel.
void Circle(int16_t x, int16_t y, uint16_t radius);
// Angles in degrees counter-clockwise from +x (90 is up the screen). The arc
// runs from start to end; an end below the start runs on through 360; end -
// start >= 360 is the whole ellipse; angles count modulo 360; equal angles
// give one pixel. Arcs that share an end meet without a gap.
void Ellipse(int16_t x, int16_t y, int16_t startAngle, int16_t endAngle,
             uint16_t xRadius, uint16_t yRadius);
// A pie slice of the same arc: inside in the fill, outline and both radii in
// the drawing colour. No flood fill: it covers whatever lay there.
void Sector(int16_t x, int16_t y, int16_t startAngle, int16_t endAngle,
            uint16_t xRadius, uint16_t yRadius);
// Filled with the fill, no outline; corners included, in either order.
void Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
// Fills the 4-connected region around (x, y) up to pixels of the border
// colour and the screen's edge. A seed off the screen or on the border fills
// nothing.
void FloodFill(int16_t x, int16_t y, uint16_t border);
void PutPixel(int16_t x, int16_t y, uint16_t color);

// Fonts 0, 2, 3 and 4 are built in; any other reports grFontNotFound and
// falls back to font 0 at size 1. Sizes above 10 are 10; size 0 is 1 for
// font 0 and the natural size (that of 4) for the stroke fonts.
void SetTextStyle(uint16_t font, uint16_t direction, uint16_t charSize);
// Text of code page 437 bytes with its top-left corner at (x, y).
void OutTextXY(int16_t x, int16_t y, std::string_view text);
