// The key-flood stress program: the real game on its own Xvfb takes a flood of
// key events typed through XTest, 100,000 key presses (each with its release)
// in about one second, as a stuck key or a broken keyboard might send them.
//
// It prints the game's CPU use, sampled every 100 ms from the start of the
// flood until 5 s after it (the peak sample, the mean over the flood and over
// the 5 s after it, and how long after the flood it fell to idle, under 5 % of
// a core for good), its peak resident memory, and how long it takes to end after SIGTERM:
// the distribution over trials, each a fresh game signalled at a random moment
// of the flood or after it. With --floods=N it floods N fresh games for their
// CPU and N more that are closed as a window manager closes them the moment
// the flood ends, with how long each took to go and how often the window
// changed during the flood. With --busy two more processes keep both cores
// busy; with --busy-core the game is pinned to the first core, which a busy
// loop pinned there shares; NOVAFERRY_WINDOW_MANAGER=fluxbox runs everything
// under fluxbox; --stall=MS stops the game for that long as the flood
// starts, so that the flood gets ahead of it. xdotool types 6,000 to 9,000 keys a second:
// --seconds=12.5 for 100,000 keys.
//
//   bench/screen/flood_bench [--keys=N] [--seconds=S] [--trials=N] [--floods=N]
//                            [--stall=MS] [--busy] [--busy-core]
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
#include <optional>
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
  int floods = 0;
  bool busy = false;
  bool busyCore = false;
  int stallMs = 0;
};

// The game held up as the flood starts, as a core busy for a moment would.
void stall(ProgramOnScreen& game, const Options& options) {
  if (options.stallMs > 0) {
    game.process().signal(SIGSTOP);
    std::this_thread::sleep_for(milliseconds(options.stallMs));
    game.process().signal(SIGCONT);
  }
}

// The game, pinned to the first core when that core is to be shared.
std::unique_ptr<ProgramOnScreen> startGame(const Options& options) {
  std::vector<std::string> command{NOVAFERRY_BINARY};
  if (options.busyCore) {
    command.insert(command.begin(), {"/usr/bin/taskset", "-c", "0"});
  }
  return std::make_unique<ProgramOnScreen>(command, "NOVAFERRY ver1.00", Desktop{});
}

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
    } else if (arg.rfind("--floods=", 0) == 0) {
      options.floods = std::atoi(arg.c_str() + 9);
    } else if (arg == "--busy") {
      options.busy = true;
    } else if (arg.rfind("--stall=", 0) == 0) {
      options.stallMs = std::atoi(arg.c_str() + 8);
    } else if (arg == "--busy-core") {
      options.busyCore = true;
    } else {
      throw std::runtime_error("unknown option " + arg +
                               "; usage: flood_bench [--keys=N] [--seconds=S] [--trials=N] "
                               "[--floods=N] [--stall=MS] [--busy] [--busy-core]");
    }
  }
  return options;
}

// Under this share of a core the game is idle.
constexpr double idleShare = 5;

double mean(const std::vector<double>& values) {
  double sum = 0;
  for (const double x : values) {
    sum += x;
  }
  return values.empty() ? 0.0 : sum / static_cast<double>(values.size());
}

// One run of the whole flood with its CPU samples: how much the game takes,
// and how soon after the flood it is idle again (seconds; none when not
// within the 5 s sampled).
std::optional<double> measureCpu(const Options& options) {
  const std::unique_ptr<ProgramOnScreen> game = startGame(options);
  std::this_thread::sleep_for(milliseconds(500));
  const pid_t pid = game->process().pid();
  std::atomic<bool> stop{false};
  std::atomic<double> floodEnded{-1};
  const auto start = Clock::now();
  std::thread typist([&] {
    flood(game->display(), game->window(), options.keys, options.seconds, stop);
    floodEnded = secondsSince(start);
  });
  stall(*game, options);
  std::vector<double> during;
  std::vector<double> after;
  // When each sample after the flood ended, from the flood's end.
  std::vector<double> afterAt;
  double lastCpu = cpuSeconds(pid);
  auto lastSample = start;
  std::printf("  CPU (%%) every 100 ms:");
  while (floodEnded < 0 || secondsSince(start) < floodEnded + 5) {
    std::this_thread::sleep_until(lastSample + milliseconds(100));
    const double cpu = cpuSeconds(pid);
    const auto now = Clock::now();
    const double share =
        100 * (cpu - lastCpu) / std::chrono::duration<double>(now - lastSample).count();
    if (floodEnded < 0) {
      during.push_back(share);
    } else {
      after.push_back(share);
      afterAt.push_back(secondsSince(start) - floodEnded);
    }
    std::printf(" %.0f", share);
    lastCpu = cpu;
    lastSample = now;
  }
  typist.join();
  std::vector<double> all = during;
  all.insert(all.end(), after.begin(), after.end());
  // Idle from the end of the last busy sample on.
  std::optional<double> recovered = 0.0;
  for (std::size_t i = 0; i < after.size(); ++i) {
    if (after[i] >= idleShare) {
      recovered = i + 1 < after.size() ? std::optional(afterAt[i]) : std::nullopt;
    }
  }
  std::printf(
      "\n  CPU: peak %.0f %%; mean %.0f %% during the flood (%.1f s), %.1f %% in the 5 s "
      "after it; idle (under %.0f %%) ",
      *std::max_element(all.begin(), all.end()), mean(during), floodEnded.load(), mean(after),
      idleShare);
  if (recovered) {
    std::printf("%.1f s after the flood\n", *recovered);
  } else {
    std::printf("not within 5 s of the flood\n");
  }
  std::printf("  peak resident memory: %.1f MB\n",
              static_cast<double>(peakResidentKilobytes(pid)) / 1024);
  return recovered;
}

