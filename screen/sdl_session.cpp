#include "screen/sdl_session.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>

#include "screen/resource_shortage.h"

namespace novaferry {
namespace {

// The video drivers that show a window to a person, for SDL to try in its
// order. Left to itself SDL would end with ones that show nothing; and Wayland
// cannot be reached without a runtime directory.
std::string displayDrivers() {
  std::string drivers;
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string driver = SDL_GetVideoDriver(i);
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev" ||
        (driver == "wayland" && SDL_getenv("XDG_RUNTIME_DIR") == nullptr)) {
      continue;
    }
    drivers += drivers.empty() ? driver : "," + driver;
  }
  return drivers;
}

}  // namespace

SdlSession::SdlSession() {
  requireFileDescriptors();
  // The program turns SIGINT and SIGTERM into a quit itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // A driver named in SDL_VIDEODRIVER is used as it is, offscreen ones included.
  SDL_SetHint(SDL_HINT_VIDEODRIVER, displayDrivers().c_str());
  // Desktops match a running window to its menu entry and icon by its class.
  setenv("SDL_VIDEO_X11_WMCLASS", NOVAFERRY_APP_ID, 0);
  // The game reads keys, never text, so it has no use for the compose table
  // (thousands of lines in a UTF-8 locale) that the display's input method
  // would otherwise read at start, taking more than half the time SDL starts in.
  setenv("XCOMPOSEFILE", "/dev/null", 0);
  if (SDL_Init(SDL_INIT_VIDEO) != 0) {
    throw std::runtime_error(std::string("no display to open the window on (") + SDL_GetError() +
                             "); start the game in a desktop session, or set DISPLAY to a "
                             "running X server");
  }
  // Where the display takes pixels straight from the program, the window's
  // frames go to it without loading a graphics driver for nothing. A Wayland
  // window has no such path: its frames must pass through one.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "x11" || driver == "offscreen") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  }
  // Keys are read as keys; no input method is needed.
  SDL_StopTextInput();
}

void SdlSession::startGamepads() const {
  // Gamepads are welcome but not needed: the keyboard plays the whole game.
  if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) {
    std::fprintf(stderr, "novaferry: gamepads cannot be used (%s)\n", SDL_GetError());
  }
}

SdlSession::~SdlSession() {
  SDL_Quit();
}

}  // namespace novaferry
