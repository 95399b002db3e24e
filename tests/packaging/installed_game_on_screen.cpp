// Starts the game as a package installed it (the command, such as a chroot
// into the root it was installed in) on a private Xvfb, or with "wayland" on
// a nested weston, waits until its window shows the title screen as the core
// draws it, then ends it with SIGTERM. Fails, saying what it saw, when the
// title screen does not come, the game writes anything on standard error or
// does not end cleanly. On X the window's class must be the application ID.
// With "wayland-refused" the game must instead end at once, saying in one
// line that SDL_VIDEODRIVER=x11 is the way out.
//   installed_game_on_screen x|wayland|wayland-refused SCRATCH COMMAND...
// gtest before Xlib, whose None it would take for its own.
#include <gtest/gtest.h>

#include <X11/Xutil.h>
#include <sys/wait.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/program_on_screen.h"
#include "harness/weston_on_screen.h"
#include "tests/e2e/game_fixture.h"

namespace {

using namespace novaferry::e2e;
using std::chrono::milliseconds;

std::string windowClass(const std::string& display, Window window) {
  Display* x = XOpenDisplay(display.c_str());
  if (x == nullptr) {
    return "";
  }
  XClassHint hint{};
  std::string found;
  if (XGetClassHint(x, window, &hint) != 0) {
    found = std::string(hint.res_name) + "/" + hint.res_class;
    XFree(hint.res_name);
    XFree(hint.res_class);
  }
  XCloseDisplay(x);
  return found;
}

// What is wrong with how the game ended and what it wrote; empty when nothing.
std::string endOf(ChildProcess& game, const std::string& stderrPath) {
  game.signal(SIGTERM);
  const std::optional<ChildExit> ended = game.waitFor(milliseconds(20000));
  std::string wrong;
  if (!ended) {
    wrong = "the game did not end on SIGTERM\n";
  } else if (!WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0) {
    wrong = "the game ended with wait status " + std::to_string(ended->status) + " on SIGTERM\n";
  }
  if (const std::string said = readFile(stderrPath); !said.empty()) {
    wrong += "the game wrote on standard error:\n" + said;
  }
  return wrong;
}

std::string onX(const std::vector<std::string>& command, const std::string& stderrPath) {
  Desktop desktop;
  desktop.stderrPath = stderrPath;
  std::unique_ptr<ProgramOnScreen> game;
  try {
    game = std::make_unique<ProgramOnScreen>(command, gameCaption, desktop);
  } catch (const std::runtime_error& error) {
    return std::string(error.what()) + "; the game wrote:\n" + readFile(stderrPath);
  }
  const Frame title = titleScreenAsTheCoreDrawsIt();
  int differing = -1;
  const bool shown = game->waitForFrame(
                             [&](const Frame& frame) {
                               differing =
                                   frame.width == title.width && frame.height == title.height
                                       ? differingPixels(frame, title)
                                       : title.width * title.height;
                               return differing == 0;
                             },
                             startTimeout)
                         .has_value();
  std::string wrong;
  if (!shown) {
    wrong = "the window did not show the title screen: " + std::to_string(differing) +
            " pixels differ\n";
  }
  const std::string found = windowClass(game->display(), game->window());
  if (found != std::string(NOVAFERRY_APP_ID) + "/" + NOVAFERRY_APP_ID) {
    wrong += "the window's class is \"" + found + "\"\n";
  }
  return wrong + endOf(game->process(), stderrPath);
}

std::string onWayland(const std::vector<std::string>& command, const std::string& stderrPath) {
  ProgramOnWeston game(command, {}, stderrPath);
  const Frame title = titleScreenAsTheCoreDrawsIt();
  int differing = -1;
  const bool shown = game.waitForFrame(
                             [&](const Frame& frame) {
                               differing = differingWhereTheTitleMeets(frame, title);
                               // Weston's pointer may stand over a part of it.
                               return differing <= westonPointerSize * westonPointerSize;
                             },
                             startTimeout)
                         .has_value();
  std::string wrong;
  if (!shown) {
    wrong = "weston did not show the title screen: " + std::to_string(differing) +
            " pixels differ" + (game.process().running() ? "" : ", and the game ended") + "\n";
  }
  return wrong + endOf(game.process(), stderrPath);
}

// Without what a Wayland window needs the game must end at once, saying in
// one line what is missing and how to play on X instead.
std::string refusedOnWayland(const std::vector<std::string>& command,
                             const std::string& stderrPath) {
  ProgramOnWeston game(command, {}, stderrPath);
  const std::optional<ChildExit> ended = game.process().waitFor(startTimeout);
  const std::string said = readFile(stderrPath);
  std::string wrong;
  if (!ended) {
    wrong = "the game did not end\n";
  } else if (!WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 1) {
    wrong = "the game ended with wait status " + std::to_string(ended->status) + "\n";
  }
  if (said.find('\n') != said.size() - 1 || said.find("SDL_VIDEODRIVER=x11") == std::string::npos) {
    wrong += "the game did not say in one line that SDL_VIDEODRIVER=x11 is the way out:\n" + said;
  }
  if (wrong.empty()) {
    std::printf("on wayland: the game ended with one line: %s", said.c_str());
  }
  return wrong;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 4) {
    std::fprintf(stderr,
                 "usage: installed_game_on_screen x|wayland|wayland-refused SCRATCH COMMAND...\n");
    return 2;
  }
  const std::string where = argv[1];
  const std::string stderrPath = std::string(argv[2]) + "/stderr";
  const std::vector<std::string> command(argv + 3, argv + argc);
  try {
    if (where == "wayland-refused") {
      const std::string wrong = refusedOnWayland(command, stderrPath);
      if (!wrong.empty()) {
        std::fprintf(stderr, "on wayland: %s", wrong.c_str());
      }
      return wrong.empty() ? 0 : 1;
    }
    const std::string wrong =
        where == "wayland" ? onWayland(command, stderrPath) : onX(command, stderrPath);
    if (!wrong.empty()) {
      std::fprintf(stderr, "on %s: %s", where.c_str(), wrong.c_str());
      return 1;
    }
    std::printf("on %s: the title screen to the pixel, nothing on standard error, a clean exit\n",
                where.c_str());
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "on %s: %s\n", where.c_str(), error.what());
    return 1;
  }
}
