/*
 * Brings up a program on a private X server. The server and an X client come first, then the X
 * resources, an optional window manager and an optional bottom panel, and only then the program,
 * so its window appears on a desktop already set up. The constructor polls for a window with the
 * given name every 5 ms. It gives up, quoting what the program wrote on standard error, when the
 * program exits or the start timeout passes. The window manager gets a throwaway home directory,
 * removed when it goes.
 */
#include "harness/program_on_screen.h"

#include <stdlib.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <thread>
#include <vector>

namespace novaferry::e2e {

EnvironmentChange sanitizerOptions() {
  return {"LSAN_OPTIONS",
          std::string("suppressions=") + SYSTEM_LEAKS_FILE + ":print_suppressions=0"};
}

std::string windowManagerToUse() {
  const char* name = std::getenv("NOVAFERRY_WINDOW_MANAGER");
  // An unset variable gives an empty name, which callers take as no window manager.
  return name == nullptr ? std::string() : name;
}

WindowManager::WindowManager(const std::string& name, const std::string& display, XClient& x) {
  std::string home = (std::filesystem::temp_directory_path() / "novaferry-wm-XXXXXX").string();
  // mkdtemp replaces the trailing XXXXXX in place with a unique name and creates that directory,
  // hence the writable string.
  if (::mkdtemp(home.data()) == nullptr) {
    throw std::runtime_error("cannot make a home for the window manager");
  }
  home_ = home;
  // Fluxbox would ask a wallpaper setter for its background and, finding
  // none, pop a complaint up over the middle of the screen; a silent one
  // stands in. Its toolbar stays hidden, so a maximized window takes the
  // whole screen.
  std::filesystem::create_directories(home_ + "/.fluxbox");
  std::filesystem::create_directories(home_ + "/bin");
  std::ofstream(home_ + "/.fluxbox/init")
      << "session.configVersion: 13\nsession.screen0.toolbar.visible: false\n";
  std::ofstream(home_ + "/bin/fbsetbg") << "#!/bin/sh\n";
  std::filesystem::permissions(home_ + "/bin/fbsetbg", std::filesystem::perms::owner_all);
  const char* path = std::getenv("PATH");
  // The home's bin comes first on PATH, so the silent fbsetbg is found before any other; with PATH
  // unset, /usr/bin:/bin follows it.
  process_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"/usr/bin/" + name},
      std::vector<EnvironmentChange>{
          {"DISPLAY", display},
          {"HOME", home_},
          {"PATH", home_ + "/bin:" + (path == nullptr ? "/usr/bin:/bin" : path)}},
      "/dev/null");
  const auto deadline = std::chrono::steady_clock::now() + startTimeout;
  // Polls every 20 ms, failing at once if the manager process has already exited rather than
  // waiting out the whole minute.
  while (!x.windowManagerRuns()) {
    if (!process_->running() || std::chrono::steady_clock::now() >= deadline) {
      throw std::runtime_error("the window manager " + name + " did not start");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  // Running is not enough: the manager must also be seen handling a new window before programs are
  // started under it.
  if (!x.windowManagerManages(startTimeout)) {
    throw std::runtime_error("the window manager " + name + " shows no new window");
  }
}

WindowManager::~WindowManager() {
  // The manager is killed before its home is removed; removal errors are swallowed so the
  // destructor does not throw.
  process_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(home_, ignored);
}

ProgramOnScreen::ProgramOnScreen(const std::vector<std::string>& command,
                                 const std::string& windowName, const Desktop& desktop)
    : server_(desktop.width, desktop.height), x_(std::make_unique<XClient>(server_.display())) {
  if (!desktop.resources.empty()) {
    x_->setResources(desktop.resources);
  }
  if (const std::string manager = windowManagerToUse(); !manager.empty()) {
    windowManager_ = std::make_unique<WindowManager>(manager, server_.display(), *x_);
  }
  if (desktop.panelHeight > 0) {
    x_->addPanel(desktop.width, desktop.height, desktop.panelHeight);
  }
  // Taken just before the launch, so times measured from it include the program's whole start-up.
  started_ = std::chrono::steady_clock::now();
  // Unsetting WAYLAND_DISPLAY alongside forcing SDL's x11 driver keeps the program on this private
  // server.
  process_ = std::make_unique<ChildProcess>(
      command,
      std::vector<EnvironmentChange>{{"DISPLAY", server_.display()},
                                     {"SDL_VIDEODRIVER", "x11"},
                                     {"WAYLAND_DISPLAY", std::nullopt},
                                     sanitizerOptions()},
      desktop.stderrPath);
  // A program that ends before its window shows is not waited for; either way
  // the reason is what it said on standard error.
  const auto said = [&desktop] {
    const std::string text = desktop.stderrPath ? readFile(*desktop.stderrPath) : std::string();
    return text.empty() ? std::string() : "; it said: " + text;
  };
  const auto deadline = started_ + startTimeout;
  for (;;) {
    if (const std::optional<Window> window = x_->findWindow(windowName)) {
      window_ = *window;
      return;
    }
    // A zero timeout makes this a check that does not block.
    if (const std::optional<ChildExit> ended = process_->waitFor(std::chrono::milliseconds(0))) {
      throw std::runtime_error(command.front() + " ended with wait status " +
                               std::to_string(ended->status) + " before a window named \"" +
                               windowName + "\" came up" + said());
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      // The limit is reported in whole seconds: 60000 ms gives "60 s".
      throw std::runtime_error("no window named \"" + windowName + "\" came up within " +
                               std::to_string(startTimeout.count() / 1000) + " s" + said());
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

std::optional<Frame> ProgramOnScreen::waitForFrame(const std::function<bool(const Frame&)>& wanted,
                                                   std::chrono::milliseconds timeout) {
  return x_->waitForFrame(window_, wanted, timeout);
}

}  // namespace novaferry::e2e
