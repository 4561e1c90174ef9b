#include "game/torches.h"

#include "game/game_state.h"
#include "platform/console.h"

namespace {

constexpr uint16_t kBeepHz = 220;
constexpr uint16_t kBeepMs = 90;

void Beep() {
  Sound(kBeepHz);
  Delay(kBeepMs);
  NoSound();
}

}  // namespace

void CheckTorches() {
  for (Torch& torch : gameState.torches) {
    if (gameState.skelX == torch.x && gameState.skelY == torch.y) {
      torch.lit = 1;
      Beep();
    }
  }
  // Counted afresh from the flags every turn, so it can never drift past 4.
  int16_t count = 0;
  for (const Torch& torch : gameState.torches) count = static_cast<int16_t>(count + torch.lit);
  gameState.litCount = count;
}
