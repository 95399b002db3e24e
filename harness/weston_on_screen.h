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

// The size of the pointer weston draws over what it shows.
inline constexpr int westonPointerSize = 32;

// The Wayland compositor weston, running nested in a window of its own on a
// private X server and drawing with its software renderer (its headless
// backend cannot serve SDL). What it shows is read back from its window, and
// keys typed there reach the program that has its keyboard. It ends with the
// object.
class Weston {
 public:
  // Throws std::runtime_error when weston does not come up in time. At
  // `scale` 2 its output draws every surface at twice its size, as a HiDPI
  // screen does, and its window on the X server is that much larger.
  explicit Weston(int scale = 1);
  ~Weston();
  Weston(const Weston&) = delete;
  Weston& operator=(const Weston&) = delete;

  // What a program's environment takes to see a desktop with weston alone,
  // no X display in reach.
  std::vector<EnvironmentChange> clientEnvironment() const;
  // Everything weston shows.
  std::optional<Frame> capture() { return x_->capture(output_); }
  pid_t pid() const { return weston_->pid(); }
  std::optional<Frame> waitForFrame(const std::function<bool(const Frame&)>& wanted,
                                    std::chrono::milliseconds timeout) {
    return x_->waitForFrame(output_, wanted, timeout);
  }
  // Weston's window holds the keyboard from the start: giving it again would
  // have weston take the key for one held since before.
  void typeKey(KeySym key) { x_->pressKey(key); }

 private:
  std::string runtimeDirectory_;
  XvfbServer server_;
  std::unique_ptr<XClient> x_;
  std::unique_ptr<ChildProcess> weston_;
  Window output_ = 0;
};

// A program on weston, started with no X display in reach. All of it ends
// with the object.
class ProgramOnWeston {
 public:
  // Throws std::runtime_error when weston does not come up in time. The
  // program's standard error goes to `stderrPath` when it is given.
  ProgramOnWeston(const std::string& program, const std::vector<EnvironmentChange>& changes,
                  const std::optional<std::string>& stderrPath = std::nullopt)
      : ProgramOnWeston(std::vector<std::string>{program}, changes, stderrPath) {}
  // The program and its arguments, on weston at output `scale`.
  ProgramOnWeston(const std::vector<std::string>& command,
                  const std::vector<EnvironmentChange>& changes,
                  const std::optional<std::string>& stderrPath, int scale = 1);
  ProgramOnWeston(const ProgramOnWeston&) = delete;
  ProgramOnWeston& operator=(const ProgramOnWeston&) = delete;

  ChildProcess& process() { return *process_; }
  // When the program was started.
  std::chrono::steady_clock::time_point started() const { return started_; }
  pid_t westonPid() const { return weston_.pid(); }
  std::optional<Frame> capture() { return weston_.capture(); }
  std::optional<Frame> waitForFrame(const std::function<bool(const Frame&)>& wanted,
                                    std::chrono::milliseconds timeout) {
    return weston_.waitForFrame(wanted, timeout);
  }
  void typeKey(KeySym key) { weston_.typeKey(key); }

 private:
  Weston weston_;
  std::chrono::steady_clock::time_point started_;
  std::unique_ptr<ChildProcess> process_;
};

}  // namespace novaferry::e2e
