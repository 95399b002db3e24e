#include <SDL.h>

#include <chrono>
#include <functional>
#include <utility>
#include <vector>

#include "rules/game.h"
#include "screen/event_loop.h"
#include "screen/gamepads.h"
#include "screen_fixture.h"
#include "virtual_pad.h"

namespace novaferry {
namespace {

struct Steps {
  int dx;
  int dy;
  bool operator==(const Steps&) const = default;
};

void PrintTo(const Steps& s, std::ostream* os) {
  *os << "(" << s.dx << ", " << s.dy << ")";
}

class GamepadTest : public ScreenTest {
 protected:
  static void SetUpTestSuite() {
    ScreenTest::SetUpTestSuite();
    // The offscreen window never has the keyboard focus, and without it SDL
    // holds back what a controller presses.
    SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
  }

  GamepadTest() {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    game.Form_Load();
  }

  // Runs what the controllers have done so far through the window's loop.
  void deliver() {
    EventInbox inbox(window());
    runPass(desktop, inbox, 0);
  }

  // Whether an arrow is held and repeating: with the timers stopped, only a
  // repeat wakes the game.
  bool repeating() {
    const TickTime now = std::chrono::steady_clock::now();
    form.timers().setInterval(TimerId::Timer1, 0, now);
    form.timers().setInterval(TimerId::Timer2, 0, now);
    return desktop.input.millisecondsToWait(now) >= 0;
  }

  // The taxi stands still where the left shaft meets the top floor, where
  // every arrow steers it its own way, with no tick to move it.
  void standAtCrossing() {
    GameState& s = game.state();
    s.started = 1;
    s.jikiX = 105;
    s.jikiY = 75;
    s.jikiDX = 0;
    s.jikiDY = 0;
    form.timers().setInterval(TimerId::Timer1, 0, std::chrono::steady_clock::now());
  }
  Steps steps() const { return {game.state().jikiDX, game.state().jikiDY}; }
};

constexpr Steps still{0, 0};
constexpr Steps leftward{-5, 0};
constexpr Steps upward{0, -5};
constexpr Steps rightward{5, 0};
constexpr Steps downward{0, 5};

TEST_F(GamepadTest, TheDpadAndTheLeftStickPastItsDeadZoneAreTheArrowKeys) {
  const std::vector<std::pair<std::function<void(VirtualPad&)>, Steps>> cases = {
      {[](VirtualPad& p) { p.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT); }, leftward},
      {[](VirtualPad& p) { p.press(SDL_CONTROLLER_BUTTON_DPAD_UP); }, upward},
      {[](VirtualPad& p) { p.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT); }, rightward},
      {[](VirtualPad& p) { p.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN); }, downward},
      {[](VirtualPad& p) { p.tilt(SDL_CONTROLLER_AXIS_LEFTX, -32768); }, leftward},
      {[](VirtualPad& p) { p.tilt(SDL_CONTROLLER_AXIS_LEFTY, -32768); }, upward},
      {[](VirtualPad& p) { p.tilt(SDL_CONTROLLER_AXIS_LEFTX, 32767); }, rightward},
      {[](VirtualPad& p) { p.tilt(SDL_CONTROLLER_AXIS_LEFTY, 32767); }, downward},
      // Half way takes hold; short of it the stick is not yet an arrow.
      {[](VirtualPad& p) { p.tilt(SDL_CONTROLLER_AXIS_LEFTX, 16384); }, rightward},
      {[](VirtualPad& p) { p.tilt(SDL_CONTROLLER_AXIS_LEFTX, 16383); }, still},
      {[](VirtualPad& p) { p.tilt(SDL_CONTROLLER_AXIS_LEFTY, -8000); }, still},
      // The right stick and the shoulders do not steer.
      {[](VirtualPad& p) { p.tilt(SDL_CONTROLLER_AXIS_RIGHTX, 32767); }, still},
      {[](VirtualPad& p) { p.press(SDL_CONTROLLER_BUTTON_LEFTSHOULDER); }, still},
  };
  for (std::size_t i = 0; i < cases.size(); ++i) {
    VirtualPad pad;
    deliver();
    standAtCrossing();
    cases[i].first(pad);
    deliver();
    EXPECT_EQ(steps(), cases[i].second) << "case " << i;
  }
}

TEST_F(GamepadTest, APadPluggedInBeforeTheStartIsPlayed) {
  VirtualPad pad;
  // Its announcement is gone before anyone reads it.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
  Gamepads gamepads;
  pad.press(SDL_CONTROLLER_BUTTON_START);
  SDL_PumpEvents();
  SDL_Event event;
  while (SDL_PollEvent(&event) != 0) {
    gamepads.handle(event, desktop.input);
  }
  EXPECT_EQ(game.state().started, 1);
}

TEST_F(GamepadTest, AStickNearTheLineSendsOneKeyDownUntilItComesBackInsideTheDeadZone) {
  VirtualPad pad;
  deliver();
  // The key-downs each position sends, told by the taxi's steps.
  const std::pair<Sint16, Steps> path[] = {
      {20000, rightward}, {12000, still},     {20000, still},     {9000, still},
      {5000, still},      {20000, rightward}, {-20000, leftward},
  };
  standAtCrossing();
  for (const auto& [x, expected] : path) {
    game.state().jikiDX = 0;
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, x);
    deliver();
    EXPECT_EQ(steps(), expected) << "x " << x;
  }
}

