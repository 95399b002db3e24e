#include "screen/window_frame.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <algorithm>

#include "core/form1_design.h"

namespace novaferry {
namespace {

SDL_Point centredIn(int display, int width, int height) {
  SDL_Rect area{0, 0, width, height};
  if (SDL_GetDisplayUsableBounds(display, &area) != 0) {
    SDL_GetDisplayBounds(display, &area);
  }
  return SDL_Point{area.x + std::max(0, (area.w - width) / 2),
                   area.y + std::max(0, (area.h - height) / 2)};
}

}  // namespace

SDL_Point centredOnScreen(int width, int height) {
  return centredIn(0, width, height);
}

void centreInUsableArea(SDL_Window* window) {
  int width = 0;
  int height = 0;
  SDL_GetWindowSize(window, &width, &height);
  const SDL_Point at = centredIn(std::max(0, SDL_GetWindowDisplayIndex(window)), width, height);
  SDL_SetWindowPosition(window, at.x, at.y);
}

void letTheWindowBeResized(SDL_Window* window) {
  SDL_SetWindowResizable(window, SDL_TRUE);
  SDL_SetWindowMinimumSize(window, clientWidth, clientHeight);
}

void coverTheScreen(SDL_Window* window, std::optional<SDL_Rect>& before) {
  if (before) {
    SDL_SetWindowSize(window, before->w, before->h);
    SDL_SetWindowPosition(window, before->x, before->y);
    before.reset();
    return;
  }
  SDL_Rect screen{};
  if (SDL_GetDisplayBounds(std::max(0, SDL_GetWindowDisplayIndex(window)), &screen) != 0) {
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
    return true;
  }
  Display* display = info.info.x11.display;
  const Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
  const Atom fullscreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                         &type, &format, &count, &after, &data) != Success ||
      data == nullptr) {
    return false;
  }
  const auto* atoms = reinterpret_cast<const Atom*>(data);
  const bool found = std::find(atoms, atoms + count, fullscreen) != atoms + count;
  XFree(data);
  return found;
}

}  // namespace novaferry
