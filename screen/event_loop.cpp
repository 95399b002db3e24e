#include "screen/event_loop.h"

#include <algorithm>
#include <chrono>
#include <cstdint>

#include "screen/key_codes.h"

namespace novaferry {
namespace {

// Milliseconds until the next running timer is due, or -1 to wait for an
// event however long it takes.
int waitFor(Form1& form, TickTime now) {
  int wait = -1;
  for (const TimerId id : {TimerId::Timer1, TimerId::Timer2}) {
    const TickTimer& timer = form.timer(id);
    if (timer.running()) {
      const int until = millisecondsUntil(timer.deadline(), now);
      wait = wait < 0 ? until : std::min(wait, until);
    }
  }
  return wait;
}

void runDueTicks(Form1& form, Game& game) {
  const TickTime now = std::chrono::steady_clock::now();
  if (form.timer(TimerId::Timer1).due(now)) {
    form.timer(TimerId::Timer1).fire(now);
    game.Timer1_Timer();
  }
  if (form.timer(TimerId::Timer2).due(now)) {
    form.timer(TimerId::Timer2).fire(now);
    game.Timer2_Timer();
  }
}

}  // namespace

void runEvents(Form1& form, Game& game) {
  for (;;) {
    form.present();
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, waitFor(form, std::chrono::steady_clock::now())) != 0) {
      switch (event.type) {
        case SDL_QUIT:
          return;
        case SDL_KEYDOWN: {
          std::uint16_t keyCode = desktopKeyCode(event.key.keysym.sym);
          game.Form_KeyDown(keyCode, desktopShiftState(event.key.keysym.mod));
          break;
        }
        case SDL_WINDOWEVENT:
          if (event.window.event == SDL_WINDOWEVENT_EXPOSED) {
            form.invalidate();
          }
          break;
        default:
          break;
      }
    }
    runDueTicks(form, game);
  }
}

}  // namespace novaferry
