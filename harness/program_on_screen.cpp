#include "harness/program_on_screen.h"

#include <stdexcept>
#include <thread>
#include <vector>

namespace novaferry::e2e {

EnvironmentChange sanitizerOptions() {
  return {"LSAN_OPTIONS", std::string("suppressions=") + SYSTEM_LEAKS_FILE};
}

ProgramOnScreen::ProgramOnScreen(const std::string& program, const std::string& windowName)
    : x_(std::make_unique<XClient>(server_.display())),
      process_(std::make_unique<ChildProcess>(
          std::vector<std::string>{program},
          std::vector<EnvironmentChange>{{"DISPLAY", server_.display()},
                                         {"SDL_VIDEODRIVER", "x11"},
                                         {"WAYLAND_DISPLAY", std::nullopt},
                                         sanitizerOptions()})) {
  const std::optional<Window> window = x_->waitForWindow(windowName, startTimeout);
  if (!window) {
    throw std::runtime_error("no window named \"" + windowName + "\" came up");
  }
  window_ = *window;
}

std::optional<Frame> ProgramOnScreen::waitForFrame(const std::function<bool(const Frame&)>& wanted,
                                                   std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    if (std::optional<Frame> frame = capture(); frame && wanted(*frame)) {
      return frame;
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return std::nullopt;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

}  // namespace novaferry::e2e
