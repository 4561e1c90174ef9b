// The console services of the old PC: keyboard, speaker, delays, line input,
// random numbers and ending the program.
//
// Every call blocks until it is done. Keys typed at any moment wait in one
// queue, in order. While a call waits, the window stays alive and the screen
// is shown.
#pragma once

#include <cstdint>

// Waits for a key and returns its character. A key without one returns 0,
// and the next call returns its scan code without waiting.
char ReadKey();
// True when a key is queued; the key stays queued.
bool KeyPressed();

// The speaker plays a square wave until NoSound. 18 Hz or less: no change.
void Sound(uint16_t hz);
void NoSound();
// Waits this many milliseconds; a tone goes on sounding.
void Delay(uint16_t ms);

// Reads one line of console input with echo, discards it, returns after Enter.
void WaitForEnter();

// Uniform integer 0 to n-1 from the PC's linear congruential generator.
uint16_t Random(uint16_t n);
// Seeds the generator from the time of day.
void Randomize();

// Ends the program at once with this exit code.
[[noreturn]] void ExitProgram(uint16_t code);

// How ExitProgram reaches main: an exception that unwinds everything above it.
// Only the program's entry (RunProgram) and tests catch it.
struct ProgramExit {
  int code;
};
