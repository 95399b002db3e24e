#pragma once

#include "assets/carried_glyphs.h"
#include "assets/picture_pixels.h"
#include "core/form1.h"
#include "core/input.h"
#include "core/session.h"
#include "screen/desktop_window.h"
#include "screen/gamepads.h"

namespace novaferry {

class Watching;

// The game on the desktop: the window Form1 and its game, the window that
// shows its frame, the core's way in for what the player does, and the
// gamepads.
struct Desktop {
  PictureStore pictures;
  Form1 form{pictures.pixels(), carriedGlyphs()};
  Session session{form};
  DesktopWindow window{form};
  Input input{session};
  Gamepads gamepads;
  // The recording shown instead of live play, if one was asked for.
  Watching* watching = nullptr;

  // Shows what changed since the last frame.
  void present() { window.present(); }
};

}  // namespace novaferry
