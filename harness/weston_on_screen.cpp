/*
 * Runs weston nested in a window on a private Xvfb server and starts a program as its Wayland
 * client. Weston's constructor makes the X screen larger than weston's output and parks the X
 * pointer outside weston's window. It then launches weston with a private runtime directory and
 * socket, waits until both its window and socket exist, hands that window the keyboard, and waits
 * for the shell's first drawing. ProgramOnWeston starts its program only after all that, with an
 * environment that hides the X display and points at weston's socket.
 */
#include "harness/weston_on_screen.h"

#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>
#include <thread>

#include "harness/program_on_screen.h"

namespace novaferry::e2e {
namespace {

constexpr const char* socketName = "wayland-novaferry";
constexpr int outputWidth = 1024;
constexpr int outputHeight = 768;
// The extra 256 pixels each way leave room beside weston's window for the X pointer: a 1280 x 1024
// screen at scale 1, 2560 x 2048 at scale 2.
constexpr int screenWidth = outputWidth + 256;
constexpr int screenHeight = outputHeight + 256;

std::string privateDirectory() {
  std::string directory =
      (std::filesystem::temp_directory_path() / "novaferry-runtime-XXXXXX").string();
  // A fresh directory for each Weston keeps its socket apart from any other compositor's.
  if (::mkdtemp(directory.data()) == nullptr) {
    throw std::runtime_error("cannot make a runtime directory for weston");
  }
  return directory;
}

}  // namespace

Weston::Weston(int scale)
    : runtimeDirectory_(privateDirectory()),
      server_(screenWidth * scale, screenHeight * scale),
      x_(std::make_unique<XClient>(server_.display())) {
  // With the pointer never over its window, in the room the X screen has to
  // spare, weston keeps its own pointer at its top-left corner.
  x_->movePointer(screenWidth * scale - 1, screenHeight * scale - 1);
  weston_ = std::make_unique<ChildProcess>(
      std::vector<std::string>{"/usr/bin/weston", "--backend=x11-backend.so", "--use-pixman",
                               "--width=" + std::to_string(outputWidth),
                               "--height=" + std::to_string(outputHeight),
                               "--scale=" + std::to_string(scale), "--idle-time=0",
                               std::string("--socket=") + socketName},
      std::vector<EnvironmentChange>{{"DISPLAY", server_.display()},
                                     {"XDG_RUNTIME_DIR", runtimeDirectory_},
                                     {"WAYLAND_DISPLAY", std::nullopt}},
      "/dev/null");
  const auto deadline = std::chrono::steady_clock::now() + startTimeout;
  const std::filesystem::path socket = std::filesystem::path(runtimeDirectory_) / socketName;
  std::optional<Window> output;
  // Both are needed: the window shows weston is up on X, and the socket shows clients can connect.
  while (!(output = x_->findWindow("Weston Compositor - screen0")) ||
         !std::filesystem::exists(socket)) {
    if (!weston_->running() || std::chrono::steady_clock::now() >= deadline) {
      throw std::runtime_error("weston did not start: is the weston package installed?");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  output_ = *output;
  x_->giveKeyboard(output_);
  // The shell has drawn its desktop: a program that comes earlier finds no
  // place ready for it.
  const auto drawn = [](const Frame& frame) {
    return std::any_of(frame.pixels.begin(), frame.pixels.end(),
                       [&](Rgb pixel) { return pixel != frame.pixels.front(); });
  };
  if (!x_->waitForFrame(output_, drawn, startTimeout)) {
    throw std::runtime_error("weston's shell did not draw its desktop");
  }
}

Weston::~Weston() {
  // Weston is stopped before its runtime directory, socket included, is removed.
  weston_.reset();
  std::error_code ignored;
  std::filesystem::remove_all(runtimeDirectory_, ignored);
}

std::vector<EnvironmentChange> Weston::clientEnvironment() const {
  return {{"DISPLAY", std::nullopt},
          {"XDG_RUNTIME_DIR", runtimeDirectory_},
          {"WAYLAND_DISPLAY", socketName}};
}

ProgramOnWeston::ProgramOnWeston(const std::vector<std::string>& command,
                                 const std::vector<EnvironmentChange>& changes,
                                 const std::optional<std::string>& stderrPath, int scale)
    : weston_(scale) {
  std::vector<EnvironmentChange> environment = weston_.clientEnvironment();
  environment.push_back(sanitizerOptions());
  environment.insert(environment.end(), changes.begin(), changes.end());
  // Taken once weston is ready, so it times only the program's start; nothing here waits for the
  // program's window, so callers poll with waitForFrame.
  started_ = std::chrono::steady_clock::now();
  process_ = std::make_unique<ChildProcess>(command, environment, stderrPath);
}

}  // namespace novaferry::e2e
