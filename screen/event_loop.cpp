#include "screen/event_loop.h"

#include <chrono>
#include <cstdint>

#include "screen/sdl_keys.h"
#include "screen/window_commands.h"

namespace novaferry {

void runEvents(Form1& form, Game& game) {
  for (;;) {
    form.present();
    SDL_Event event;
    const TickTime now = std::chrono::steady_clock::now();
    if (SDL_WaitEventTimeout(&event, form.gamepads().runDue(
                                         game, now, form.timers().millisecondsToWait(now))) != 0) {
      form.gamepads().handle(event, game);
      switch (event.type) {
        case SDL_QUIT:
          return;
        case SDL_KEYDOWN: {
          if (windowCommand(form, event.key)) {
            break;
          }
          std::uint16_t keyCode = keyCodeOf(event.key.keysym.sym);
          game.Form_KeyDown(keyCode, shiftStateOf(event.key.keysym.mod));
          break;
        }
        case SDL_WINDOWEVENT:
          windowChanged(form, event.window);
          break;
        default:
          break;
      }
    }
    form.timers().runDue(game, std::chrono::steady_clock::now());
  }
}

}  // namespace novaferry
