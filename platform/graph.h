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
inline constexpr int16_t grFileNotFound = -3;
inline constexpr int16_t grInvalidDriver = -4;
inline constexpr int16_t grNoLoadMem = -5;
inline constexpr int16_t grFontNotFound = -8;
inline constexpr int16_t grNoFontMem = -9;
inline constexpr int16_t grError = -11;
inline constexpr int16_t grInvalidFont = -13;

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
// grNotDetected when no display can be opened.
void InitGraph(int16_t& driver, int16_t& mode, std::string_view path);
// The last status; reading it resets it to grOk.
int16_t GraphResult();
// Back to text mode.
void CloseGraph();

void ClearDevice();
void SetColor(uint16_t color);
void GetFillPattern(FillPatternType& pattern);
void SetFillPattern(const FillPatternType& pattern, uint16_t color);

void Line(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void Circle(int16_t x, int16_t y, uint16_t radius);
void Ellipse(int16_t x, int16_t y, int16_t startAngle, int16_t endAngle,
             uint16_t xRadius, uint16_t yRadius);
void Sector(int16_t x, int16_t y, int16_t startAngle, int16_t endAngle,
            uint16_t xRadius, uint16_t yRadius);
void Bar(int16_t x1, int16_t y1, int16_t x2, int16_t y2);
void FloodFill(int16_t x, int16_t y, uint16_t border);
void PutPixel(int16_t x, int16_t y, uint16_t color);

void SetTextStyle(uint16_t font, uint16_t direction, uint16_t charSize);
// Text of code page 437 bytes with its top-left corner at (x, y).
void OutTextXY(int16_t x, int16_t y, std::string_view text);
