#pragma once

#include <string>

#include "core/watched_game.h"
#include "screen/desktop.h"

namespace novaferry {

// The core's watched game in the desktop's window, its mark in the title.
// The core's input gives it the keys and the time.
class Watching {
 public:
  Watching(Desktop& desktop, const WatchedGame& game);

  // Puts where the recording stands in the window's title.
  void showTitle();

 private:
  Desktop& desktop_;
  const WatchedGame& game_;
  std::string shownTitle_;
};

}  // namespace novaferry
