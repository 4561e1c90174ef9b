#include "screens/tune.h"

#include <cstdint>

#include "platform/console.h"

namespace {

// The major scale on 264 Hz in just intonation, entries 1 to 9 (C to D).
thread_local uint16_t NoteTable[9];

uint16_t Note(int16_t entry) { return NoteTable[entry - 1]; }

void PlayTone(uint16_t frequency, uint16_t duration) {
  Sound(frequency);
  Delay(duration);
  NoSound();
}

}  // namespace

void PlayTune() {
  NoteTable[0] = 264;  // C
  NoteTable[1] = 297;  // D
  NoteTable[2] = 330;  // E
  NoteTable[3] = 352;  // F
  NoteTable[4] = 396;  // G
  NoteTable[5] = 440;  // A
  NoteTable[6] = 495;  // B
  NoteTable[7] = 528;  // C
  NoteTable[8] = 594;  // D

  // E A B A E, each note straight after the one before.
  PlayTone(Note(3), 400);
  PlayTone(Note(6), 400);
  PlayTone(Note(7), 400);
  PlayTone(Note(6), 650);
  PlayTone(Note(3), 650);

  Delay(350);
  NoSound();
}
