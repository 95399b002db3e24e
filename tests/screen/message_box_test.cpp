#include "screen/message_box.h"

#include <X11/keysym.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <thread>

#include "harness/child_process.h"
#include "harness/null_platform.h"
#include "harness/program_on_screen.h"
#include "harness/weston_on_screen.h"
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

// A private desktop for this process, which SDL then opens: where the box
// shows, and how a person at the keyboard sees and answers it.
class Desktop {
 public:
  virtual ~Desktop() = default;
  virtual bool showsTheBox() = 0;
  // Enter, at the box.
  virtual void answerTheBox() = 0;

 protected:
  static void use(const std::vector<e2e::EnvironmentChange>& changes) {
    for (const e2e::EnvironmentChange& change : changes) {
      if (change.value) {
        setenv(change.name.c_str(), change.value->c_str(), 1);
      } else {
        unsetenv(change.name.c_str());
      }
    }
  }
};

// X, bare or under the window manager the suite runs with: the box is a
// window that this process's copy draws. The connection is made before the
// box shows: Xlib connects under a lock, and a copy forked meanwhile would
// wait for it for good.
class XDesktop : public Desktop {
 public:
  XDesktop() : x_(server_.display()) {
    if (const std::string manager = e2e::windowManagerToUse(); !manager.empty()) {
      manager_ = std::make_unique<e2e::WindowManager>(manager, server_.display(), x_);
    }
    use({{"DISPLAY", server_.display()},
         {"SDL_VIDEODRIVER", "x11"},
         {"WAYLAND_DISPLAY", std::nullopt}});
  }
  bool showsTheBox() override { return x_.findWindow("GAME OVER").has_value(); }
  void answerTheBox() override {
    if (const std::optional<Window> box = x_.findWindow("GAME OVER")) {
      x_.typeKey(*box, XK_Return);
    }
  }

 private:
  e2e::XvfbServer server_;
  e2e::XClient x_;
  std::unique_ptr<e2e::WindowManager> manager_;
};

// Wayland, on weston: the box is zenity, a child of this process, which
// weston gives the keyboard.
class WaylandDesktop : public Desktop {
 public:
  WaylandDesktop() {
    use(weston_.clientEnvironment());
    use({{"SDL_VIDEODRIVER", "wayland"}});
  }
  bool showsTheBox() override { return e2e::hasChildNamed(getpid(), "zenity"); }
  void answerTheBox() override { weston_.typeKey(XK_Return); }

 private:
  e2e::Weston weston_;
};

struct DesktopKind {
  const char* what;
  std::function<std::unique_ptr<Desktop>()> open;
};

void PrintTo(const DesktopKind& kind, std::ostream* os) {
  *os << kind.what;
}

// The desktop's own game-over box over a window of the program's own, with
// a gamepad of SDL's plugged in and opened as the game opens it.
class GameOverBox : public ::testing::TestWithParam<DesktopKind> {
 protected:
  GameOverBox() {
    // Drawn, as the game's is: only then does a Wayland compositor show the
    // window and give it the keyboard, which it has when a game ends.
    SDL_Surface* surface = SDL_GetWindowSurface(window.get());
    SDL_FillRect(surface, nullptr, SDL_MapRGB(surface->format, 0, 0, 0));
    SDL_UpdateWindowSurface(window.get());
    waitForTheKeyboard();
    SDL_PumpEvents();
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    game.Form_Load();
  }

  // Until the window has the keyboard, SDL drops what the pads press.
  void waitForTheKeyboard() {
    const auto deadline = std::chrono::steady_clock::now() + milliseconds(10000);
    while (SDL_GetKeyboardFocus() != window.get()) {
      if (std::chrono::steady_clock::now() >= deadline) {
        ADD_FAILURE() << "the window does not have the keyboard";
        return;
      }
      SDL_PumpEvents();
      std::this_thread::sleep_for(milliseconds(10));
    }
  }

  // Whether the box has gone within `timeout`.
  bool gone(milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (desktop->showsTheBox()) {
      if (std::chrono::steady_clock::now() >= deadline) {
        return false;
      }
      std::this_thread::sleep_for(milliseconds(20));
    }
    return true;
  }

  // Shows the box while `meanwhile` acts at it from another thread. Returns
  // what the program wrote to standard error.
  std::string showBox(const std::function<void()>& meanwhile) {
    testing::internal::CaptureStderr();
    std::thread tester([&] {
      // The box's process is forked from this one: under AddressSanitizer a
      // fork while another thread allocates can leave the child waiting for
      // the allocator for good. The tester keeps still while it starts.
      std::this_thread::sleep_for(milliseconds(1000));
      const auto deadline = std::chrono::steady_clock::now() + e2e::startTimeout;
      while (!desktop->showsTheBox() && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(milliseconds(20));
      }
      if (!desktop->showsTheBox()) {
        ADD_FAILURE() << "the box did not come up";
        return;
      }
      meanwhile();
      // A box left open would hold the test for good.
      if (!gone(milliseconds(0))) {
        desktop->answerTheBox();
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

  // SDL on the desktop, its gamepads started as the game starts them.
  struct Session {
    Session() { sdl.startGamepads(); }
    SdlSession sdl;
  };

  std::unique_ptr<Desktop> desktop = GetParam().open();
  Session session;
  WindowHandle window{SDL_CreateWindow("NOVAFERRY", 0, 0, 500, 350, SDL_WINDOW_SHOWN)};
  EventInbox inbox{window.get()};
  VirtualPad pad;
  Gamepads gamepads;
  NullPlatform platform;
  Game game{platform};
};

TEST_P(GameOverBox, AFaceButtonOrStartClosesTheBoxAsOkDoesAndNoOtherControlDoes) {
  for (const SDL_GameControllerButton button :
       {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_START}) {
    std::atomic<bool> outlivedTheRest = false;
    std::atomic<bool> closed = false;
    const std::string said = showBox([&] {
      pad.press(SDL_CONTROLLER_BUTTON_BACK);
      pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
      pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767);
      outlivedTheRest = !gone(milliseconds(500));
      pad.press(button);
      closed = gone(milliseconds(10000));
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

TEST_P(GameOverBox, ThePressThatClosesTheBoxStartsNoGame) {
  showBox([&] {
    pad.press(SDL_CONTROLLER_BUTTON_START);
    gone(milliseconds(10000));
  });
  gamepads.discardPressesMeanwhile();
  pad.release(SDL_CONTROLLER_BUTTON_START);
  deliver();
  EXPECT_EQ(game.state().started, 0);

  // The desktop gives the window the keyboard back, in its own time.
  waitForTheKeyboard();
  pad.press(SDL_CONTROLLER_BUTTON_START);
  deliver();
  EXPECT_EQ(game.state().started, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Desktops, GameOverBox,
    ::testing::Values(DesktopKind{"X", [] { return std::make_unique<XDesktop>(); }},
                      DesktopKind{"Wayland", [] { return std::make_unique<WaylandDesktop>(); }}),
    [](const ::testing::TestParamInfo<DesktopKind>& info) { return info.param.what; });

}  // namespace
}  // namespace novaferry
