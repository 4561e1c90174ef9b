#include "game/main_program.h"

#include "game/dog_pursuit.h"
#include "game/game_state.h"
#include "game/steering.h"
#include "game/torches.h"
#include "pictures/scene.h"
#include "platform/console.h"
#include "platform/graph.h"
#include "screens/end_screens.h"
#include "screens/intro.h"
#include "screens/title.h"

namespace {

// Where the torches stand; they never move.
constexpr Torch kTorchSpots[4] = {{200, 200, 0}, {260, 420, 0}, {100, 100, 0}, {360, 80, 0}};

void SetUpGame() {
  gameState.litCount = 0;
  for (Torch& torch : gameState.torches) torch.lit = 0;
  for (int i = 0; i < 4; ++i) {
    gameState.torches[i].x = kTorchSpots[i].x;
    gameState.torches[i].y = kTorchSpots[i].y;
  }
  gameState.dogX = 200;
  gameState.dogY = 220;
  gameState.skelX = 360;
  gameState.skelY = 380;
}

// The figure has left the field. The bottom bound is 500, not the screen's
// 480: a figure at y 480 is still in play.
bool HasFallen() {
  return gameState.skelX <= 1 || gameState.skelY <= 1 || gameState.skelX >= 640 ||
         gameState.skelY >= 500;
}

bool IsLitUp() { return gameState.litCount == 4; }

bool IsEaten() { return gameState.dogX == gameState.skelX && gameState.dogY == gameState.skelY; }

// One key, one frame, one dog step, one torch check, then the end tests.
// Each test that holds shows its screen; true when the game is over.
bool PlayTurn() {
  ReadSteering(gameState.skelX, gameState.skelY, gameState.lastKey);
  DrawScene(gameState);
  MoveDog(gameState.dogX, gameState.dogY);
  CheckTorches();

  bool over = false;
  if (HasFallen()) {
    ShowFallen();
    over = true;
  }
  if (IsLitUp()) {
    ShowHappy();
    over = true;
  }
  if (IsEaten()) {
    ShowEaten();
    over = true;
  }
  return over;
}

}  // namespace

void MainProgram() {
  // A fresh program starts with every field zero, also when one process
  // runs several games.
  gameState = GameState{};

  ShowIntro();

  gameState.graphDriver = Detect;
  InitGraph(gameState.graphDriver, gameState.graphMode, "");
  if (GraphResult() != grOk) ExitProgram(1);

  SetUpGame();
  ShowTitle();

  while (!PlayTurn()) {
  }

  CloseGraph();
}
