// Torch lighting: standing exactly on a torch lights it, with a beep.
#pragma once

// Lights the torch under the figure (beeping even when it was already lit)
// and recounts gameState.litCount.
void CheckTorches();
