// ALSA prints its own complaints on stderr each time a device fails to open
// (eight lines on a machine without a sound card). Since the audio tries the
// device again at every tone, those lines would come at every beep: the game
// plays on silently instead, and says nothing the player did not ask for.
#pragma once

namespace pc {

// Silences ALSA's messages when SDL's audio runs on ALSA; does nothing
// otherwise, or where there is no ALSA.
void QuietAlsa();

}  // namespace pc
