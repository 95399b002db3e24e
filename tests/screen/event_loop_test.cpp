#include <SDL.h>

#include "rules/game.h"
#include "screen/event_loop.h"
#include "screen_fixture.h"

namespace novaferry {
namespace {

void push(SDL_Keycode key, bool repeat) {
  SDL_Event event{};
  event.type = SDL_KEYDOWN;
  event.key.keysym.sym = key;
  event.key.repeat = repeat ? 1 : 0;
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
  Game game{form};
};

TEST_F(EventLoopTest, AModifierAloneStartsAGameAndAnAutoRepeatSteers) {
  push(SDLK_LSHIFT, false);
  pushQuit();
  runEvents(form, game);
  EXPECT_EQ(game.state().started, 1);
  EXPECT_TRUE(form.timers().running(TimerId::Timer1));
  EXPECT_EQ(game.state().jikiDX, -5);

  push(SDLK_RIGHT, true);
  pushQuit();
  runEvents(form, game);
  EXPECT_EQ(game.state().jikiDX, 5);
}

}  // namespace
}  // namespace novaferry
