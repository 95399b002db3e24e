#include "screen/window_frame.h"

#include <SDL_syswm.h>
#include <X11/Xatom.h>

#include <algorithm>

namespace novaferry {
namespace {

// The window manager hints of the Motif toolkit, which desktop window
// managers still read for the functions and decorations of a frame.
struct MotifHints {
  unsigned long flags;
  unsigned long functions;
  unsigned long decorations;
  long inputMode;
  unsigned long status;
};

constexpr unsigned long hintsFunctions = 1;
constexpr unsigned long hintsDecorations = 2;
constexpr unsigned long functionMove = 4;
constexpr unsigned long functionClose = 32;
constexpr unsigned long decorationBorder = 2;
constexpr unsigned long decorationTitle = 8;
constexpr unsigned long decorationMenu = 16;

}  // namespace

SDL_Point centredOnScreen(int width, int height) {
  SDL_Rect area{0, 0, width, height};
  if (SDL_GetDisplayUsableBounds(0, &area) != 0) {
    SDL_GetDisplayBounds(0, &area);
  }
  return SDL_Point{area.x + std::max(0, (area.w - width) / 2),
                   area.y + std::max(0, (area.h - height) / 2)};
}

void removeResizingAndBoxes(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) {
    return;
  }
  Display* display = info.info.x11.display;
  const Atom hintsAtom = XInternAtom(display, "_MOTIF_WM_HINTS", False);
  MotifHints hints{hintsFunctions | hintsDecorations, functionMove | functionClose,
                   decorationBorder | decorationTitle | decorationMenu, 0, 0};
  XChangeProperty(display, info.info.x11.window, hintsAtom, hintsAtom, 32, PropModeReplace,
                  reinterpret_cast<unsigned char*>(&hints), 5);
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
