// Game pads on the real window host, through SDL's virtual joystick: every
// push of a control is the PC key the key table gives it, in order.
#include <SDL.h>
#include <gtest/gtest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdlib>
#include <chrono>
#include <string>
#include <fstream>
#include <sstream>
#include <thread>
#include <vector>

#include "apps/headless/key_script.h"
#include "game/main_program.h"
#include "platform/pc_keys.h"
#include "platform/program.h"
#include "platform/sdl/sdl_host.h"

namespace pc {
namespace {

using Keys = std::vector<KeyEvent>;

// A virtual game controller whose buttons and axes are SDL's own, in order.
class VirtualPad {
 public:
  VirtualPad() {
    SDL_VirtualJoystickDesc desc = {};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    index_ = SDL_JoystickAttachVirtualEx(&desc);
    joystick_ = SDL_JoystickOpen(index_);
  }
  ~VirtualPad() {
    SDL_JoystickClose(joystick_);
    SDL_JoystickDetachVirtual(index_);
  }
  bool Ready() const { return joystick_ != nullptr; }
  void Button(SDL_GameControllerButton button, bool down) {
    SDL_JoystickSetVirtualButton(joystick_, button, down ? 1 : 0);
  }
  void Axis(SDL_GameControllerAxis axis, int16_t value) {
    SDL_JoystickSetVirtualAxis(joystick_, axis, value);
  }

 private:
  int index_ = -1;
  SDL_Joystick* joystick_ = nullptr;
};

// An X server of the test's own (Xvfb, from the test packages) on a display
// it picks itself, as DISPLAY while it lives: the window refuses SDL's
// dummy video, which shows nobody anything.
class PrivateXServer {
 public:
  PrivateXServer() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0) return;
    std::string writeEnd = std::to_string(pipeEnds[1]);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    const char* argv[] = {"Xvfb", "-displayfd", writeEnd.c_str(), "-screen", "0", "1024x768x24", "-nolisten", "tcp",
                          nullptr};
    if (posix_spawnp(&server_, "Xvfb", &actions, nullptr, const_cast<char**>(argv), environ) != 0) server_ = 0;
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    // The display's number and a line end, once it takes connections; an
    // end of file if it could not start.
    char number[16] = {};
    ssize_t got = 0;
    while (got < 15 && read(pipeEnds[0], number + got, 1) == 1 && number[got] != '\n') ++got;
    close(pipeEnds[0]);
    if (got == 0 || number[got] != '\n') return;
    number[got] = '\0';
    display_ = std::string(":") + number;
    if (const char* before = std::getenv("DISPLAY")) displayBefore_ = before;
    setenv("DISPLAY", display_.c_str(), 1);
  }
  ~PrivateXServer() {
    if (server_ <= 0) return;
    kill(server_, SIGTERM);
    waitpid(server_, nullptr, 0);
    if (displayBefore_.empty()) {
      unsetenv("DISPLAY");
    } else {
      setenv("DISPLAY", displayBefore_.c_str(), 1);
    }
  }
  const std::string& Display() const { return display_; }

 private:
  pid_t server_ = 0;
  std::string display_;  // empty: none started
  std::string displayBefore_;
};

class GamepadTest : public testing::Test {
 protected:
  void SetUp() override {
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
    host_.Start();
    pad_ = std::make_unique<VirtualPad>();
    ASSERT_TRUE(pad_->Ready()) << SDL_GetError();
    Pump();  // the pad arrives
  }
  void TearDown() override {
    pad_.reset();
    host_.Shutdown();
  }

  void Pump() { host_.Pump(*keyboard_); }
  // Pushes and lets go of a button, each seen by a pump.
  void Tap(SDL_GameControllerButton button) {
    pad_->Button(button, true);
    Pump();
    pad_->Button(button, false);
    Pump();
  }
  Keys Taken() {
    Keys keys;
    while (std::optional<KeyEvent> key = keyboard_->Take()) keys.push_back(*key);
    return keys;
  }

  SdlHost host_;
  std::unique_ptr<Keyboard> keyboard_ = std::make_unique<Keyboard>();
  std::unique_ptr<VirtualPad> pad_;
};

