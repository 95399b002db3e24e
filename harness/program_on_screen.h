#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "harness/child_process.h"
#include "harness/frame.h"
#include "harness/x_client.h"
#include "harness/xvfb_server.h"

namespace novaferry::e2e {

// Waits long enough for a program built with sanitizers, which starts several
// times slower, yet ends a test that hangs.
inline constexpr std::chrono::milliseconds startTimeout{60000};

// For a program built with sanitizers: no leak reports from the desktop's
// own libraries.
EnvironmentChange sanitizerOptions();

// The window manager named in NOVAFERRY_WINDOW_MANAGER ("fluxbox"), which
// every program on screen then starts under; none when it is not set.
std::string windowManagerToUse();

// The desktop a program starts on.
struct Desktop {
  int width = 1024;
  int height = 768;
  std::string resources;                       // the X resources, as xrdb would set them
  std::optional<std::string> stderrPath = {};  // else the program writes to ours
  int panelHeight = 0;  // a panel of that height along the bottom edge, as a desktop has
};

// A window manager on an X server, with a home of its own for its settings.
class WindowManager {
 public:
  // Throws std::runtime_error when it does not come up in time.
  WindowManager(const std::string& name, const std::string& display, XClient& x);
  ~WindowManager();
  WindowManager(const WindowManager&) = delete;
  WindowManager& operator=(const WindowManager&) = delete;

 private:
  std::string home_;
  std::unique_ptr<ChildProcess> process_;
};

// A windowed program on its own private X server: the server starts, with
// the window manager when one is to be used, then the program, and the
// object waits until the program's window is on screen. All end with the
// object, also when a test fails.
class ProgramOnScreen {
 public:
  // Throws std::runtime_error when the window does not come up in time.
  ProgramOnScreen(const std::string& program, const std::string& windowName,
                  const Desktop& desktop = {})
      : ProgramOnScreen(std::vector<std::string>{program}, windowName, desktop) {}
  // The program and its arguments.
  ProgramOnScreen(const std::vector<std::string>& command, const std::string& windowName,
                  const Desktop& desktop);

  XClient& x() { return *x_; }
  Window window() const { return window_; }
  ChildProcess& process() { return *process_; }
  const std::string& display() const { return server_.display(); }
  XvfbServer& server() { return server_; }
  pid_t serverPid() const { return server_.pid(); }
  // When the program was started.
  std::chrono::steady_clock::time_point started() const { return started_; }

  // The window as it is now; none when it is no longer on screen.
  std::optional<Frame> capture() { return x_->capture(window_); }
  // The first frame that `wanted` accepts, polling until `timeout`.
  std::optional<Frame> waitForFrame(const std::function<bool(const Frame&)>& wanted,
                                    std::chrono::milliseconds timeout);
  void typeKey(KeySym key, KeySym modifier = NoSymbol) { x_->typeKey(window_, key, modifier); }
  bool underWindowManager() const { return windowManager_ != nullptr; }

 private:
  XvfbServer server_;
  std::unique_ptr<XClient> x_;
  std::unique_ptr<WindowManager> windowManager_;
  std::chrono::steady_clock::time_point started_;
  std::unique_ptr<ChildProcess> process_;
  Window window_ = 0;
};

}  // namespace novaferry::e2e
