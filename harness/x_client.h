#pragma once

#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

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
  // Gives `window` the keyboard and presses and releases Up and Down by
  // turns, `keys` times in all, as fast as the server takes them: a stuck
  // key or a program typing.
  void floodKeys(Window window, int keys);
  // Gives `window` the keyboard, wherever the pointer is.
  void giveKeyboard(Window window);
  // The window that has the keyboard focus (None, PointerRoot or a window).
  Window focus();
  void movePointer(int x, int y);
  // Clicks the pointer's first button at (x, y) of the window.
  void click(Window window, int x, int y);

  // What the screen shows where the window is, whatever lies over it.
  std::optional<Frame> captureScreenOver(Window window);
  // Where the frame around the window is, if a window manager gave it one.
  std::optional<WindowGeometry> frameGeometry(Window window);
  // Moves the window, in its frame if it has one, as a drag does.
  void move(Window window, int x, int y);
  // Destroys someone else's window, as a tool like xkill -id can.
  void destroy(Window window);

  // The close button: WM_DELETE_WINDOW sent straight to the window, as a
  // window manager does.
  void sendDeleteWindow(Window window);
  // Asks the running window manager to close the window (_NET_CLOSE_WINDOW),
  // as wmctrl -c does.
  void askWindowManagerToClose(Window window);
  // Sends the window manager's ping (_NET_WM_PING) and waits for the answer.
  bool answersPing(Window window, std::chrono::milliseconds timeout);

  // Sets the server's X resources, as xrdb does.
  void setResources(const std::string& resources);
  // Whether a window manager that follows the desktop conventions runs.
  bool windowManagerRuns();
  // Whether the window manager takes a new window in hand: a probe window
  // is shown and gets its state from the manager, then goes. (Some announce
  // themselves before they are ready and would leave a window unshown.)
  bool windowManagerManages(std::chrono::milliseconds timeout);
  // The names of the atoms a window property lists, as xprop shows them:
  // "_NET_WM_ALLOWED_ACTIONS" gives what the window manager offers for it.
  std::vector<std::string> atoms(Window window, const std::string& property);
  // The 32-bit values of a window property of any type; none when it is not set.
  std::vector<long> values(Window window, const std::string& property);
  // The ICCCM state the window manager keeps for the window: NormalState,
  // IconicState, or WithdrawnState when it has none.
  long wmState(Window window);
  // Minimizes the window, as a pager or xdotool windowminimize does.
  void minimize(Window window);
  // Brings the window back and gives it the focus, as wmctrl -a does.
  void activate(Window window);
  // Asks for a new size of the window, as a tool like xdotool windowsize does.
  void resize(Window window, int width, int height);
  // Puts a dock along the bottom edge of a screen of that size that keeps
  // `height` pixels for itself, as a desktop's panel does, and waits until
  // the usable area (_NET_WORKAREA) leaves it out. With no window manager to
  // work that out, sets the usable area itself.
  void addPanel(int screenWidth, int screenHeight, int height);
  // Sets a root window property of 32-bit values, as a desktop's panel or
  // window manager does: "_NET_WORKAREA".
  void setRootCardinals(const std::string& property, const std::vector<long>& values);

  // Asks the window manager to add or remove states of the window, as a
  // pager does: "_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_MAXIMIZED_VERT"...
  void changeState(Window window, bool add, const std::string& state,
                   const std::string& secondState = {});

 private:
  std::optional<Frame> read(Drawable drawable, int x, int y, int width, int height);
  Window topLevel(Window window);
  Atom atom(const char* name) { return XInternAtom(display_, name, False); }
  // What findWindow searches: `parent`'s children and theirs.
  std::optional<Window> findBelow(Window parent, const std::string& name);

  Display* display_;
};

}  // namespace novaferry::e2e
