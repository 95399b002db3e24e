/*
 * Starts Xvfb as a child process and learns its display through -displayfd, which makes the server
 * write its display number and a newline to a pipe once it is ready. The constructors either let
 * the server pick the number or pass one, which kill later uses to delete that server's socket and
 * lock file. The pipe's write end belongs only to the child; the parent keeps the read end just
 * long enough to read the number.
 */
#include "harness/xvfb_server.h"

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <stdexcept>

namespace novaferry::e2e {
namespace {

constexpr int startTimeoutMs = 20000;

// Closes its descriptor when it leaves scope, including when start throws.
struct Descriptor {
  explicit Descriptor(int d) : fd(d) {}
  ~Descriptor() { ::close(fd); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int fd;
};

std::string readDisplayNumber(int fd, ChildProcess& server) {
  std::string number;
  for (;;) {
    pollfd ready{fd, POLLIN, 0};
    // The 20 second limit holds for each wait for data, not for the whole read.
    const int polled = ::poll(&ready, 1, startTimeoutMs);
    if (polled == 0) {
      throw std::runtime_error("Xvfb did not start within 20 s");
    }
    if (polled < 0 && errno == EINTR) {
      continue;
    }
    char buffer[16];
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    // End of file, meaning every writer has closed the pipe, or a read error ends the loop; an
    // empty result is then reported as a failed start.
    if (got <= 0) {
      break;
    }
    number.append(buffer, static_cast<std::size_t>(got));
    if (number.find('\n') != std::string::npos) {
      break;
    }
  }
  if (number.empty() || !server.running()) {
    throw std::runtime_error("Xvfb did not start: is the xvfb package installed?");
  }
  // "99\n" gives "99".
  return number.substr(0, number.find('\n'));
}

}  // namespace

XvfbServer::XvfbServer(int width, int height) {
  start(width, height, std::nullopt);
}

XvfbServer::XvfbServer(int width, int height, int number) : number_(number) {
  start(width, height, number);
}

void XvfbServer::start(int width, int height, std::optional<int> number) {
  int pipeFds[2];
  // Both ends start close-on-exec, so the read end never reaches the child.
  if (::pipe2(pipeFds, O_CLOEXEC) != 0) {
    throw std::runtime_error(std::string("cannot make a pipe: ") + std::strerror(errno));
  }
  const Descriptor readEnd(pipeFds[0]);
  {
    // Scoped so the parent's copy of the write end closes right after the spawn; then a server
    // that dies gives end of file rather than leaving the read waiting.
    const Descriptor writeEnd(pipeFds[1]);
    // Only the write end goes to the server, open across its exec.
    ::fcntl(writeEnd.fd, F_SETFD, 0);
    std::vector<std::string> command{
        "/usr/bin/Xvfb", "-displayfd", std::to_string(writeEnd.fd),
        "-screen",       "0",          std::to_string(width) + "x" + std::to_string(height) + "x24",
        "-nolisten",     "tcp",        "-noreset"};
    if (number) {
      // The display number must come right after the program path, as Xvfb's first argument.
      command.insert(command.begin() + 1, std::string(":").append(std::to_string(*number)));
    }
    process_ =
        std::make_unique<ChildProcess>(command, std::vector<EnvironmentChange>{}, "/dev/null");
  }
  display_ = std::string(":").append(readDisplayNumber(readEnd.fd, *process_));
}

void XvfbServer::kill() {
  process_->signal(SIGKILL);
  process_->waitFor(std::chrono::milliseconds(5000));
  // Only a server given its own number has known file names to remove; failures to remove are
  // ignored.
  if (number_) {
    std::error_code ignored;
    std::filesystem::remove(std::string("/tmp/.X11-unix/X").append(std::to_string(*number_)),
                            ignored);
    std::filesystem::remove(std::string("/tmp/.X").append(std::to_string(*number_)).append("-lock"),
                            ignored);
  }
}

}  // namespace novaferry::e2e
