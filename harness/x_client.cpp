/*
 * Wraps one Xlib connection for end-to-end tests: it finds windows by name, reads their pixels
 * back, fakes keyboard and pointer input through XTest, and sends the client messages that window
 * managers and pagers exchange. Most queries reset the shared requestFailed flag, issue a request,
 * then call XSync so any error for that request has reached noteError before the flag is checked.
 * Window lookup walks the tree depth-first through geometry and name. Capture goes through
 * geometry and then read. Many calls end in XSync so their effect has reached the server before
 * the test goes on.
 */
#include "harness/x_client.h"

#include <X11/Xatom.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>

#include <algorithm>
#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <thread>
#include <vector>

namespace novaferry::e2e {
namespace {

// A window may vanish between two requests, as the game-over box does when
// dismissed: its errors are expected, not fatal.
bool requestFailed = false;

// Returning instead of the default handler's exit lets a failed request become an empty optional
// in the caller.
int noteError(Display*, XErrorEvent*) {
  requestFailed = true;
  return 0;
}

// A server that dies under a test (as some do on purpose) leaves this client
// with errors to report, not an exit.
int quietIoError(Display*) {
  requestFailed = true;
  return 0;
}

// Passed as the I/O error exit handler so that the default one, which exits the process, is not
// used.
void carryOn(Display*, void*) {}

// Lets unique_ptr hand Xlib-allocated buffers back to XFree on every return path.
struct XFreeDeleter {
  void operator()(void* data) const { XFree(data); }
};

struct ImageDeleter {
  void operator()(XImage* image) const { XDestroyImage(image); }
};

// Counts the zero bits below a channel mask, which is how far a pixel must be shifted right to
// bring that channel down to bit 0: 0xff00 gives 8, 0xff0000 gives 16, and an empty mask gives 0.
int channelShift(unsigned long mask) {
  int shift = 0;
  while (mask != 0 && (mask & 1) == 0) {
    mask >>= 1;
    ++shift;
  }
  return shift;
}

// A client message about `window`, with up to five values.
XEvent clientMessage(Window window, Atom type, std::initializer_list<long> values) {
  // Value-initialised so the data slots not given in `values` are sent as zero.
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = type;
  // Format 32 makes data.l the view of the payload, five longs, which every sender here fills.
  event.xclient.format = 32;
  std::copy(values.begin(), values.end(), event.xclient.data.l);
  return event;
}

}  // namespace

XClient::XClient(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
  if (display_ == nullptr) {
    throw std::runtime_error("cannot connect to the X server " + display);
  }
  int event = 0;
  int error = 0;
  int major = 0;
  int minor = 0;
  // XTest is needed for every faked key, button and motion, so without it the connection is closed
  // and nothing is built.
  if (!XTestQueryExtension(display_, &event, &error, &major, &minor)) {
    XCloseDisplay(display_);
    throw std::runtime_error("the X server " + display + " has no XTest extension");
  }
  // The handlers are installed only once the connection has passed both checks.
  XSetErrorHandler(noteError);
  XSetIOErrorHandler(quietIoError);
  XSetIOErrorExitHandler(display_, carryOn, nullptr);
}

XClient::~XClient() {
  XCloseDisplay(display_);
}

std::string XClient::name(Window window) {
  const Atom netWmName = XInternAtom(display_, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display_, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // Prefers the UTF-8 _NET_WM_NAME, up to 1024 32-bit units; the property is accepted only if it
  // really is UTF8_STRING in 8-bit format.
  if (XGetWindowProperty(display_, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    const std::unique_ptr<unsigned char, XFreeDeleter> owned(data);
    if (type == utf8 && format == 8) {
      return std::string(reinterpret_cast<const char*>(data), count);
    }
  }
  // Falls back to the legacy WM_NAME; a window with neither gives an empty string.
  char* fetched = nullptr;
  if (XFetchName(display_, window, &fetched) != 0 && fetched != nullptr) {
    const std::unique_ptr<char, XFreeDeleter> owned(fetched);
    return fetched;
  }
  return {};
}

std::optional<Window> XClient::findWindow(const std::string& name) {
  return findBelow(DefaultRootWindow(display_), name);
}

std::optional<Window> XClient::findBelow(Window parent, const std::string& name) {
  Window root = 0;
  Window itsParent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  // Cleared on entry so an error left over from an earlier request cannot count against this walk.
  requestFailed = false;
  if (XQueryTree(display_, parent, &root, &itsParent, &children, &count) == 0) {
    return std::nullopt;
  }
  const std::unique_ptr<Window, XFreeDeleter> owned(children);
  for (unsigned int i = 0; i < count; ++i) {
    const std::optional<WindowGeometry> where = geometry(children[i]);
    // A child that is not viewable, or that failed to answer, is skipped together with everything
    // beneath it.
    if (!where || !where->viewable) {
      continue;
    }
    // The game's window may add a mark to its name, as while it shows a recording.
    const std::string itsName = this->name(children[i]);
    // Searching for "Game" matches "Game" and "Game (2)" but not "Game2" or "Game(2)".
    if (itsName == name || itsName.starts_with(name + " (")) {
      return children[i];
    }
    // Depth-first: a child's own subtree is searched before its later siblings, which is how a
    // client window inside a manager's frame is reached.
    if (const std::optional<Window> inside = findBelow(children[i], name)) {
      return inside;
    }
  }
  return std::nullopt;
}

std::optional<Window> XClient::waitForWindow(const std::string& name,
                                             std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (const std::optional<Window> window = findWindow(name)) {
      return window;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return std::nullopt;
    }
    // Polls every 5 ms until one search succeeds or the deadline passes; at least one search is
    // made even with a zero timeout.
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::optional<WindowGeometry> XClient::geometry(Window window) {
  requestFailed = false;
  XWindowAttributes attributes{};
  const Status got = XGetWindowAttributes(display_, window, &attributes);
  // XGetWindowAttributes can return before an asynchronous error arrives; the sync makes sure
  // noteError has run before the flag is read.
  XSync(display_, False);
  if (got == 0 || requestFailed) {
    return std::nullopt;
  }
  int x = 0;
  int y = 0;
  Window child = 0;
  // Translating (0,0) to the root gives the position on the screen even when the window sits
  // reparented inside a frame, where its own x and y are relative to that frame.
  XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
  XSync(display_, False);
  if (requestFailed) {
    return std::nullopt;
  }
  // IsViewable means the window and all its ancestors are mapped, not merely that the window
  // itself is.
  return WindowGeometry{x, y, attributes.width, attributes.height,
                        attributes.map_state == IsViewable};
}

std::optional<XSizeHints> XClient::normalHints(Window window) {
  XSizeHints hints{};
  long supplied = 0;
  // The supplied mask is discarded; callers see only the hint fields and their flags member.
  if (XGetWMNormalHints(display_, window, &hints, &supplied) == 0) {
    return std::nullopt;
  }
  return hints;
}

std::optional<Frame> XClient::capture(Window window) {
  const std::optional<WindowGeometry> where = geometry(window);
  if (!where || !where->viewable) {
    return std::nullopt;
  }
  // Reads the window's own contents, at its own origin, so other windows above it do not show.
  return read(window, 0, 0, where->width, where->height);
}

std::optional<Frame> XClient::captureScreenOver(Window window) {
  const std::optional<WindowGeometry> where = geometry(window);
  if (!where || !where->viewable) {
    return std::nullopt;
  }
  // Reads the root at the window's screen position, so whatever covers the window is captured as
  // well.
  return read(DefaultRootWindow(display_), where->x, where->y, where->width, where->height);
}

std::optional<Frame> XClient::read(Drawable drawable, int x, int y, int width, int height) {
  requestFailed = false;
  const std::unique_ptr<XImage, ImageDeleter> image(
      XGetImage(display_, drawable, x, y, static_cast<unsigned>(width),
                static_cast<unsigned>(height), AllPlanes, ZPixmap));
  // A request for an area that is not on screen fails asynchronously, so the sync is needed before
  // the flag can be trusted.
  XSync(display_, False);
  if (!image || requestFailed) {
    return std::nullopt;
  }
  const int red = channelShift(image->red_mask);
  const int green = channelShift(image->green_mask);
  const int blue = channelShift(image->blue_mask);
  // Pixels are stored row by row, top row first, as 0xRRGGBB when each mask is 8 bits wide: with
  // masks 0xff0000, 0xff00 and 0xff, the pixel 0x123456 gives red 0x12, green 0x34 and blue 0x56.
  Frame frame{width, height, {}};
  frame.pixels.reserve(static_cast<std::size_t>(width * height));
  for (int row = 0; row < height; ++row) {
    for (int column = 0; column < width; ++column) {
      const unsigned long pixel = XGetPixel(image.get(), column, row);
      frame.pixels.push_back(static_cast<Rgb>(((pixel & image->red_mask) >> red) << 16 |
                                              ((pixel & image->green_mask) >> green) << 8 |
                                              ((pixel & image->blue_mask) >> blue)));
    }
  }
  return frame;
}

// Climbs parents until the next one is the root, which yields the window manager's frame when
// there is one and the window itself otherwise; a failed query stops the climb where it is.
Window XClient::topLevel(Window window) {
  for (;;) {
    Window root = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display_, window, &root, &parent, &children, &count) == 0) {
      return window;
    }
    XFree(children);
    if (parent == root) {
      return window;
    }
    window = parent;
  }
}

std::optional<WindowGeometry> XClient::frameGeometry(Window window) {
  return geometry(topLevel(window));
}

void XClient::move(Window window, int x, int y) {
  // Moving the top-level window moves the frame together with its client, as dragging the title
  // bar does.
  XMoveWindow(display_, topLevel(window), x, y);
  XSync(display_, False);
}

void XClient::destroy(Window window) {
  XDestroyWindow(display_, window);
  XSync(display_, False);
}

void XClient::sendDeleteWindow(Window window) {
  // Data is WM_DELETE_WINDOW then a timestamp; NoEventMask sends it to the client that created the
  // window, not to listeners.
  XEvent event = clientMessage(window, atom("WM_PROTOCOLS"),
                               {static_cast<long>(atom("WM_DELETE_WINDOW")), CurrentTime});
  XSendEvent(display_, window, False, NoEventMask, &event);
  XSync(display_, False);
}

void XClient::askWindowManagerToClose(Window window) {
  // 2: asked by a pager or a tool.
  XEvent event = clientMessage(window, atom("_NET_CLOSE_WINDOW"), {CurrentTime, 2});
  XSendEvent(display_, DefaultRootWindow(display_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display_, False);
}

bool XClient::answersPing(Window window, std::chrono::milliseconds timeout) {
  const Window root = DefaultRootWindow(display_);
  // The client's reply goes to the root with substructure masks, so this selection is what lets
  // the reply reach this connection.
  XSelectInput(display_, root, SubstructureNotifyMask);
  XEvent ping = clientMessage(
      window, atom("WM_PROTOCOLS"),
      {static_cast<long>(atom("_NET_WM_PING")), CurrentTime, static_cast<long>(window)});
  XSendEvent(display_, window, False, NoEventMask, &ping);
  XFlush(display_);
  // The answer is the same message, sent back to the root window.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  bool answered = false;
  while (!answered && std::chrono::steady_clock::now() < deadline) {
    // Any other event drained here is dropped; the loop still sleeps 5 ms between drains until an
    // answer or the deadline.
    while (!answered && XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
      answered = event.type == ClientMessage && event.xclient.window == root &&
                 event.xclient.data.l[0] == ping.xclient.data.l[0] &&
                 event.xclient.data.l[2] == ping.xclient.data.l[2];
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  // Stops listening on the root again so later calls do not pile up unread events.
  XSelectInput(display_, root, NoEventMask);
  XSync(display_, False);
  return answered;
}

std::optional<Frame> XClient::waitForFrame(Window window,
                                           const std::function<bool(const Frame&)>& wanted,
                                           std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // A failed capture, such as an unmapped window, is simply retried like a frame that `wanted`
    // rejects.
    if (std::optional<Frame> frame = capture(window); frame && wanted(*frame)) {
      return frame;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

void XClient::typeKey(Window window, KeySym key, KeySym modifier) {
  const std::optional<WindowGeometry> where = geometry(window);
  if (where) {
    // Puts the pointer over the window's centre before setting focus; if the geometry cannot be
    // read, the focus is still given and the key still pressed.
    movePointer(where->x + where->width / 2, where->y + where->height / 2);
  }
  giveKeyboard(window);
  pressKey(key, modifier);
}

void XClient::giveKeyboard(Window window) {
  XSetInputFocus(display_, window, RevertToPointerRoot, CurrentTime);
  XSync(display_, False);
}

Window XClient::focus() {
  Window focused = None;
  int revert = 0;
  XGetInputFocus(display_, &focused, &revert);
  return focused;
}

void XClient::movePointer(int x, int y) {
  XTestFakeMotionEvent(display_, DefaultScreen(display_), x, y, CurrentTime);
  XSync(display_, False);
}

void XClient::click(Window window, int x, int y) {
  const std::optional<WindowGeometry> where = geometry(window);
  if (!where) {
    return;
  }
  movePointer(where->x + x, where->y + y);
  XTestFakeButtonEvent(display_, 1, True, CurrentTime);
  XTestFakeButtonEvent(display_, 1, False, CurrentTime);
  XSync(display_, False);
}

void XClient::pressKey(KeySym key, KeySym modifier) {
  // Zero means no modifier, either because none was asked for or because the keysym has no keycode
  // on this server.
  const KeyCode held = modifier == NoSymbol ? 0 : XKeysymToKeycode(display_, modifier);
  const KeyCode code = XKeysymToKeycode(display_, key);
  // The modifier is held across both key events and let go last, so the key is seen as pressed
  // with it.
  if (held != 0) {
    XTestFakeKeyEvent(display_, held, True, CurrentTime);
  }
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  if (held != 0) {
    XTestFakeKeyEvent(display_, held, False, CurrentTime);
  }
  XSync(display_, False);
}

void XClient::floodKeys(Window window, int keys) {
  giveKeyboard(window);
  // Even counts press Up and odd counts press Down, so 3 keys give Up, Down, Up.
  const KeyCode arrows[] = {XKeysymToKeycode(display_, XK_Up), XKeysymToKeycode(display_, XK_Down)};
  for (int i = 0; i < keys; ++i) {
    XTestFakeKeyEvent(display_, arrows[i % 2], True, CurrentTime);
    XTestFakeKeyEvent(display_, arrows[i % 2], False, CurrentTime);
  }
  // There is only one sync after the whole burst, so events are queued with no round trip in
  // between.
  XSync(display_, False);
}

void XClient::setResources(const std::string& resources) {
  // Replaces the whole root RESOURCE_MANAGER string, which clients read when they open their
  // display.
  XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(resources.data()),
                  static_cast<int>(resources.size()));
  XSync(display_, False);
}

bool XClient::windowManagerRuns() {
  const Atom check = XInternAtom(display_, "_NET_SUPPORTING_WM_CHECK", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // Only the root's pointer to a check window is tested, and it must hold exactly one window.
  const bool found =
      XGetWindowProperty(display_, DefaultRootWindow(display_), check, 0, 1, False, XA_WINDOW,
                         &type, &format, &count, &after, &data) == Success &&
      data != nullptr && count == 1;
  if (data != nullptr) {
    XFree(data);
  }
  return found;
}

bool XClient::windowManagerManages(std::chrono::milliseconds timeout) {
  // A window shown while the manager still starts up may be missed for good,
  // so each probe gets a short while, and then a fresh one is shown.
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  // A timeout that has already passed makes no probe and gives false.
  while (std::chrono::steady_clock::now() < deadline) {
    const Window probe =
        XCreateSimpleWindow(display_, DefaultRootWindow(display_), 0, 0, 10, 10, 0, 0, 0);
    XMapWindow(display_, probe);
    XSync(display_, False);
    const auto given = std::chrono::steady_clock::now() + std::chrono::milliseconds(500);
    bool managed = false;
    while (!(managed = wmState(probe) == NormalState) && std::chrono::steady_clock::now() < given) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    XDestroyWindow(display_, probe);
    XSync(display_, False);
    if (managed) {
      return true;
    }
  }
  return false;
}

void XClient::changeState(Window window, bool add, const std::string& state,
                          const std::string& secondState) {
  // Zero in the second slot names no second state.
  const long second = secondState.empty()
                          ? 0
                          : static_cast<long>(XInternAtom(display_, secondState.c_str(), False));
  // 2: asked for by a pager, as a person would.
  XEvent event = clientMessage(
      window, XInternAtom(display_, "_NET_WM_STATE", False),
      {add ? 1 : 0, static_cast<long>(XInternAtom(display_, state.c_str(), False)), second, 2});
  XSendEvent(display_, DefaultRootWindow(display_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display_, False);
}

std::vector<std::string> XClient::atoms(Window window, const std::string& property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<std::string> names;
  // Reads up to 1024 atoms of type ATOM; a missing property, or one of another type, gives an
  // empty list.
  if (XGetWindowProperty(display_, window, atom(property.c_str()), 0, 1024, False, XA_ATOM, &type,
                         &format, &count, &after, &data) != Success ||
      data == nullptr) {
    return names;
  }
  const auto* list = reinterpret_cast<const Atom*>(data);
  for (unsigned long i = 0; i < count; ++i) {
    char* name = XGetAtomName(display_, list[i]);
    names.emplace_back(name);
    XFree(name);
  }
  XFree(data);
  return names;
}

std::vector<long> XClient::values(Window window, const std::string& property) {
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::vector<long> found;
  if (XGetWindowProperty(display_, window, atom(property.c_str()), 0, 1024, False, AnyPropertyType,
                         &type, &format, &count, &after, &data) == Success &&
      data != nullptr && format == 32) {
    const auto* list = reinterpret_cast<const long*>(data);
    found.assign(list, list + count);
  }
  if (data != nullptr) {
    XFree(data);
  }
  return found;
}

long XClient::wmState(Window window) {
  const Atom state = atom("WM_STATE");
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  long value = WithdrawnState;
  // WM_STATE holds the state then an icon window; only the first long is read.
  if (XGetWindowProperty(display_, window, state, 0, 2, False, state, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr && count > 0) {
    value = *reinterpret_cast<const long*>(data);
  }
  if (data != nullptr) {
    XFree(data);
  }
  return value;
}

void XClient::minimize(Window window) {
  // XIconifyWindow asks the manager through a WM_CHANGE_STATE message to the root rather than by
  // unmapping the window.
  XIconifyWindow(display_, window, DefaultScreen(display_));
  XSync(display_, False);
}

void XClient::activate(Window window) {
  // 2: asked for by a pager or a tool.
  XEvent event = clientMessage(window, atom("_NET_ACTIVE_WINDOW"), {2, CurrentTime, 0});
  XSendEvent(display_, DefaultRootWindow(display_), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &event);
  XSync(display_, False);
}

void XClient::resize(Window window, int width, int height) {
  // Resizes the client window itself, not its frame.
  XResizeWindow(display_, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
  XSync(display_, False);
}

void XClient::setRootCardinals(const std::string& property, const std::vector<long>& values) {
  XChangeProperty(display_, DefaultRootWindow(display_), atom(property.c_str()), XA_CARDINAL, 32,
                  PropModeReplace, reinterpret_cast<const unsigned char*>(values.data()),
                  static_cast<int>(values.size()));
  XSync(display_, False);
}

void XClient::addPanel(int screenWidth, int screenHeight, int height) {
  // For a 1024 by 768 screen and a 32-pixel panel, the expected area is {0, 0, 1024, 736}.
  const std::vector<long> usable{0, 0, screenWidth, screenHeight - height};
  if (!windowManagerRuns()) {
    // Without a manager nobody would compute the work area, so it is written directly and nothing
    // is waited for.
    setRootCardinals("_NET_WORKAREA", usable);
    return;
  }
  const Window panel = XCreateSimpleWindow(
      display_, DefaultRootWindow(display_), 0, screenHeight - height,
      static_cast<unsigned>(screenWidth), static_cast<unsigned>(height), 0, 0, 0);
  const Atom dock = atom("_NET_WM_WINDOW_TYPE_DOCK");
  XChangeProperty(display_, panel, atom("_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(&dock), 1);
  // In _NET_WM_STRUT_PARTIAL order, the reserve is `height` pixels at the bottom, spanning x from
  // 0 to screenWidth - 1; _NET_WM_STRUT takes only the first four values.
  const long strut[12] = {0, 0, 0, height, 0, 0, 0, 0, 0, 0, 0, screenWidth - 1};
  XChangeProperty(display_, panel, atom("_NET_WM_STRUT_PARTIAL"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(strut), 12);
  XChangeProperty(display_, panel, atom("_NET_WM_STRUT"), XA_CARDINAL, 32, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(strut), 4);
  XMapWindow(display_, panel);
  XSync(display_, False);
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
  // One area for each virtual desktop: the first is the one shown.
  const auto firstArea = [this] {
    std::vector<long> area = values(DefaultRootWindow(display_), "_NET_WORKAREA");
    area.resize(4);
    return area;
  };
  // Polls every 20 ms for up to 10 seconds, then throws; the panel window is left mapped either
  // way.
  while (firstArea() != usable) {
    if (std::chrono::steady_clock::now() >= deadline) {
      throw std::runtime_error("the window manager did not leave the panel out of its work area");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
}

}  // namespace novaferry::e2e
