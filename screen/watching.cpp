/*
 * Keeps the window's title in step with the watched game, calling SDL only when the text has
 * changed.
 */
#include "screen/watching.h"

#include <SDL.h>

namespace novaferry {

Watching::Watching(Desktop& desktop, const WatchedGame& game) : desktop_(desktop), game_(game) {
  showTitle();
}

void Watching::showTitle() {
  const std::string title = game_.title();
  if (title != shownTitle_) {
    shownTitle_ = title;
    SDL_SetWindowTitle(desktop_.window.window(), title.c_str());
  }
}

}  // namespace novaferry
