#pragma once

#include <memory>
#include <string>

#include "harness/child_process.h"

namespace novaferry::e2e {

// A private X server on the first free display number, 1024 x 768 at 24 bits
// unless asked otherwise, reachable only through its local socket. It ends
// with the object.
class XvfbServer {
 public:
  explicit XvfbServer(int width = 1024, int height = 768);

  // The value for DISPLAY, ":N".
  const std::string& display() const { return display_; }
  // The server dies, as when it crashes.
  void kill();
  pid_t pid() const { return process_->pid(); }

 private:
  std::unique_ptr<ChildProcess> process_;
  std::string display_;
};

}  // namespace novaferry::e2e
