// The key-flood stress program: the real game on its own Xvfb takes a flood of
// key events typed through XTest, 100,000 key presses (each with its release)
// in about one second, as a stuck key or a broken keyboard might send them.
//
// It prints the game's CPU use, sampled every 100 ms from the start of the
// flood until 3 s after it (the peak sample, the mean over the flood and over
// the 3 s after it), its peak resident memory, and how long it takes to end after SIGTERM:
// the distribution over trials, each a fresh game signalled at a random moment
// of the flood or after it. With --busy two more processes keep both cores
// busy; NOVAFERRY_WINDOW_MANAGER=fluxbox runs everything under fluxbox.
//
//   bench/screen/flood_bench [--keys=N] [--seconds=S] [--trials=N] [--busy]
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <poll.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "harness/program_on_screen.h"

namespace {

using namespace novaferry::e2e;
using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

double secondsSince(Clock::time_point start) {
  return std::chrono::duration<double>(Clock::now() - start).count();
}

// Time all threads of a process have run so far, in seconds, to the
// nanosecond: the scheduler's own count, not the 10 ms ticks of /proc/PID/stat.
double cpuSeconds(pid_t pid) {
  unsigned long long total = 0;
  std::error_code ignored;
  for (const auto& task :
       std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/task", ignored)) {
    std::ifstream schedstat(task.path() / "schedstat");
    unsigned long long ran = 0;
    if (schedstat >> ran) {
      total += ran;
    }
  }
  return static_cast<double>(total) / 1e9;
}

long peakResidentKilobytes(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(file, line)) {
    if (line.rfind("VmHWM:", 0) == 0) {
      return std::stol(line.substr(6));
    }
  }
  return -1;
}

// Types `keys` presses and releases of the arrow keys at the game's window
// over `seconds`, from a connection of its own; stops early once `stop` is set.
void flood(const std::string& display, Window window, int keys, double seconds,
           const std::atomic<bool>& stop) {
  Display* x = XOpenDisplay(display.c_str());
  if (x == nullptr) {
    throw std::runtime_error("cannot connect to " + display);
  }
  XSetInputFocus(x, window, RevertToPointerRoot, CurrentTime);
  const KeyCode arrows[] = {XKeysymToKeycode(x, XK_Up), XKeysymToKeycode(x, XK_Down)};
  constexpr int slices = 100;
  const auto start = Clock::now();
  for (int slice = 0; slice < slices && !stop; ++slice) {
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
  XCloseDisplay(x);
}

struct Options {
  int keys = 100000;
  double seconds = 1.0;
  int trials = 20;
  bool busy = false;
};

Options parse(int argc, char** argv) {
  Options options;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg.rfind("--keys=", 0) == 0) {
      options.keys = std::atoi(arg.c_str() + 7);
    } else if (arg.rfind("--seconds=", 0) == 0) {
      options.seconds = std::atof(arg.c_str() + 10);
    } else if (arg.rfind("--trials=", 0) == 0) {
      options.trials = std::atoi(arg.c_str() + 9);
    } else if (arg == "--busy") {
      options.busy = true;
    } else {
      throw std::runtime_error("unknown option " + arg +
                               "; usage: flood_bench [--keys=N] [--seconds=S] [--trials=N] "
                               "[--busy]");
    }
  }
  return options;
}

// One run of the whole flood with its CPU samples: how much the game takes.
void measureCpu(const Options& options) {
  ProgramOnScreen game(NOVAFERRY_BINARY, "NOVAFERRY ver1.00");
  std::this_thread::sleep_for(milliseconds(500));
  const pid_t pid = game.process().pid();
  std::atomic<bool> stop{false};
  const auto start = Clock::now();
  std::thread typist(
      [&] { flood(game.display(), game.window(), options.keys, options.seconds, stop); });
  std::vector<double> during;
  std::vector<double> after;
  double lastCpu = cpuSeconds(pid);
  auto lastSample = start;
  std::printf("  CPU (%%) every 100 ms:");
  while (secondsSince(start) < options.seconds + 3) {
    std::this_thread::sleep_until(lastSample + milliseconds(100));
    const double cpu = cpuSeconds(pid);
    const auto now = Clock::now();
    const double share =
        100 * (cpu - lastCpu) / std::chrono::duration<double>(now - lastSample).count();
    (secondsSince(start) <= options.seconds + 0.05 ? during : after).push_back(share);
    std::printf(" %.0f", share);
    lastCpu = cpu;
    lastSample = now;
  }
  typist.join();
  const auto mean = [](const std::vector<double>& v) {
    double sum = 0;
    for (const double x : v) {
      sum += x;
    }
    return v.empty() ? 0.0 : sum / static_cast<double>(v.size());
  };
  std::vector<double> all = during;
  all.insert(all.end(), after.begin(), after.end());
  std::printf("\n  CPU: peak %.0f %%; mean %.0f %% during the flood, %.1f %% in the 3 s after it\n",
              *std::max_element(all.begin(), all.end()), mean(during), mean(after));
  std::printf("  peak resident memory: %.1f MB\n",
              static_cast<double>(peakResidentKilobytes(pid)) / 1024);
}

