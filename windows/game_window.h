#pragma once

#include <windows.h>

#include "core/canvas.h"
#include "core/form1.h"
#include "core/placement.h"

namespace novaferry {

// The game's window on Windows: the caption and icon, a client area showing
// the frame at the largest whole factor that fits, centred between black
// bars. It takes any size down to the playfield's, maximizes and goes
// fullscreen.
class GameWindow {
 public:
  // Creates the window, hidden, centred on the primary monitor's work area at
  // that monitor's scale, showing `frame`, which must outlive it. Messages go
  // to `procedure` with `owner` kept in the window's user data. Throws
  // std::runtime_error when the window cannot be made.
  GameWindow(HINSTANCE instance, const Canvas& frame, WNDPROC procedure, void* owner);
  ~GameWindow();
  GameWindow(const GameWindow&) = delete;
  GameWindow& operator=(const GameWindow&) = delete;

  HWND handle() const { return window_; }
  void show(int command);

  // Sends the window what changed in the frame; the whole client area when it
  // needs painting again.
  void present(const FrameChanges& changes);
  // WM_PAINT: the whole client area.
  void paint();
  // The client area took a new size: all of it is painted anew.
  void resized();
  // WM_GETMINMAXINFO: the framed window is never made smaller than the
  // playfield at 1:1, by a drag or by anyone's request.
  void limitSize(MINMAXINFO& limits) const;
  // Between the framed window and a borderless one over its whole monitor.
  void toggleFullscreen();
  // The window moved to a monitor of another scale: outside fullscreen and
  // maximized, it takes the factor of that scale, near `suggested`.
  void dpiChanged(int dpi, const RECT& suggested);
  // The playfield pixel under the client point (x, y); false on the bars.
  bool playfieldAt(int x, int y, int& px, int& py) const;

 private:
  void send(const Rect& area, const Placement& at);
  Placement placement() const;

  HWND window_ = nullptr;
  HDC dc_ = nullptr;
  const Canvas& frame_;
  BITMAPINFO bitmap_{};
  bool whole_ = true;
  bool fullscreen_ = false;
  WINDOWPLACEMENT framed_{};
};

}  // namespace novaferry
