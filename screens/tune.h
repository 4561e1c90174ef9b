// The title tune: five notes on the PC speaker.
#pragma once

// Plays the tune and a short silence after it (2.85 s in all); the speaker
// is off when it returns.
void PlayTune();
