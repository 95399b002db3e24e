#include <gtest/gtest.h>
#include <linux/close_range.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <memory>
#include <string>
#include <thread>

#include "harness/playfield.h"
#include "harness/program_on_screen.h"

namespace novaferry::e2e {
namespace {

using std::chrono::milliseconds;

std::string describe(const std::optional<ChildExit>& ended) {
  return !ended                     ? "still running 30 s after the signal"
         : WIFEXITED(ended->status) ? "status " + std::to_string(WEXITSTATUS(ended->status))
                                    : "ended by signal " + std::to_string(WTERMSIG(ended->status));
}

// Whether the process has SIGINT, SIGTERM and SIGHUP blocked: the first thing
// the game's own code does. Until then the kernel and the dynamic loader are
// starting it, and a signal ends any program.
bool quitSignalsBlocked(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  constexpr unsigned long long wanted =
      (1ull << (SIGINT - 1)) | (1ull << (SIGTERM - 1)) | (1ull << (SIGHUP - 1));
  for (std::string line; std::getline(status, line);) {
    if (line.rfind("SigBlk:", 0) == 0) {
      return (std::strtoull(line.c_str() + 7, nullptr, 16) & wanted) == wanted;
    }
  }
  return false;
}

// From the game's first instruction on, a quit signal at any moment of its
// start (opening the display, finding the fonts, making the window, before the
// loop runs) ends it with status 0: fifty starts, the signal a little later
// each time.
TEST(Start, AQuitSignalAtAnyMomentEndsTheGameWithStatus0) {
  constexpr int starts = 50;
  constexpr milliseconds step{4};
  const int signals[] = {SIGTERM, SIGINT, SIGHUP};
  ASSERT_FALSE(quitSignalsBlocked(::getpid())) << "the test itself holds the signals back";
  XvfbServer server;
  XClient x(server.display());
  std::unique_ptr<WindowManager> windowManager;
  if (const std::string manager = windowManagerToUse(); !manager.empty()) {
    windowManager = std::make_unique<WindowManager>(manager, server.display(), x);
  }
  const std::string errors = ::testing::TempDir() + "novaferry_start_signal.txt";
  std::string failures;
  for (int i = 0; i < starts; ++i) {
    ChildProcess game({NOVAFERRY_BINARY},
                      {{"DISPLAY", server.display()},
                       {"SDL_VIDEODRIVER", "x11"},
                       {"WAYLAND_DISPLAY", std::nullopt},
                       sanitizerOptions()},
                      errors);
    const auto deadline = std::chrono::steady_clock::now() + startTimeout;
    while (!quitSignalsBlocked(game.pid()) && std::chrono::steady_clock::now() < deadline) {
      std::this_thread::sleep_for(std::chrono::microseconds(200));
    }
    std::this_thread::sleep_for(step * i);
    const int signal = signals[i % 3];
    game.signal(signal);
    const std::optional<ChildExit> ended = game.waitFor(milliseconds(30000));
    if (!ended || !WIFEXITED(ended->status) || WEXITSTATUS(ended->status) != 0) {
      failures += std::string("SIG") + sigabbrev_np(signal) + " " +
                  std::to_string(i * step.count()) + " ms in: " + describe(ended) +
                  "; said: " + readFile(errors) + "\n";
    }
  }
  EXPECT_EQ(failures, "");
}

// Short of file descriptors the game says so, whatever the limit: it checks
// before the display is opened, which would otherwise fail first and be blamed.
TEST(Start, TooFewFileDescriptorsAreNamedForEveryLimit) {
  // The game gets the standard three and nothing else the test runner left
  // open, which would count against the limit.
  ASSERT_EQ(::close_range(3, ~0u, CLOSE_RANGE_CLOEXEC), 0) << std::strerror(errno);
  XvfbServer server;
  const std::string errors = ::testing::TempDir() + "novaferry_descriptors.txt";
  // The undefined-behaviour sanitizer checks a caught exception's type
  // through a pipe of its own, for which a limit of 4 leaves no room.
#ifdef NOVAFERRY_SANITIZED
  constexpr int lowest = 5;
#else
  constexpr int lowest = 4;
#endif
  for (int limit = lowest; limit <= 9; ++limit) {
    ChildProcess game({"/usr/bin/prlimit", "--nofile=" + std::to_string(limit), NOVAFERRY_BINARY},
                      {{"DISPLAY", server.display()},
                       {"SDL_VIDEODRIVER", "x11"},
                       {"WAYLAND_DISPLAY", std::nullopt},
                       sanitizerOptions()},
                      errors);
    const std::optional<ChildExit> ended = game.waitFor(startTimeout);
    ASSERT_TRUE(ended) << "ulimit -n " << limit << ": still running";
    EXPECT_TRUE(WIFEXITED(ended->status) && WEXITSTATUS(ended->status) == 1)
        << "ulimit -n " << limit << ": " << describe(ended);
    EXPECT_EQ(readFile(errors),
              "novaferry: out of file descriptors (Too many open files); close other programs or "
              "raise the limit (ulimit -n)\n")
        << "ulimit -n " << limit;
  }
}

// The check asks for no more than a game uses: with 64 descriptors it starts.
TEST(Start, SixtyFourFileDescriptorsAreEnough) {
  XvfbServer server;
  XClient x(server.display());
  ChildProcess game({"/usr/bin/prlimit", "--nofile=64", NOVAFERRY_BINARY},
                    {{"DISPLAY", server.display()},
                     {"SDL_VIDEODRIVER", "x11"},
                     {"WAYLAND_DISPLAY", std::nullopt},
                     sanitizerOptions()});
  EXPECT_TRUE(x.waitForWindow(gameCaption, startTimeout));
  game.signal(SIGTERM);
  const std::optional<ChildExit> ended = game.waitFor(milliseconds(30000));
  EXPECT_TRUE(ended && WIFEXITED(ended->status) && WEXITSTATUS(ended->status) == 0)
      << describe(ended);
}

}  // namespace
}  // namespace novaferry::e2e
