#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "harness/frame.h"

namespace novaferry::e2e {

struct WindowGeometry {
  int x = 0;  // on the screen, also inside a window manager's frame
  int y = 0;
  int width = 0;
  int height = 0;
  bool viewable = false;
};

// A connection to an X server that reads windows back and types and clicks
// through the XTest extension, as a person at the keyboard would.
class XClient {
 public:
  // Throws std::runtime_error when the server or XTest is not there.
  explicit XClient(const std::string& display);
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  // A window of that name that is on screen, at the top or inside a window
  // manager's frame.
  std::optional<Window> findWindow(const std::string& name);
  std::optional<Window> waitForWindow(const std::string& name, std::chrono::milliseconds timeout);

  std::string name(Window window);
  std::optional<WindowGeometry> geometry(Window window);
  std::optional<XSizeHints> normalHints(Window window);
  // None when the window is gone or not on screen.
  std::optional<Frame> capture(Window window);
  // The first frame of the window that `wanted` accepts, polling until `timeout`.
  std::optional<Frame> waitForFrame(Window window, const std::function<bool(const Frame&)>& wanted,
                                    std::chrono::milliseconds timeout);

  // Gives `window` the keyboard, then presses and releases the key, with
  // `modifier` held when it is given.
  void typeKey(Window window, KeySym key, KeySym modifier = NoSymbol);
  // Presses and releases the key wherever the keyboard is.
  void pressKey(KeySym key, KeySym modifier = NoSymbol);
  // Gives `window` the keyboard, wherever the pointer is.
  void giveKeyboard(Window window);
  void movePointer(int x, int y);

  // Sets the server's X resources, as xrdb does.
  void setResources(const std::string& resources);
  // Whether a window manager that follows the desktop conventions runs.
  bool windowManagerRuns();
  // Asks the window manager to add or remove states of the window, as a
  // pager does: "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT"...
  void changeState(Window window, bool add, const std::string& state,
                   const std::string& secondState = {});

 private:
  // What findWindow searches: `parent`'s children and theirs.
  std::optional<Window> findBelow(Window parent, const std::string& name);

  Display* display_;
};

}  // namespace novaferry::e2e
