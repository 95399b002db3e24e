#include "screen/event_loop.h"

#include <chrono>
#include <stdexcept>

#include "screen/sdl_keys.h"
#include "screen/watching.h"
#include "screen/window_commands.h"

namespace novaferry {
namespace {

// A click on the playfield, in the window's pixels: only the game-over box's
// button answers one.
void pointer(Desktop& desktop, const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) {
    return;
  }
  const auto at = desktop.window.playfieldAt(button.x, button.y);
  if (!at) {
    return;
  }
  if (button.type == SDL_MOUSEBUTTONDOWN) {
    desktop.session.pointerDown(at->x, at->y);
  } else {
    desktop.session.pointerUp(at->x, at->y);
  }
}

Watching* watching(Desktop& desktop) {
  return desktop.watching != nullptr && desktop.watching->active() ? desktop.watching : nullptr;
}

// A game nobody can see waits: no tick runs while the window is minimized,
// and once shown again it goes on with one tick, as after any stall.
bool minimized(Desktop& desktop) {
  return (SDL_GetWindowFlags(desktop.window.window()) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace

void runEvents(Desktop& desktop, EventInbox& inbox) {
  for (;;) {
    desktop.present();
    const TickTime now = std::chrono::steady_clock::now();
    int wait = -1;
    if (Watching* shown = watching(desktop)) {
      wait = minimized(desktop) ? -1 : shown->millisecondsToWait(now);
    } else {
      wait = desktop.gamepads.runDue(
          desktop.session, now,
          minimized(desktop) ? -1 : desktop.form.timers().millisecondsToWait(now));
    }
    if (!runPass(desktop, inbox, wait)) {
      return;
    }
  }
}

bool runPass(Desktop& desktop, EventInbox& inbox, int milliseconds) {
  inbox.collect(milliseconds);
  if (inbox.windowLost()) {
    throw std::runtime_error("lost the display (the window was destroyed)");
  }
  for (const SDL_Event& key : inbox.keys()) {
    if (inbox.quitRequested()) {
      return false;
    }
    // An Alt held when the box opened belonged to the game that ended.
    if (desktop.form.boxOpen()) {
      desktop.heldAlt.forget();
    }
    desktop.heldAlt.take(key.key, altRoleOf(key.key), [&desktop](const SDL_KeyboardEvent& down) {
      if (windowCommand(desktop.window, down)) {
        return;
      }
      if (Watching* shown = watching(desktop)) {
        shown->keyDown(keyCodeOf(down.keysym.sym));
      } else {
        desktop.session.keyDown(keyCodeOf(down.keysym.sym), shiftStateOf(down.keysym.mod));
      }
    });
  }
  if (inbox.quitRequested()) {
    return false;
  }
  for (const SDL_Event& event : inbox.others()) {
    if (watching(desktop) == nullptr) {
      desktop.gamepads.handle(event, desktop.session);
    }
    switch (event.type) {
      case SDL_WINDOWEVENT:
        windowChanged(desktop.window, event.window);
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        // A watched game's box closes when the recording goes on.
        if (watching(desktop) == nullptr) {
          pointer(desktop, event.button);
        }
        break;
      default:
        break;
    }
  }
  if (minimized(desktop)) {
    return true;
  }
  if (Watching* shown = watching(desktop)) {
    shown->runDue(std::chrono::steady_clock::now());
  } else {
    desktop.session.runDue(std::chrono::steady_clock::now());
  }
  return true;
}

}  // namespace novaferry
