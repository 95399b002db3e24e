/*
 * Pushes synthetic SDL events into SDL's own queue and runs them through runEvents or runPass,
 * with an EventInbox bound to the fixture's window. The fixture empties the queue before calling
 * Form_Load, so each test starts at the title screen with nothing left over from the last one.
 */
#include <SDL.h>

#include <chrono>
#include <thread>

#include "rules/game.h"
#include "screen/event_loop.h"
#include "screen_fixture.h"

namespace novaferry {
namespace {

// Only the keycode and repeat flag are set; the scancode and modifiers stay zero.
void push(SDL_Keycode key, bool repeat = false) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat ? 1 : 0;
  SDL_PushEvent(&event);
}

void pushRelease(SDL_Keycode key) {
  SDL_Event event{};
  event.type = SDL_KEYUP;
  event.key.keysym.sym = key;
  SDL_PushEvent(&event);
}

void pushQuit() {
  SDL_Event quit{};
  quit.type = SDL_QUIT;
  SDL_PushEvent(&quit);
}

class EventLoopTest : public ScreenTest {
 protected:
  EventLoopTest() {
    SDL_FlushEvents(SDL_FIRSTEVENT, SDL_LASTEVENT);
    game.Form_Load();
  }
  EventInbox inbox{window()};
};

// Left Shift alone starts the game, and a right arrow flagged as an auto-repeat still steers,
// setting jikiDX to 5.
TEST_F(EventLoopTest, AModifierAloneStartsAGameAndAnAutoRepeatSteers) {
  push(SDLK_LSHIFT);
  push(SDLK_RIGHT, true);
  // Long after the loop has taken the keys in and delivered them.
  std::thread later([] {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    pushQuit();
  });
  // runEvents returns only on a quit, which the other thread supplies 300 ms later.
  runEvents(desktop, inbox);
  later.join();
  EXPECT_EQ(game.state().started, 1);
  EXPECT_TRUE(form.timers().running(TimerId::Timer1));
  EXPECT_EQ(game.state().jikiDX, 5);
}

// Alt waits to tell itself from the start of Alt+Enter; the other keys'
// releases never reach the game.
TEST_F(EventLoopTest, AltAloneStartsAGameOnceItGoesUp) {
  push(SDLK_LALT);
  pushRelease(SDLK_SPACE);
  // Alt's key-down is held back and Space's release is dropped, so the game has not started after
  // the first pass.
  runPass(desktop, inbox, 0);
  EXPECT_EQ(game.state().started, 0);
  pushRelease(SDLK_LALT);
  runPass(desktop, inbox, 0);
  EXPECT_EQ(game.state().started, 1);
}

TEST_F(EventLoopTest, AQuitGoesAheadOfTheKeysStillWaiting) {
  push(SDLK_SPACE);
  push(SDLK_RIGHT);
  pushQuit();
  // The quit is pushed last, yet the loop ends before Space or Right reaches the game.
  runEvents(desktop, inbox);
  EXPECT_EQ(game.state().started, 0);
}

TEST_F(EventLoopTest, EveryKeyOfAFloodBeyondSdlsQueueArrivesInOrder) {
  constexpr int flood = 100000;  // SDL's own queue holds 65535
  for (int i = 0; i < flood; ++i) {
    // Each key's keycode is its index, so order is checked by comparing every position with its
    // number.
    push(i);
  }
  inbox.collect(0);
  ASSERT_EQ(inbox.keys().size(), static_cast<std::size_t>(flood));
  int outOfOrder = 0;
  for (int i = 0; i < flood; ++i) {
    outOfOrder += inbox.keys()[static_cast<std::size_t>(i)].key.keysym.sym != i ? 1 : 0;
  }
  EXPECT_EQ(outOfOrder, 0);
  // A second collect finds nothing, so the first one drained the queue and the next collect
  // replaces what keys() holds.
  inbox.collect(0);
  EXPECT_TRUE(inbox.keys().empty());
}

}  // namespace
}  // namespace novaferry