// A fresh game, closed as a window manager closes it the moment the flood
// has reached the server: the seconds until its window has left the screen
// and until the process has ended (none when not within 60 s; a sanitized
// build checks for leaks on its way out), and in how many of the window's
// pictures taken during the flood, every 250 ms, the picture had changed.
struct Closing {
  std::optional<double> windowGone;
  std::optional<double> ended;
  int changed = 0;
  int pictures = 0;
};

Closing closeAfterFlood(const Options& options) {
  const std::unique_ptr<ProgramOnScreen> game = startGame(options);
  std::this_thread::sleep_for(milliseconds(500));
  const int exited = static_cast<int>(::syscall(SYS_pidfd_open, game->process().pid(), 0));
  if (exited < 0) {
    throw std::runtime_error(std::string("pidfd_open: ") + std::strerror(errno));
  }
  std::atomic<bool> stop{false};
  std::atomic<bool> done{false};
  std::thread typist([&] {
    flood(game->display(), game->window(), options.keys, options.seconds, stop);
    done = true;
  });
  stall(*game, options);
  Closing closing;
  std::optional<Frame> last = game->capture();
  while (!done) {
    std::this_thread::sleep_for(milliseconds(250));
    std::optional<Frame> now = game->capture();
    ++closing.pictures;
    if (now && last && now->pixels != last->pixels) {
      ++closing.changed;
    }
    last = std::move(now);
  }
  typist.join();
  const auto asked = Clock::now();
  if (game->underWindowManager()) {
    game->x().askWindowManagerToClose(game->window());
  } else {
    game->x().sendDeleteWindow(game->window());
  }
  while (secondsSince(asked) < 60) {
    const std::optional<WindowGeometry> where = game->x().geometry(game->window());
    if (!where || !where->viewable) {
      closing.windowGone = secondsSince(asked);
      break;
    }
    std::this_thread::sleep_for(milliseconds(5));
  }
  pollfd end{exited, POLLIN, 0};
  if (::poll(&end, 1, 60000) == 1) {
    closing.ended = secondsSince(asked);
  }
  ::close(exited);
  return closing;
}

void measureFloods(const Options& options) {
  std::vector<double> recoveries;
  for (int run = 0; run < options.floods; ++run) {
    if (const std::optional<double> recovered = measureCpu(options)) {
      recoveries.push_back(*recovered);
    }
  }
  std::printf("  idle after the flood within 5 s in %zu of %d floods; at worst after %.1f s\n",
              recoveries.size(), options.floods,
              recoveries.empty() ? 0.0 : *std::max_element(recoveries.begin(), recoveries.end()));
  const auto seconds = [](const std::optional<double>& s) {
    return s ? std::to_string(*s).substr(0, 4) : std::string("never");
  };
  int windowsGone = 0;
  int ended = 0;
  std::printf("  closed after the flood, window gone / process ended (s):");
  for (int run = 0; run < options.floods; ++run) {
    const Closing closing = closeAfterFlood(options);
    windowsGone += closing.windowGone && *closing.windowGone <= 1 ? 1 : 0;
    ended += closing.ended && *closing.ended <= 1 ? 1 : 0;
    std::printf(" %s/%s (window changed in %d of %d pictures)", seconds(closing.windowGone).c_str(),
                seconds(closing.ended).c_str(), closing.changed, closing.pictures);
  }
  std::printf("\n  within 1 s of the close: window gone in %d, process ended in %d of %d floods\n",
              windowsGone, ended, options.floods);
}

// A fresh game, SIGTERM at `at` seconds from the start of the flood: the
// milliseconds until it has ended, and whether it ended with status 0.
std::pair<double, bool> sigtermLatency(const Options& options, double at) {
  const std::unique_ptr<ProgramOnScreen> started = startGame(options);
  ProgramOnScreen& game = *started;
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
  if (options.trials <= 0) {
    return;
  }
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
    const std::vector<std::string> burner{"/bin/sh", "-c", "while :; do :; done"};
    if (options.busy) {
      for (int i = 0; i < 2; ++i) {
        burners.push_back(std::make_unique<ChildProcess>(burner, std::vector<EnvironmentChange>{}));
      }
    }
    if (options.busyCore) {
      std::vector<std::string> pinned{"/usr/bin/taskset", "-c", "0"};
      pinned.insert(pinned.end(), burner.begin(), burner.end());
      burners.push_back(std::make_unique<ChildProcess>(pinned, std::vector<EnvironmentChange>{}));
    }
    const std::string manager = windowManagerToUse();
    std::printf("%d key presses in %.1f s, %s, %s:\n", options.keys, options.seconds,
                manager.empty() ? "bare X server" : ("under " + manager).c_str(),
                options.busy       ? "both cores kept busy"
                : options.busyCore ? "the game pinned to a core a busy loop shares"
                                   : "cores otherwise idle");
    if (options.floods > 0) {
      measureFloods(options);
    } else {
      measureCpu(options);
    }
    measureLatency(options);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "flood_bench: %s\n", error.what());
    return 1;
  }
  return 0;
}
