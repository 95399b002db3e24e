#pragma once

#include <windows.h>

#include "assets/carried_glyphs.h"
#include "assets/picture_pixels.h"
#include "core/form1.h"
#include "core/input.h"
#include "core/session.h"
#include "core/watched_game.h"
#include "windows/game_window.h"
#include "windows/gamepads.h"
#include "windows/keys.h"
#include "windows/wide_text.h"

namespace novaferry {

// The game on Windows: the window Form1 and its game, the core's way in for
// what the player does, the gamepads and the window that shows its frame.
struct WindowsGame {
  explicit WindowsGame(HINSTANCE instance);

  PictureStore pictures;
  Form1 form{pictures.pixels(), carriedGlyphs()};
  Session session{form};
  Input input{session};
  Gamepads gamepads;
  GameWindow window;
  // The recording shown instead of live play (--watch), while there is one.
  WatchedGame* watched = nullptr;

  // Shows what changed since the last frame, and the watched game's mark.
  void present();

 private:
  std::wstring shownTitle_ = wideOf(form1Caption);
};

// Delivers the window's messages and the gamepads to the core's input, and
// runs what it has due at its deadlines, until the window is closed. Sleeps
// whenever nothing is due. Returns the program's status.
int runEvents(WindowsGame& game);

}  // namespace novaferry
