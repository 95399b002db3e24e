#include "screen/sdl_session.h"

#include <SDL.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "screen/resource_shortage.h"
#include "screen/wayland_desktop.h"

namespace novaferry {
namespace {

// The video drivers to try, in order: those named in SDL_VIDEODRIVER, used
// as they are, offscreen ones included; else those that show a window to a
// person, in SDL's order. Left to itself SDL would end with ones that show
// nothing; and Wayland cannot be reached without a runtime directory.
std::vector<std::string> driversToTry() {
  std::vector<std::string> drivers;
  if (const char* named = SDL_getenv("SDL_VIDEODRIVER"); named != nullptr && *named != '\0') {
    std::stringstream list(named);
    for (std::string driver; std::getline(list, driver, ',');) {
      drivers.push_back(driver);
    }
    return drivers;
  }
  for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
    const std::string driver = SDL_GetVideoDriver(i);
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev" ||
        (driver == "wayland" && SDL_getenv("XDG_RUNTIME_DIR") == nullptr)) {
      continue;
    }
    drivers.push_back(driver);
  }
  return drivers;
}

// Opens the display with the first driver that reaches one; returns why the
// first of them could not when none can. The game reads keys, never text, so
// it has no use for the compose table (thousands of lines in a UTF-8 locale)
// that X's input method would otherwise read at start, taking more than half
// the time SDL starts in. Only Xlib takes /dev/null for no table: xkbcommon,
// which reads it under Wayland, calls that an error, so there the table is
// left as the desktop has it.
std::optional<std::string> openDisplay() {
  const bool composeFileGiven = SDL_getenv("XCOMPOSEFILE") != nullptr;
  std::optional<std::string> firstError;
  for (const std::string& driver : driversToTry()) {
    if (!composeFileGiven) {
      if (driver == "x11") {
        setenv("XCOMPOSEFILE", "/dev/null", 1);
      } else {
        unsetenv("XCOMPOSEFILE");
      }
    }
    if (driver == "wayland") {
      if (!waylandOffersASeat()) {
        // A compositor was reached: that says more than a driver that found none.
        firstError = "the Wayland compositor offers no seat (no keyboard to play with)";
        continue;
      }
      // Without a plugin libdecor draws no frame and complains on standard
      // error; SDL then asks the compositor for its frame, if it draws one.
      SDL_SetHint(SDL_HINT_VIDEO_WAYLAND_ALLOW_LIBDECOR, libdecorHasAPlugin() ? "1" : "0");
      // Mesa's EGL would tell of a missing driver over several lines; the
      // game says in one what to install.
      setenv("EGL_LOG_LEVEL", "fatal", 0);
    }
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, driver.c_str(), SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
      return std::nullopt;
    }
    if (!firstError) {
      firstError = SDL_GetError();
    }
  }
  return firstError.value_or("no video driver to try");
}

}  // namespace

SdlSession::SdlSession() {
  requireFileDescriptors();
  // The program turns SIGINT and SIGTERM into a quit itself.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  // Desktops match a running window to its menu entry and icon by its class.
  setenv("SDL_VIDEO_X11_WMCLASS", NOVAFERRY_APP_ID, 0);
  if (const std::optional<std::string> error = openDisplay()) {
    SDL_Quit();
    throw std::runtime_error("no display to open the window on (" + *error +
                             "); start the game in a desktop session, or set DISPLAY to a "
                             "running X server");
  }
  // Where the display takes pixels straight from the program, the window's
  // frames go to it without loading a graphics driver for nothing. SDL makes
  // every Wayland window an EGL one and loads desktop OpenGL for it unless
  // asked for OpenGL ES, which needs nothing of X.
  const std::string driver = SDL_GetCurrentVideoDriver();
  if (driver == "x11" || driver == "offscreen") {
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  } else if (driver == "wayland") {
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "opengles2");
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
