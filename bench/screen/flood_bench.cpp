// The key-flood stress program: the real game on its own Xvfb takes a flood of
// key events typed through XTest, 100,000 key presses (each with its release)
// in about one second, as a stuck key or a broken keyboard might send them.
// It prints, every 100 ms from the start of the flood, the game's CPU use and
// resident memory, and how long the game takes to end after SIGTERM: once
// while the flood is still coming, once after it.
//
//   bench/screen/flood_bench [KEYS] [SECONDS]
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "harness/program_on_screen.h"

namespace {

using namespace novaferry::e2e;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// User and system time of a process so far, in seconds.
double cpuSeconds(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  unsigned long long user = 0;
  unsigned long long system = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i == 14) {
      user = std::stoull(field);
    } else if (i == 15) {
      system = std::stoull(field);
    }
  }
  return static_cast<double>(user + system) / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

long residentKilobytes(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("VmRSS:", 0) == 0) {
      return std::stol(line.substr(6));
    }
  }
  return -1;
}

// Types `keys` presses and releases of the arrow keys at the game's window
// over `seconds`, from a connection of its own.
void flood(const std::string& display, Window window, int keys, double seconds) {
  Display* x = XOpenDisplay(display.c_str());
  if (x == nullptr) {
    throw std::runtime_error("cannot connect to " + display);
  }
  XSetInputFocus(x, window, RevertToPointerRoot, CurrentTime);
  const KeyCode arrows[] = {XKeysymToKeycode(x, XK_Up), XKeysymToKeycode(x, XK_Down)};
  constexpr int slices = 100;
  const auto start = Clock::now();
  for (int slice = 0; slice < slices; ++slice) {
    for (int i = slice * keys / slices; i < (slice + 1) * keys / slices; ++i) {
      XTestFakeKeyEvent(x, arrows[i % 2], True, CurrentTime);
      XTestFakeKeyEvent(x, arrows[i % 2], False, CurrentTime);
    }
    XFlush(x);
    std::this_thread::sleep_until(
        start + std::chrono::duration_cast<Clock::duration>(
                    std::chrono::duration<double>(seconds * (slice + 1) / slices)));
  }
  XSync(x, False);
  std::printf("  flood: %d key presses typed in %.2f s\n", keys, secondsSince(start));
  XCloseDisplay(x);
}

// Samples the game every 100 ms from the start of the flood until `sigtermAt`,
// then sends SIGTERM and says how long the game took to end, and how.
void run(const char* binary, int keys, double seconds, double sigtermAt) {
  ProgramOnScreen game(binary, "NOVAFERRY ver1.00");
  std::this_thread::sleep_for(milliseconds(500));
  const pid_t pid = game.process().pid();
  const auto start = Clock::now();
  std::thread typist([&] { flood(game.display(), game.window(), keys, seconds); });
  std::printf("  %6s %10s %10s\n", "t (s)", "CPU (%)", "RSS (MB)");
  double lastCpu = cpuSeconds(pid);
  auto lastSample = start;
  while (secondsSince(start) < sigtermAt) {
    std::this_thread::sleep_until(lastSample + milliseconds(100));
    const double cpu = cpuSeconds(pid);
    const auto now = Clock::now();
    const double share = (cpu - lastCpu) / std::chrono::duration<double>(now - lastSample).count();
    std::printf("  %6.1f %10.0f %10.1f\n", secondsSince(start), 100 * share,
                static_cast<double>(residentKilobytes(pid)) / 1024);
    lastCpu = cpu;
    lastSample = now;
  }
  const auto signalled = Clock::now();
  game.process().signal(SIGTERM);
  const std::optional<ChildExit> ended = game.process().waitFor(milliseconds(60000));
  const double latency = secondsSince(signalled) * 1000;
  typist.join();
  if (!ended) {
    std::printf("  SIGTERM at %.1f s: still running a minute later\n", sigtermAt);
  } else if (WIFEXITED(ended->status)) {
    std::printf("  SIGTERM at %.1f s: ended after %.0f ms with status %d\n", sigtermAt, latency,
                WEXITSTATUS(ended->status));
  } else {
    std::printf("  SIGTERM at %.1f s: killed by signal %d after %.0f ms\n", sigtermAt,
                WTERMSIG(ended->status), latency);
  }
}

}  // namespace

int main(int argc, char** argv) {
  const int keys = argc > 1 ? std::atoi(argv[1]) : 100000;
  const double seconds = argc > 2 ? std::atof(argv[2]) : 1.0;
  try {
    std::printf("SIGTERM during the flood:\n");
    run(NOVAFERRY_BINARY, keys, seconds, seconds / 2);
    std::printf("SIGTERM after the flood:\n");
    run(NOVAFERRY_BINARY, keys, seconds, seconds + 3);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "flood_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
