#include "screen/display_loss.h"

#include <SDL_syswm.h>
#include <unistd.h>

#include <atomic>
#include <csignal>
#include <string>

namespace novaferry {
namespace {

std::atomic<pid_t> gamePid = 0;
std::atomic<Window> gameWindow = 0;
std::atomic<bool> leaving = false;
std::atomic<int> leavingStatus = 0;
std::atomic_flag said = ATOMIC_FLAG_INIT;

// The desktop's message box runs in a child process that shares these
// handlers; the game itself speaks for both.
bool inGameProcess() {
  return ::getpid() == gamePid.load();
}

int onError(Display*, XErrorEvent* error) {
  if (leaving.load()) {
    return 0;
  }
  if (!inGameProcess()) {
    ::_exit(1);
  }
  if ((error->error_code == BadWindow || error->error_code == BadDrawable) &&
      error->resourceid == gameWindow.load()) {
    loseTheDisplay("the window was destroyed");
  }
  // Any other refused request did nothing; the game goes on.
  return 0;
}

int onIoError(Display* display) {
  if (!inGameProcess()) {
    ::_exit(1);
  }
  if (leaving.load()) {
    ::_exit(leavingStatus.load());
  }
  loseTheDisplay(std::string("the connection to the X server ") + DisplayString(display) +
                 " broke");
}

}  // namespace

void watchTheDisplay() {
  gamePid.store(::getpid());
  // A server that goes while a request is on its way (SDL sets the keyboard
  // up with several) would end the game by SIGPIPE with nothing said; ignored,
  // the write fails and the connection is lost like any other.
  std::signal(SIGPIPE, SIG_IGN);
  XSetErrorHandler(onError);
  XSetIOErrorHandler(onIoError);
}

void watchTheWindow(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
    gameWindow.store(info.info.x11.window);
  }
}

void leaveTheDisplay(int status) {
  leavingStatus.store(status);
  leaving.store(true);
}

void loseTheDisplay(std::string_view why) {
  // Two connections may break at once, on two threads: one line is enough.
  if (!said.test_and_set()) {
    const std::string line = "novaferry: lost the display (" + std::string(why) + ")\n";
    [[maybe_unused]] const ssize_t written = ::write(STDERR_FILENO, line.data(), line.size());
  }
  ::_exit(1);
}

}  // namespace novaferry
