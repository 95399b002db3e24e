#pragma once

#include <memory>
#include <optional>
#include <string>

#include "harness/child_process.h"

namespace novaferry::e2e {

// A private X server on the first free display number, 1024 x 768 at 24 bits
// unless asked otherwise, reachable only through its local socket. It ends
// with the object.
class XvfbServer {
 public:
  explicit XvfbServer(int width = 1024, int height = 768);
  // On display `number`, which the next server to start elsewhere does not
  // take once this one is killed, as it takes the first free number: a
  // program still on its way to this server finds none. Throws when the
  // number is taken.
  XvfbServer(int width, int height, int number);

  // The value for DISPLAY, ":N".
  const std::string& display() const { return display_; }
  // The server dies, as when it crashes; one on a number of its own leaves
  // no socket or lock file behind.
  void kill();
  pid_t pid() const { return process_->pid(); }

 private:
  void start(int width, int height, std::optional<int> number);

  std::unique_ptr<ChildProcess> process_;
  std::string display_;
  std::optional<int> number_;
};

}  // namespace novaferry::e2e