TEST_F(GamepadTest, ControlsGiveTheirKeysInOrder) {
  Tap(SDL_CONTROLLER_BUTTON_DPAD_UP);
  Tap(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  // The stick: a nudge inside the dead zone is nothing, a push is an arrow.
  pad_->Axis(SDL_CONTROLLER_AXIS_LEFTX, 9000);
  Pump();
  pad_->Axis(SDL_CONTROLLER_AXIS_LEFTX, 30000);
  Pump();
  pad_->Axis(SDL_CONTROLLER_AXIS_LEFTX, 0);
  Pump();
  pad_->Axis(SDL_CONTROLLER_AXIS_LEFTY, -30000);
  Pump();
  pad_->Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
  Pump();
  Tap(SDL_CONTROLLER_BUTTON_A);
  Tap(SDL_CONTROLLER_BUTTON_START);
  Tap(SDL_CONTROLLER_BUTTON_B);
  Tap(SDL_CONTROLLER_BUTTON_X);  // no key of its own
  EXPECT_EQ(Taken(), (Keys{keys::Up, keys::Left, keys::Right, keys::Up, keys::Enter, keys::Enter,
                           keys::Esc}));
  EXPECT_EQ(keyboard_->TakeInterrupt(), Interrupt::None);
}

TEST_F(GamepadTest, BackAndStartTogetherAreTheBreak) {
  pad_->Button(SDL_CONTROLLER_BUTTON_BACK, true);
  Pump();
  pad_->Button(SDL_CONTROLLER_BUTTON_START, true);
  Pump();
  EXPECT_EQ(keyboard_->TakeInterrupt(), Interrupt::Break);
  EXPECT_EQ(Taken(), Keys{});
}

TEST_F(GamepadTest, AHeldControlRepeatsLikeAKey) {
  pad_->Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, true);
  Pump();
  EXPECT_EQ(Taken(), Keys{keys::Right});
  std::this_thread::sleep_for(std::chrono::microseconds(GamepadInput::kRepeatDelay + 100'000));
  Pump();
  EXPECT_GE(Taken().size(), 2u);  // the first repeat and at least one more
  pad_->Button(SDL_CONTROLLER_BUTTON_DPAD_RIGHT, false);
  Pump();
  std::this_thread::sleep_for(std::chrono::milliseconds(100));
  Pump();
  EXPECT_EQ(Taken(), Keys{});  // let go: no more
}

TEST(Gamepad, AControlHeldWhenThePadArrivesGivesNoKeyUntilLetGo) {
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  SdlHost host;
  host.Start();
  {
    VirtualPad pad;
    ASSERT_TRUE(pad.Ready()) << SDL_GetError();
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 30000);
    Keyboard keyboard;
    host.Pump(keyboard);
    EXPECT_EQ(keyboard.Queued(), 0u);
    pad.Button(SDL_CONTROLLER_BUTTON_A, false);
    pad.Axis(SDL_CONTROLLER_AXIS_LEFTY, 0);
    host.Pump(keyboard);
    pad.Button(SDL_CONTROLLER_BUTTON_A, true);
    host.Pump(keyboard);
    EXPECT_EQ(keyboard.Take(), keys::Enter);
    EXPECT_EQ(keyboard.Queued(), 0u);
  }
  host.Shutdown();
}

// The pad's control for a route's key.
SDL_GameControllerButton ButtonFor(KeyEvent key) {
  if (key == keys::Up) return SDL_CONTROLLER_BUTTON_DPAD_UP;
  if (key == keys::Down) return SDL_CONTROLLER_BUTTON_DPAD_DOWN;
  if (key == keys::Left) return SDL_CONTROLLER_BUTTON_DPAD_LEFT;
  if (key == keys::Right) return SDL_CONTROLLER_BUTTON_DPAD_RIGHT;
  return SDL_CONTROLLER_BUTTON_A;
}

TEST(Gamepad, AWholeRouteByPadEndsTheGameNormally) {
  PrivateXServer xServer;
  ASSERT_FALSE(xServer.Display().empty()) << "Xvfb did not start";
  SDL_SetHint(SDL_HINT_AUDIODRIVER, "dummy");
  SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  std::ifstream file(std::string(GERIPPEL_SOURCE_DIR) + "/tests/data/routes/won.keys");
  std::stringstream text;
  text << file.rdbuf();
  cli::ParsedScript route = cli::ParseKeyScript(text.str());
  ASSERT_FALSE(route.error);

  SdlHost host;
  std::unique_ptr<VirtualPad> pad;
  std::atomic<bool> done = false;
  std::atomic<bool> ended = false;
  std::thread player;
  int code = RunProgram(host, [&] {
    pad = std::make_unique<VirtualPad>();
    // A player on the pad, a push and a let-go every 30 ms; the game reads
    // the keys in order as they queue.
    player = std::thread([&] {
      // Pushed before the game has seen the pad arrive, a button would count
      // as held from the start and give no key.
      std::this_thread::sleep_for(std::chrono::milliseconds(500));
      for (const ScriptEvent& event : route.events) {
        pad->Button(ButtonFor(event.key), true);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
        pad->Button(ButtonFor(event.key), false);
        std::this_thread::sleep_for(std::chrono::milliseconds(30));
      }
      done = true;
      // A game stuck waiting for a key it never got ends as a closed window
      // does, and the test fails instead of hanging.
      for (int i = 0; i < 2000 && !ended; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
      if (!ended) {
        SDL_Event quit = {};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
      }
    });
    MainProgram();
    ended = true;
  }).exitCode;
  ended = true;
  player.join();
  EXPECT_TRUE(done);
  EXPECT_EQ(code, 0);
  pad.reset();
}

}  // namespace
}  // namespace pc
