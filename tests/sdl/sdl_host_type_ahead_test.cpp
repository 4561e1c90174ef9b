// Keys typed faster than the program reads them: what the type-ahead cannot
// hold waits in SDL's queue, so no key is lost and none changes places.
#include "platform/sdl/sdl_host.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <vector>

#include "platform/pc_keys.h"

namespace pc {
namespace {

void PushPress(SDL_Scancode scancode, SDL_Keycode sym, const char* text) {
  SDL_Event event = {};
  event.type = SDL_KEYDOWN;
  event.key.state = SDL_PRESSED;
  event.key.keysym.scancode = scancode;
  event.key.keysym.sym = sym;
  SDL_PushEvent(&event);
  if (text) {
    SDL_Event typed = {};
    typed.type = SDL_TEXTINPUT;
    typed.text.text[0] = text[0];
    SDL_PushEvent(&typed);
  }
  event.type = SDL_KEYUP;
  event.key.state = SDL_RELEASED;
  SDL_PushEvent(&event);
}

class SdlHostTypeAheadTest : public testing::Test {
 protected:
  void SetUp() override { host_.Start(); }
  void TearDown() override { host_.Shutdown(); }

  // More keys than the type-ahead holds, in a pattern where a lost or a
  // swapped key shows: left, right and a letter that comes as text.
  void Type(int count) {
    for (int i = 0; i < count; ++i) {
      switch (i * i % 3) {
        case 0:
          PushPress(SDL_SCANCODE_LEFT, SDLK_LEFT, nullptr);
          typed_.push_back(keys::Left);
          break;
        case 1:
          PushPress(SDL_SCANCODE_RIGHT, SDLK_RIGHT, nullptr);
          typed_.push_back(keys::Right);
          break;
        default:
          PushPress(SDL_SCANCODE_A, SDLK_a, "a");
          typed_.push_back(KeyEvent{'a', 30});
          break;
      }
    }
  }

  // Reads everything a pump brings, as the program would, until every key
  // typed has come or a pump brings nothing.
  std::vector<KeyEvent> ReadAll() {
    std::vector<KeyEvent> read;
    while (read.size() < typed_.size()) {
      host_.Pump(*keyboard_);
      if (keyboard_->Queued() == 0) break;
      while (std::optional<KeyEvent> key = keyboard_->Take()) read.push_back(*key);
    }
    return read;
  }

  std::unique_ptr<Keyboard> keyboard_ = std::make_unique<Keyboard>();
  SdlHost host_;
  std::vector<KeyEvent> typed_;
};

TEST_F(SdlHostTypeAheadTest, KeysBeyondItsRoomComeLaterInTheOrderTyped) {
  Type(10'000);  // 25,000 events, well within SDL's queue
  std::vector<KeyEvent> read = ReadAll();
  EXPECT_EQ(read.size(), typed_.size());
  EXPECT_TRUE(read == typed_) << "keys were lost or changed places";
}

TEST_F(SdlHostTypeAheadTest, TheCloseButtonBehindAFullTypeAheadIsSeenAtOnce) {
  Type(6'000);
  SDL_Event close = {};
  close.type = SDL_WINDOWEVENT;
  close.window.event = SDL_WINDOWEVENT_CLOSE;
  SDL_PushEvent(&close);

  host_.Pump(*keyboard_);
  EXPECT_EQ(keyboard_->TakeInterrupt(), Interrupt::Quit);
  EXPECT_LT(keyboard_->Queued(), typed_.size());  // the rest still wait in SDL's queue
  EXPECT_TRUE(ReadAll() == typed_) << "keys were lost or changed places";
}

}  // namespace
}  // namespace pc
