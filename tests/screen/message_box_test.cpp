#include "screen/message_box.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "harness/null_platform.h"
#include "harness/program_on_screen.h"
#include "harness/x_client.h"
#include "harness/xvfb_server.h"
#include "rules/game.h"
#include "screen/event_inbox.h"
#include "screen/gamepads.h"
#include "screen/sdl_handles.h"
#include "screen/sdl_session.h"
#include "virtual_pad.h"

namespace novaferry {
namespace {

using std::chrono::milliseconds;

// Whether the box has gone from the screen within `timeout`.
bool gone(e2e::XClient& x, milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  while (x.findWindow("GAME OVER")) {
    if (std::chrono::steady_clock::now() >= deadline) {
      return false;
    }
    std::this_thread::sleep_for(milliseconds(20));
  }
  return true;
}

// The desktop's own game-over box on a private X server, under the window
// manager the suite runs with, over a window of the program's own, with a
// gamepad of SDL's plugged in and opened as the game opens it.
class BoxOnX : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<e2e::XvfbServer>();
    x_ = std::make_unique<e2e::XClient>(server_->display());
    if (const std::string manager = e2e::windowManagerToUse(); !manager.empty()) {
      manager_ = std::make_unique<e2e::WindowManager>(manager, server_->display(), *x_);
    }
    setenv("DISPLAY", server_->display().c_str(), 1);
    setenv("SDL_VIDEODRIVER", "x11", 1);
    session_ = std::make_unique<SdlSession>();
    session_->startGamepads();
  }
  static void TearDownTestSuite() {
    session_.reset();
    manager_.reset();
    x_.reset();
    server_.reset();
  }

  BoxOnX() {
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    game.Form_Load();
  }

  // Shows the box while `meanwhile` acts at it from another thread, with a
  // connection of its own. Returns what the program wrote to standard error.
  std::string showBox(const std::function<void(e2e::XClient&, Window box)>& meanwhile) {
    // Connected first: Xlib connects under a lock, and the box's process,
    // forked meanwhile, would wait for it for good.
    e2e::XClient x(server_->display());
    testing::internal::CaptureStderr();
    std::thread tester([&] {
      const std::optional<Window> box = x.waitForWindow("GAME OVER", e2e::startTimeout);
      if (!box) {
        ADD_FAILURE() << "the box did not come up";
        return;
      }
      meanwhile(x, *box);
      // A box left open would hold the test for good.
      if (!gone(x, milliseconds(0))) {
        x.typeKey(*box, XK_Return);
      }
    });
    showModalBoxOverLiveWindow(inbox, window.get(), "SCORE 0", "GAME OVER", [] {});
    tester.join();
    return testing::internal::GetCapturedStderr();
  }

  // Hands the game what came meanwhile, as the window's loop does.
  void deliver() {
    inbox.collect(0);
    for (const SDL_Event& event : inbox.others()) {
      gamepads.handle(event, game);
    }
  }

  WindowHandle window{SDL_CreateWindow("NOVAFERRY", 0, 0, 500, 350, SDL_WINDOW_SHOWN)};
  EventInbox inbox{window.get()};
  VirtualPad pad;
  Gamepads gamepads;
  NullPlatform platform;
  Game game{platform};

 private:
  static inline std::unique_ptr<e2e::XvfbServer> server_;
  static inline std::unique_ptr<e2e::XClient> x_;
  static inline std::unique_ptr<e2e::WindowManager> manager_;
  static inline std::unique_ptr<SdlSession> session_;
};

TEST_F(BoxOnX, AFaceButtonOrStartClosesTheBoxAsOkDoesAndNoOtherControlDoes) {
  for (const SDL_GameControllerButton button :
       {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_START}) {
    std::atomic<bool> outlivedTheRest = false;
    std::atomic<bool> closed = false;
    const std::string said = showBox([&](e2e::XClient& x, Window) {
      pad.press(SDL_CONTROLLER_BUTTON_BACK);
      pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
      pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);
      outlivedTheRest = !gone(x, milliseconds(500));
      pad.press(button);
      closed = gone(x, milliseconds(10000));
    });
    EXPECT_TRUE(outlivedTheRest) << "button " << button;
    EXPECT_TRUE(closed) << "button " << button;
    EXPECT_EQ(said, "") << "button " << button;
    for (const SDL_GameControllerButton held :
         {button, SDL_CONTROLLER_BUTTON_BACK, SDL_CONTROLLER_BUTTON_DPAD_UP}) {
      pad.release(held);
    }
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
    gamepads.discardPressesMeanwhile();
    deliver();
  }
}

TEST_F(BoxOnX, ThePressThatClosesTheBoxStartsNoGame) {
  showBox([&](e2e::XClient& x, Window) {
    pad.press(SDL_CONTROLLER_BUTTON_START);
    gone(x, milliseconds(10000));
  });
  gamepads.discardPressesMeanwhile();
  pad.release(SDL_CONTROLLER_BUTTON_START);
  deliver();
  EXPECT_EQ(game.state().started, 0);

  pad.press(SDL_CONTROLLER_BUTTON_START);
  deliver();
  EXPECT_EQ(game.state().started, 1);
}

}  // namespace
}  // namespace novaferry
