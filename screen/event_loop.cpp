#include "screen/event_loop.h"

#include <chrono>
#include <cstdint>
#include <stdexcept>

#include "screen/sdl_keys.h"
#include "screen/window_commands.h"

namespace novaferry {

void runEvents(Form1& form, Game& game, EventInbox& inbox) {
  for (;;) {
    form.present();
    const TickTime now = std::chrono::steady_clock::now();
    const int wait = form.gamepads().runDue(game, now, form.timers().millisecondsToWait(now));
    if (!runPass(form, game, inbox, wait)) {
      return;
    }
  }
}

bool runPass(Form1& form, Game& game, EventInbox& inbox, int milliseconds) {
  inbox.collect(milliseconds);
  if (inbox.windowLost()) {
    throw std::runtime_error("lost the display (the window was destroyed)");
  }
  for (const SDL_Event& key : inbox.keys()) {
    if (inbox.quitRequested()) {
      return false;
    }
    form.heldAlt().take(key.key, altRoleOf(key.key), [&form, &game](const SDL_KeyboardEvent& down) {
      if (windowCommand(form, down)) {
        return;
      }
      std::uint16_t keyCode = keyCodeOf(down.keysym.sym);
      game.Form_KeyDown(keyCode, shiftStateOf(down.keysym.mod));
    });
  }
  if (inbox.quitRequested()) {
    return false;
  }
  for (const SDL_Event& event : inbox.others()) {
    form.gamepads().handle(event, game);
    switch (event.type) {
      case SDL_WINDOWEVENT:
        windowChanged(form, event.window);
        break;
      default:
        break;
    }
  }
  form.timers().runDue(game, std::chrono::steady_clock::now());
  return true;
}

}  // namespace novaferry