// A fresh game, SIGTERM at `at` seconds from the start of the flood: the
// milliseconds until it has ended, and whether it ended with status 0.
std::pair<double, bool> sigtermLatency(const Options& options, double at) {
  ProgramOnScreen game(NOVAFERRY_BINARY, "NOVAFERRY ver1.00");
  std::this_thread::sleep_for(milliseconds(300));
  const pid_t pid = game.process().pid();
  // Told of the end the moment it comes, not at the next poll.
  const int exited = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
  if (exited < 0) {
    throw std::runtime_error(std::string("pidfd_open: ") + std::strerror(errno));
  }
  std::atomic<bool> stop{false};
  const auto start = Clock::now();
  std::thread typist(
      [&] { flood(game.display(), game.window(), options.keys, options.seconds, stop); });
  std::this_thread::sleep_until(
      start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(at)));
  const auto signalled = Clock::now();
  game.process().signal(SIGTERM);
  pollfd end{exited, POLLIN, 0};
  const bool ended = ::poll(&end, 1, 60000) == 1;
  const double latency = secondsSince(signalled) * 1000;
  ::close(exited);
  stop = true;
  typist.join();
  const std::optional<ChildExit> status = game.process().waitFor(milliseconds(ended ? 5000 : 0));
  return {latency, status && WIFEXITED(status->status) && WEXITSTATUS(status->status) == 0};
}

void measureLatency(const Options& options) {
  std::mt19937 random(std::random_device{}());
  std::uniform_real_distribution<double> during(0.05, options.seconds);
  std::vector<double> latencies;
  int clean = 0;
  for (int trial = 0; trial < options.trials; ++trial) {
    // Every fourth trial once the flood is over, as a baseline.
    const double at = trial % 4 == 3 ? options.seconds + 1 : during(random);
    const auto [latency, status0] = sigtermLatency(options, at);
    latencies.push_back(latency);
    clean += status0 ? 1 : 0;
  }
  std::sort(latencies.begin(), latencies.end());
  const auto at = [&](double q) {
    return latencies[static_cast<std::size_t>(q * static_cast<double>(latencies.size() - 1) + 0.5)];
  };
  std::printf(
      "  SIGTERM to exit over %d trials (ms): min %.1f, median %.1f, 90th %.1f, max %.1f; "
      "%d ended with status 0\n",
      options.trials, at(0), at(0.5), at(0.9), at(1), clean);
  std::printf("  all (ms):");
  for (const double l : latencies) {
    std::printf(" %.1f", l);
  }
  std::printf("\n");
}

}  // namespace

int main(int argc, char** argv) {
  try {
    const Options options = parse(argc, argv);
    std::vector<std::unique_ptr<ChildProcess>> burners;
    if (options.busy) {
      for (int i = 0; i < 2; ++i) {
        burners.push_back(std::make_unique<ChildProcess>(
            std::vector<std::string>{"/bin/sh", "-c", "while :; do :; done"},
            std::vector<EnvironmentChange>{}));
      }
    }
    const std::string manager = windowManagerToUse();
    std::printf("%d key presses in %.1f s, %s, %s:\n", options.keys, options.seconds,
                manager.empty() ? "bare X server" : ("under " + manager).c_str(),
                options.busy ? "both cores kept busy" : "cores otherwise idle");
    measureCpu(options);
    measureLatency(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "flood_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
