#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <optional>
#include <string>

#include "harness/frame.h"

namespace novaferry::e2e {

struct WindowGeometry {
  int x = 0;  // on the screen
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

  // A top-level window of that name that is on screen.
  std::optional<Window> findWindow(const std::string& name);
  std::optional<Window> waitForWindow(const std::string& name, std::chrono::milliseconds timeout);

  std::string name(Window window);
  std::optional<WindowGeometry> geometry(Window window);
  std::optional<XSizeHints> normalHints(Window window);
  // None when the window is gone or not on screen.
  std::optional<Frame> capture(Window window);

  // Gives `window` the keyboard, then presses and releases the key.
  void typeKey(Window window, KeySym key);

 private:
  Display* display_;
};

}  // namespace novaferry::e2e
