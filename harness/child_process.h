#pragma once

#include <sys/resource.h>
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace novaferry::e2e {

// A change to the child's environment: a value to set, or none to unset.
struct EnvironmentChange {
  std::string name;
  std::optional<std::string> value;
};

// How a child ended: its wait status and the resources it used.
struct ChildExit {
  int status = 0;
  rusage usage{};
};

// A program started for a test. Whatever happens to the test, the child is
// killed and reaped when the object goes.
class ChildProcess {
 public:
  // Standard error goes to `stderrPath` when it is given, else to ours.
  ChildProcess(const std::vector<std::string>& argv, const std::vector<EnvironmentChange>& changes,
               const std::optional<std::string>& stderrPath = std::nullopt);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t pid() const { return pid_; }
  bool running();
  void signal(int number);
  // None when the child is still running after `timeout`.
  std::optional<ChildExit> waitFor(std::chrono::milliseconds timeout);

 private:
  pid_t pid_ = -1;
  std::optional<ChildExit> exit_;
};

// Whether a process named `name` (as ps shows it) is a child of `parent`.
bool hasChildNamed(pid_t parent, const std::string& name);

// All that a file holds, such as what a child wrote to its error file; empty
// when there is no such file.
std::string readFile(const std::string& path);

}  // namespace novaferry::e2e
