#pragma once

#include "assets/carried_glyphs.h"
#include "assets/picture_pixels.h"
#include "core/form1.h"
#include "core/session.h"
#include "screen/desktop_window.h"
#include "screen/gamepads.h"
#include "screen/held_alt.h"

namespace novaferry {

class Watching;

// The game on the desktop: the window Form1 and its game, the window that
// shows its frame, the gamepads and an Alt key held back.
struct Desktop {
  PictureStore pictures;
  Form1 form{pictures.pixels(), carriedGlyphs()};
  Session session{form};
  DesktopWindow window{form};
  Gamepads gamepads;
  DesktopHeldAlt heldAlt;
  // The recording shown instead of live play, while there is one.
  Watching* watching = nullptr;

  // Shows what changed since the last frame.
  void present() { window.present(); }
};

}  // namespace novaferry
