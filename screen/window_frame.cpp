/*
 * Places and sizes the game's window on the desktop. Centring uses the display's usable bounds, or
 * its full bounds when those cannot be had. On X it first asks the window manager for its frame
 * sizes, so that the framed window, not only its inside, is centred. The root window's
 * _NET_SUPPORTED list tells which features the manager offers. Where fullscreen is not granted,
 * covering the screen takes its place, toggled by a remembered rectangle.
 */
#include "screen/window_frame.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <algorithm>

#include "core/form1_design.h"

namespace novaferry {
namespace {

// Whether a window manager runs that says it supports `feature`.
bool managerSupports(Display* display, const char* feature) {
  // _NET_SUPPORTED on the root window lists, as atoms, the features a window manager supports.
  // Where it is absent, no data comes back and the answer is false.
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  const Atom wanted = XInternAtom(display, feature, False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  // Reads at most 4096 atoms of the list.
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                         &type, &format, &count, &after, &data) != Success ||
      data == nullptr) {
    return false;
  }
  // Xlib hands 32-bit properties back as an array of long, the type Atom is made of, so the data
  // reads as atoms.
  const auto* atoms = reinterpret_cast<const Atom*>(data);
  const bool found = std::find(atoms, atoms + count, wanted) != atoms + count;
  XFree(data);
  return found;
}

SDL_Point centredIn(int display, int width, int height) {
  SDL_Rect area{0, 0, width, height};
  // Usable bounds leave out the panels; when SDL cannot give them, the whole display is used.
  if (SDL_GetDisplayUsableBounds(display, &area) != 0) {
    SDL_GetDisplayBounds(display, &area);
  }
  // A 1920 by 1040 area with an 800 by 600 window gives offsets of 560 and 220. A window larger
  // than the area gets 0 on that side, which puts it at the area's edge.
  return SDL_Point{area.x + std::max(0, (area.w - width) / 2),
                   area.y + std::max(0, (area.h - height) / 2)};
}

// The frame a window manager will put around the window, asked of it before
// the window is shown (left, right, top, bottom); none on the bare X server
// or outside X, or when the manager does not answer within 100 ms.
struct FrameExtents {
  long left = 0;
  long right = 0;
  long top = 0;
  long bottom = 0;
};

FrameExtents frameExtents(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return {};
  }
  Display* display = info.info.x11.display;
  // The request is sent only to a manager that lists it, since nothing else would ever answer.
  if (!managerSupports(display, "_NET_REQUEST_FRAME_EXTENTS")) {
    return {};
  }
  const ::Window xWindow = info.info.x11.window;
  const Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = xWindow;
  request.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
  request.xclient.format = 32;
  // The request goes to the root window with the redirect and notify masks, the way EWMH client
  // messages reach the window manager.
  XSendEvent(display, DefaultRootWindow(display), False,
             SubstructureRedirectMask | SubstructureNotifyMask, &request);
  XFlush(display);
  // Reads the property up to 20 times, 5 ms apart, and takes it as soon as all four values are
  // there.
  for (int tries = 0; tries < 20; ++tries) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, xWindow, extents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success &&
        data != nullptr && count == 4) {
      // The values come in the order left, right, top, bottom, as longs for the same Xlib reason.
      const auto* values = reinterpret_cast<const long*>(data);
      const FrameExtents frame{values[0], values[1], values[2], values[3]};
      XFree(data);
      return frame;
    }
    if (data != nullptr) {
      XFree(data);
    }
    SDL_Delay(5);
  }
  return {};
}

}  // namespace

SDL_Point centredOnScreen(int width, int height) {
  return centredIn(0, width, height);
}

void centreInUsableArea(SDL_Window* window) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  // Until it is shown, the window is placed by its frame's outer corner.
  const FrameExtents frame = frameExtents(window);
  // SDL gives a negative display index on failure, which is taken here as display 0.
  const SDL_Point at = centredIn(std::max(0, SDL_GetWindowDisplayIndex(window)),
                                 width + static_cast<int>(frame.left + frame.right),
                                 height + static_cast<int>(frame.top + frame.bottom));
  SDL_SetWindowPosition(window, at.x, at.y);
}

void letTheWindowBeResized(SDL_Window* window) {
  SDL_SetWindowResizable(window, SDL_TRUE);
  // The minimum is the client area's design size, so the window can grow but never shrink below
  // it.
  SDL_SetWindowMinimumSize(window, clientWidth, clientHeight);
}

void coverTheScreen(SDL_Window* window, std::optional<SDL_Rect>& before) {
  // A remembered rectangle means the window covers the screen now. Size and place go back, and the
  // rectangle is cleared so that the next call covers again.
  if (before) {
    SDL_SetWindowSize(window, before->w, before->h);
    SDL_SetWindowPosition(window, before->x, before->y);
    before.reset();
    return;
  }
  SDL_Rect screen{};
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &screen) != 0) {
    // Without the screen's bounds nothing moves, and before stays empty.
    return;
  }
  SDL_Rect now{};
  SDL_GetWindowPosition(window, &now.x, &now.y);
  SDL_GetWindowSize(window, &now.w, &now.h);
  before = now;
  SDL_SetWindowPosition(window, screen.x, screen.y);
  SDL_SetWindowSize(window, screen.w, screen.h);
  SDL_RaiseWindow(window);
}

bool fullscreenCanBeGranted(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    // Outside X, fullscreen is taken as grantable and left to SDL.
    return true;
  }
  return managerSupports(info.info.x11.display, "_NET_WM_STATE_FULLSCREEN");
}

}  // namespace novaferry
