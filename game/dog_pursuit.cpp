#include "game/dog_pursuit.h"

#include "game/game_state.h"
#include "pictures/dog.h"

namespace {

constexpr int16_t kDogStep = 10;

}  // namespace

void MoveDog(int16_t& dogX, int16_t& dogY) {
  DrawDog(dogX, dogY);

  // The distances are multiples of 10, so the dog never passes the figure:
  // at most one of each pair of tests changes anything.
  if (dogY > gameState.skelY) dogY = static_cast<int16_t>(dogY - kDogStep);
  if (dogY < gameState.skelY) dogY = static_cast<int16_t>(dogY + kDogStep);
  if (dogX > gameState.skelX) dogX = static_cast<int16_t>(dogX - kDogStep);
  if (dogX < gameState.skelX) dogX = static_cast<int16_t>(dogX + kDogStep);
}
