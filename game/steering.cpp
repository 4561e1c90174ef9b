#include "game/steering.h"

#include "platform/console.h"

namespace {

// Scan codes of the arrow keys.
constexpr uint8_t kUp = 72;
constexpr uint8_t kDown = 80;
constexpr uint8_t kLeft = 75;
constexpr uint8_t kRight = 77;

constexpr int16_t kStep = 20;

}  // namespace

void ReadSteering(int16_t& skelX, int16_t& skelY, uint8_t& lastKey) {
  lastKey = static_cast<uint8_t>(ReadKey());
  // An ordinary key: its character is all there is, and it steers nothing.
  // That is also why H, P, K and M, which share the arrows' codes, don't steer.
  if (lastKey != 0) return;

  // A key without a character: its scan code follows at once.
  lastKey = static_cast<uint8_t>(ReadKey());
  if (lastKey == kUp) {
    skelY = static_cast<int16_t>(skelY - kStep);
  } else if (lastKey == kDown) {
    skelY = static_cast<int16_t>(skelY + kStep);
  } else if (lastKey == kLeft) {
    skelX = static_cast<int16_t>(skelX - kStep);
  } else if (lastKey == kRight) {
    skelX = static_cast<int16_t>(skelX + kStep);
  }
}
