/*
 * Drives the game from the window's events. runEvents draws, tells the input whether the window is
 * shown, and hands runPass the time until the next timer is due. runPass collects from the inbox
 * and delivers the keys first, then the window changes, gamepad events and clicks, and last runs
 * the timers that are due. A quit request is checked before every key, so it wins over keys still
 * waiting. A window destroyed from outside ends the loop by exception rather than by a false
 * return.
 */
#include "screen/event_loop.h"

#include <chrono>
#include <stdexcept>

#include "screen/sdl_keys.h"
#include "screen/watching.h"
#include "screen/window_commands.h"

namespace novaferry {
namespace {

// A click of the main button, in the window's pixels: a point off the
// playfield is one the playfield never holds.
void pointer(Desktop& desktop, const SDL_MouseButtonEvent& button) {
  if (button.button != SDL_BUTTON_LEFT) {
    return;
  }
  // playfieldAt gives none on the black bars; such a click still reaches the input, as the point
  // (-1, -1), so a release off the playfield is not lost.
  const auto at = desktop.window.playfieldAt(button.x, button.y);
  desktop.input.pointer(button.type == SDL_MOUSEBUTTONDOWN, at ? at->x : -1, at ? at->y : -1,
                        false);
}

bool minimized(Desktop& desktop) {
  return (SDL_GetWindowFlags(desktop.window.window()) & SDL_WINDOW_MINIMIZED) != 0;
}

}  // namespace

void runEvents(Desktop& desktop, EventInbox& inbox) {
  for (;;) {
    if (desktop.watching != nullptr) {
      desktop.watching->showTitle();
    }
    desktop.present();
    desktop.input.shown(!minimized(desktop));
    if (!runPass(desktop, inbox,
                 desktop.input.millisecondsToWait(std::chrono::steady_clock::now()))) {
      return;
    }
  }
}

bool runPass(Desktop& desktop, EventInbox& inbox, int milliseconds) {
  inbox.collect(milliseconds);
  if (inbox.windowLost()) {
    throw std::runtime_error("lost the display (the window was destroyed)");
  }
  for (const SDL_Event& event : inbox.keys()) {
    if (inbox.quitRequested()) {
      return false;
    }
    const Key key = keyOf(event.key);
    if (event.type == SDL_KEYUP) {
      desktop.input.keyUp(key);
    } else if (desktop.input.keyDown(key).toggleFullscreen) {
      desktop.window.toggleFullscreen();
    }
  }
  if (inbox.quitRequested()) {
    return false;
  }
  for (const SDL_Event& event : inbox.others()) {
    // Every other event goes to the gamepads first, whatever its type, before the window and mouse
    // cases below look at it.
    desktop.gamepads.handle(event, desktop.input);
    switch (event.type) {
      case SDL_WINDOWEVENT:
        windowChanged(desktop.window, event.window);
        // SDL then holds back the controllers' presses too.
        if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
            event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) {
          desktop.input.focus(event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED);
        }
        break;
      case SDL_MOUSEBUTTONDOWN:
      case SDL_MOUSEBUTTONUP:
        pointer(desktop, event.button);
        break;
      default:
        break;
    }
  }
  // Asked again after delivery: a window event handled above may have minimized or restored the
  // window before the due timers run.
  desktop.input.shown(!minimized(desktop));
  desktop.input.runDue(std::chrono::steady_clock::now());
  return true;
}

}  // namespace novaferry
