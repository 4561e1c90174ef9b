// The browser side of the web host, written in JavaScript (web_*.js): the
// page's canvas, its key events, Web Audio, timers and the local clock.
// Times are in milliseconds.
#pragma once

#include <cstdint>

extern "C" {

// Starts listening to the page's keys and its break button.
void BrowserAttach();
// Stops listening: the page's keys are the page's again.
void BrowserDetach();

// Readies the page's canvas with these 16 colours (0xRRGGBB); false when the
// page has no canvas to draw on.
bool BrowserOpenScreen(const uint32_t* palette);
// True when this animation frame has had its picture: the page shows at most
// one a frame, and wakes the program for the next (BrowserAwait's onFrame).
bool BrowserFrameShown();
// Shows the parts of the 640x480 colour indices in `boxes`: `count` boxes of
// screen pixels as left, top, right, bottom (right and bottom not included).
// Without indices, black all over (text mode).
void BrowserPresent(const uint8_t* indices, const int32_t* boxes, int count);

// Takes the oldest key press typed since the last call: writes event.key and
// event.code as UTF-8 and returns 1 for Ctrl plus 2 for Alt, or -1 when none.
int BrowserTakeKey(char* key, int keySize, char* code, int codeSize);
// True once for each Ctrl+Break or press of the page's break button.
bool BrowserTakeBreak();
// A break, or a key press when `onKey`, is waiting to be taken: BrowserAwait
// would sleep past it.
bool BrowserWakeWaiting(bool onKey);

// Sleeps until a key press (when `onKey`), a break, the next animation frame
// (when `onFrame`) or `timeoutMs` (negative: no timeout), whichever is first.
void BrowserAwait(double timeoutMs, bool onKey, bool onFrame);
double BrowserNow();

// The speaker: a square wave of `hz` from program time `atMs` on; 0 is off.
void BrowserSpeaker(double atMs, int hz);
// Silences the speaker at once.
void BrowserSilence();

// The time of day as hour, minute, second, hundredths. True when it is the
// page's fixed ?clock= start instead of the local clock.
bool BrowserTimeOfDay(int* fields);

// The program has ended with this code; the page says so.
void BrowserProgramEnded(int code);

}
