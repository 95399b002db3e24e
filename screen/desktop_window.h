#pragma once

#include <SDL.h>

#include <array>
#include <optional>

#include "assets/surface.h"
#include "core/canvas.h"
#include "core/damage.h"
#include "core/form1.h"
#include "core/placement.h"
#include "screen/sdl_handles.h"

namespace novaferry {

// The desktop window that shows the game's frame: the playfield at the largest
// whole factor that fits, centred between black bars.
class DesktopWindow {
 public:
  // Creates the window, hidden, centred and 500 x 350 client pixels (more on
  // a desktop that draws larger), showing the frame of `form`, which must
  // outlive it. Throws std::runtime_error when the window cannot be made.
  explicit DesktopWindow(Form1& form);
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  void show();
  // Has the form compose what changed and sends it to the window, enlarged
  // by the window's whole factor; the whole window when it needs painting again.
  void present();
  // The whole window needs painting again, as after it was uncovered or took
  // a new size.
  void invalidate() { whole_ = true; }
  // Between a borderless window over the whole screen and the framed one.
  void toggleFullscreen();
  // The playfield pixel under the window's point (x, y); none on the bars.
  std::optional<SDL_Point> playfieldAt(int x, int y) const;

  SDL_Window* window() const { return window_.get(); }

 private:
  void send(SDL_Surface* window, const Rect& area, const Placement& at);

  Form1& form_;
  WindowHandle window_;
  Surface frame_;  // a view of the frame, for SDL to copy from
  bool whole_ = true;
  // Where the window was before it covered the screen itself, if it does.
  std::optional<SDL_Rect> coveringTheScreen_;
  std::array<SDL_Rect, damageCapacity> sent_{};
};

}  // namespace novaferry