TEST_F(GamepadTest, AHeldArrowGoesDownAtOnceAndRepeatsUntilReleased) {
  VirtualPad pad;
  deliver();
  EXPECT_FALSE(repeating());
  standAtCrossing();
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  deliver();
  EXPECT_EQ(steps(), rightward);
  EXPECT_TRUE(repeating());
  pad.release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
  deliver();
  EXPECT_FALSE(repeating());
}

TEST_F(GamepadTest, AnArrowRepeatsWhileAnyControlOfAnyPadStillHoldsIt) {
  VirtualPad first;
  VirtualPad second;
  deliver();
  first.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  first.tilt(SDL_CONTROLLER_AXIS_LEFTX, -32768);
  second.press(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  deliver();
  first.release(SDL_CONTROLLER_BUTTON_DPAD_LEFT);
  deliver();
  EXPECT_TRUE(repeating());
  second.unplug();
  deliver();
  EXPECT_TRUE(repeating());
  first.tilt(SDL_CONTROLLER_AXIS_LEFTX, 0);
  deliver();
  EXPECT_FALSE(repeating());
}

TEST_F(GamepadTest, PullingAPadOutMidPressStopsTheRepeat) {
  VirtualPad pad;
  deliver();
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  deliver();
  ASSERT_TRUE(repeating());
  pad.unplug();
  // SDL lets go of the button as the pad goes; the game must not count on it.
  SDL_PumpEvents();
  SDL_FlushEvents(SDL_CONTROLLERAXISMOTION, SDL_CONTROLLERBUTTONUP);
  deliver();
  EXPECT_FALSE(repeating());
}

TEST_F(GamepadTest, TheRepeatStopsWhenTheWindowGoesToTheBackground) {
  VirtualPad pad;
  deliver();
  pad.press(SDL_CONTROLLER_BUTTON_DPAD_UP);
  deliver();
  ASSERT_TRUE(repeating());
  SDL_Event focusLost{};
  focusLost.type = SDL_WINDOWEVENT;
  focusLost.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
  SDL_PushEvent(&focusLost);
  deliver();
  EXPECT_FALSE(repeating());
}

TEST_F(GamepadTest, AFaceButtonOrStartBeginsAGameAndInPlayDoesNothing) {
  const std::pair<SDL_GameControllerButton, int> cases[] = {
      {SDL_CONTROLLER_BUTTON_A, 1},
      {SDL_CONTROLLER_BUTTON_B, 1},
      {SDL_CONTROLLER_BUTTON_X, 1},
      {SDL_CONTROLLER_BUTTON_Y, 1},
      {SDL_CONTROLLER_BUTTON_START, 1},
      {SDL_CONTROLLER_BUTTON_BACK, 0},
      {SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0},
  };
  for (const auto& [button, started] : cases) {
    VirtualPad pad;
    game.Form_Load();
    deliver();
    pad.press(button);
    deliver();
    EXPECT_EQ(game.state().started, started) << "button " << button;

    pad.release(button);
    standAtCrossing();
    pad.press(button);
    deliver();
    EXPECT_EQ(steps(), still) << "button " << button;
    EXPECT_EQ(game.state().jikiX, 105) << "button " << button;
  }
}

// While the game-over box is open a face button or Start closes it, as its OK
// button would, and nothing else the pads do reaches the game; the press that
// closes it starts no game.
TEST_F(GamepadTest, WhileTheBoxIsOpenOnlyAFaceButtonOrStartReachesItAndClosesIt) {
  for (const SDL_GameControllerButton closing :
       {SDL_CONTROLLER_BUTTON_A, SDL_CONTROLLER_BUTTON_B, SDL_CONTROLLER_BUTTON_X,
        SDL_CONTROLLER_BUTTON_Y, SDL_CONTROLLER_BUTTON_START}) {
    VirtualPad pad;
    game.Form_Load();
    deliver();
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    deliver();
    ASSERT_EQ(game.state().started, 1);
    // As a hit ends the game: the box, then the title screen behind it.
    form.messageBox("SCORE 0", "GAME OVER");
    form.setTimerInterval(TimerId::Timer1, 0);
    game.Form_Load();
    pad.release(SDL_CONTROLLER_BUTTON_DPAD_RIGHT);
    pad.press(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
    pad.tilt(SDL_CONTROLLER_AXIS_LEFTX, -32768);
    pad.press(SDL_CONTROLLER_BUTTON_BACK);
    deliver();
    EXPECT_TRUE(form.boxOpen()) << "button " << closing;
    EXPECT_EQ(game.state().started, 0) << "button " << closing;

    pad.press(closing);
    deliver();
    EXPECT_FALSE(form.boxOpen()) << "button " << closing;
    EXPECT_EQ(game.state().started, 0) << "button " << closing;
    pad.release(closing);
    deliver();
    pad.press(closing);
    deliver();
    EXPECT_EQ(game.state().started, 1) << "button " << closing;
  }
}

}  // namespace
}  // namespace novaferry
