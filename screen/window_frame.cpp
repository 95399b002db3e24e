#include "screen/window_frame.h"

#include <SDL_syswm.h>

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

}  // namespace novaferry
