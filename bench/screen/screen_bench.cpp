// The screen benchmark: the game against two minimal SDL programs that show
// the same 500 x 350 picture with seven sprites moving at the game's tick
// (screen_baseline full: the whole frame each tick through the software
// renderer; screen_baseline rects: only the changed rectangles through the
// window surface). Each program runs on its own Xvfb; the three take turns
// within every round, and each figure is the median over the rounds:
//
//   start-up    from starting the program to its first drawn picture (the
//               game's title screen)
//   title CPU   the program's CPU time while it waits on its first screen
//   play CPU    the program's and the X server's CPU time in play
//   peak RSS    the program's largest resident set over the whole run
//   latency     the game only, after its play phase: from an arrow key sent
//               to the first frame on screen that shows the taxi turned,
//               median and 95th percentile of its trials
//
// Each round also starts the game on Wayland (a weston nested on its own
// Xvfb, drawing in software as the game's EGL does) for its start-up, its
// CPU on the title screen and its peak RSS, against the game on X.
//
// Not a test: with the defaults it runs for about ten minutes.
//   bench/screen/screen_bench [--rounds=5] [--phase-seconds=20] [--latency-trials=40]
#include <X11/keysym.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <fstream>
#include <random>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/game_timers.h"
#include "harness/playfield.h"
#include "harness/program_on_screen.h"
#include "harness/weston_on_screen.h"

namespace {

using namespace novaferry;
using std::chrono::milliseconds;

struct Program {
  const char* name;
  std::vector<std::string> command;
  std::string windowName;
};

struct Figures {
  double startMs = 0;
  double titleCpu = 0;  // seconds
  double playCpu = 0;
  double playServerCpu = 0;
  double peakMiB = 0;
  int gameOvers = 0;
  std::vector<double> latenciesMs;  // the game's only
};

// User plus system time the process has used so far, all its threads.
double cpuSecondsSoFar(pid_t pid) {
  std::ifstream file("/proc/" + std::to_string(pid) + "/stat");
  std::stringstream text;
  text << file.rdbuf();
  const std::string stat = text.str();
  std::istringstream fields(stat.substr(stat.rfind(')') + 2));
  std::string field;
  double ticks = 0;
  // Fields 14 and 15, utime and stime, counting from the pid as field 1.
  for (int number = 3; number <= 15 && fields >> field; ++number) {
    if (number >= 14) {
      ticks += std::stod(field);
    }
  }
  return ticks / static_cast<double>(::sysconf(_SC_CLK_TCK));
}

bool firstPictureDrawn(const e2e::Frame& frame) {
  return e2e::countColour(frame, e2e::colour::titleFace, 0, 0, frame.width - 1, frame.height - 1) >
             500 ||
         e2e::countColour(frame, e2e::colour::ground, 0, 0, frame.width - 1, frame.height - 1) >
             500;
}

// A cab may end the game: dismiss the box and play on.
bool playOnAfterGameOver(e2e::ProgramOnScreen& run) {
  // The box's title bar is the only navy the game draws.
  constexpr e2e::Rgb titleBar = 0x000080;
  const std::optional<e2e::Frame> frame = run.capture();
  if (!frame ||
      e2e::countColour(*frame, titleBar, 0, 0, frame->width - 1, frame->height - 1) < 1000) {
    return false;
  }
  run.typeKey(XK_Return);
  std::this_thread::sleep_for(milliseconds(100));
  run.typeKey(XK_space);
  return true;
}

// Turns the taxi round, again and again, each time timing the key to the
// first frame that shows it turned. Trials start at random moments of the
// tick, and a trial cut short by a game over is not counted.
std::vector<double> latencies(e2e::ProgramOnScreen& run, int trials) {
  std::vector<double> found;
  std::mt19937 random(12345);
  std::uniform_int_distribution<int> pause(20, 36);
  run.x().giveKeyboard(run.window());
  const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(60);
  while (static_cast<int>(found.size()) < trials && std::chrono::steady_clock::now() < giveUp) {
    std::this_thread::sleep_for(milliseconds(pause(random)));
    std::optional<e2e::Frame> frame = run.x().capture(run.window());
    const std::optional<e2e::TaxiSighting> taxi = frame ? e2e::findTaxi(*frame) : std::nullopt;
    if (!taxi) {
      if (playOnAfterGameOver(run)) {
        run.x().giveKeyboard(run.window());
      }
      continue;
    }
    const bool wasFacingRight = taxi->facingRight;
    const auto sent = std::chrono::steady_clock::now();
    run.x().pressKey(wasFacingRight ? XK_Left : XK_Right);
    const std::optional<e2e::Frame> turned = run.x().waitForFrame(
        run.window(),
        [&](const e2e::Frame& f) {
          const std::optional<e2e::TaxiSighting> now = e2e::findTaxi(f);
          return now && now->facingRight != wasFacingRight;
        },
        milliseconds(200));
    if (turned) {
      found.push_back(
          std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - sent)
              .count());
    }
  }
  return found;
}

double percentile(std::vector<double> values, double fraction) {
  std::sort(values.begin(), values.end());
  return values[static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1))];
}

struct PlayCpu {
  double program = 0;
  double server = 0;
  int gameOvers = 0;
};

// The program's and the X server's CPU time in play, counted in slices of
// 100 ms. A cab may end the game: the slices around it (the box, the title
// screen, the new start) are left out, so that the figures are those of
// flying alone, given for the whole phase.
PlayCpu playFor(e2e::ProgramOnScreen& run, int phaseSeconds) {
  using Clock = std::chrono::steady_clock;
  constexpr int slicesAfterGameOver = 5;
  PlayCpu counted;
  double countedSeconds = 0;
  PlayCpu pending;  // the last slice, kept back in case the next one sees a game over
  double pendingSeconds = 0;
  int leftOut = 0;
  double program = cpuSecondsSoFar(run.process().pid());
  double server = cpuSecondsSoFar(run.serverPid());
  Clock::time_point sliceStart = Clock::now();
  const Clock::time_point end = sliceStart + std::chrono::seconds(phaseSeconds);
  while (Clock::now() < end) {
    std::this_thread::sleep_for(milliseconds(100));
    const bool gameOver = playOnAfterGameOver(run);
    const double programNow = cpuSecondsSoFar(run.process().pid());
    const double serverNow = cpuSecondsSoFar(run.serverPid());
    const Clock::time_point now = Clock::now();
    if (gameOver) {
      ++counted.gameOvers;
      pending = PlayCpu{};
      pendingSeconds = 0;
      leftOut = slicesAfterGameOver;
    } else if (leftOut > 0) {
      --leftOut;
    } else {
      counted.program += pending.program;
      counted.server += pending.server;
      countedSeconds += pendingSeconds;
      pending = PlayCpu{programNow - program, serverNow - server, 0};
      pendingSeconds = std::chrono::duration<double>(now - sliceStart).count();
    }
    program = programNow;
    server = serverNow;
    sliceStart = now;
  }
  if (countedSeconds <= 0) {
    throw std::runtime_error("every slice of play saw a game over");
  }
  const double scale = phaseSeconds / countedSeconds;
  return PlayCpu{counted.program * scale, counted.server * scale, counted.gameOvers};
}

// One run of a program: its start, a phase on its first screen, a phase of play.
Figures measure(const Program& program, int phaseSeconds, int latencyTrials) {
  e2e::ProgramOnScreen run(program.command, program.windowName, {});
  Figures figures;
  if (!run.waitForFrame(firstPictureDrawn, e2e::startTimeout)) {
    throw std::runtime_error(std::string(program.name) + " never drew its window");
  }
  figures.startMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - run.started())
          .count();
  const pid_t pid = run.process().pid();
  double before = cpuSecondsSoFar(pid);
  std::this_thread::sleep_for(std::chrono::seconds(phaseSeconds));
  figures.titleCpu = cpuSecondsSoFar(pid) - before;

  run.typeKey(XK_space);
  const PlayCpu play = playFor(run, phaseSeconds);
  figures.playCpu = play.program;
  figures.playServerCpu = play.server;
  figures.gameOvers = play.gameOvers;
  if (latencyTrials > 0) {
    figures.latenciesMs = latencies(run, latencyTrials);
  }
  run.process().signal(SIGTERM);
  const std::optional<e2e::ChildExit> ended = run.process().waitFor(milliseconds(10000));
  if (!ended) {
    throw std::runtime_error(std::string(program.name) + " did not end on SIGTERM");
  }
  figures.peakMiB = static_cast<double>(ended->usage.ru_maxrss) / 1024.0;
  return figures;
}

// The game on Wayland: its start, a phase on its title screen, its end.
Figures measureOnWayland(int phaseSeconds) {
  e2e::ProgramOnWeston run(NOVAFERRY_BINARY, {{"SDL_VIDEODRIVER", "wayland"}});
  Figures figures;
  if (!run.waitForFrame(firstPictureDrawn, e2e::startTimeout)) {
    throw std::runtime_error("the game never drew its window on Wayland");
  }
  figures.startMs =
      std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - run.started())
          .count();
  const pid_t pid = run.process().pid();
  const double before = cpuSecondsSoFar(pid);
  std::this_thread::sleep_for(std::chrono::seconds(phaseSeconds));
  figures.titleCpu = cpuSecondsSoFar(pid) - before;
  run.process().signal(SIGTERM);
  const std::optional<e2e::ChildExit> ended = run.process().waitFor(milliseconds(10000));
  if (!ended) {
    throw std::runtime_error("the game on Wayland did not end on SIGTERM");
  }
  figures.peakMiB = static_cast<double>(ended->usage.ru_maxrss) / 1024.0;
  return figures;
}

double median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  const std::size_t middle = values.size() / 2;
  return values.size() % 2 == 1 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

Figures medianOf(const std::vector<Figures>& runs) {
  const auto of = [&](double Figures::*field) {
    std::vector<double> values;
    for (const Figures& run : runs) {
      values.push_back(run.*field);
    }
    return median(values);
  };
  Figures m;
  m.startMs = of(&Figures::startMs);
  m.titleCpu = of(&Figures::titleCpu);
  m.playCpu = of(&Figures::playCpu);
  m.playServerCpu = of(&Figures::playServerCpu);
  m.peakMiB = of(&Figures::peakMiB);
  for (const Figures& run : runs) {
    m.gameOvers += run.gameOvers;
    m.latenciesMs.insert(m.latenciesMs.end(), run.latenciesMs.begin(), run.latenciesMs.end());
  }
  return m;
}

int valueOf(const std::string& argument, const std::string& flag, int fallback) {
  return argument.rfind(flag, 0) == 0 ? std::stoi(argument.substr(flag.size())) : fallback;
}

int run(int argc, char** argv) {
  int rounds = 5;
  int phaseSeconds = 20;
  int latencyTrials = 40;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (argument.rfind("--rounds=", 0) != 0 && argument.rfind("--phase-seconds=", 0) != 0 &&
        argument.rfind("--latency-trials=", 0) != 0) {
      throw std::runtime_error("unknown argument " + argument);
    }
    rounds = valueOf(argument, "--rounds=", rounds);
    phaseSeconds = valueOf(argument, "--phase-seconds=", phaseSeconds);
    latencyTrials = valueOf(argument, "--latency-trials=", latencyTrials);
  }
  const std::array<Program, 3> programs{{
      {"game", {NOVAFERRY_BINARY}, e2e::gameCaption},
      {"full", {BASELINE_BINARY, "full"}, "NOVAFERRY baseline full"},
      {"rects", {BASELINE_BINARY, "rects"}, "NOVAFERRY baseline rects"},
  }};
  std::array<std::vector<Figures>, 3> runs;
  std::vector<Figures> onWayland;
  std::printf("%d rounds, %d s on the first screen and %d s of play per run\n", rounds,
              phaseSeconds, phaseSeconds);
  for (int round = 0; round < rounds; ++round) {
    // The programs take turns, each round starting with the next one.
    for (std::size_t turn = 0; turn < programs.size(); ++turn) {
      const std::size_t which = (turn + static_cast<std::size_t>(round)) % programs.size();
      runs[which].push_back(measure(programs[which], phaseSeconds, which == 0 ? latencyTrials : 0));
      const Figures& f = runs[which].back();
      std::printf(
          "  round %d %-6s start %6.1f ms  title %.3f s  play %.3f s + X %.3f s  %.1f MiB\n",
          round + 1, programs[which].name, f.startMs, f.titleCpu, f.playCpu, f.playServerCpu,
          f.peakMiB);
      std::fflush(stdout);
    }
    onWayland.push_back(measureOnWayland(phaseSeconds));
    const Figures& f = onWayland.back();
    std::printf("  round %d wayland start %6.1f ms  title %.3f s  %.1f MiB\n", round + 1, f.startMs,
                f.titleCpu, f.peakMiB);
    std::fflush(stdout);
  }
  std::array<Figures, 3> m{};
  for (std::size_t i = 0; i < programs.size(); ++i) {
    m[i] = medianOf(runs[i]);
  }
  const Figures& game = m[0];
  std::printf(
      "\nMedians of %d rounds (play CPU leaves out the moments around each of "
      "the game's %d game overs)\n",
      rounds, game.gameOvers);
  std::printf("  %-6s %10s %10s %10s %10s %12s %10s\n", "", "start-up", "title CPU", "play CPU",
              "X CPU", "play+X CPU", "peak RSS");
  for (std::size_t i = 0; i < programs.size(); ++i) {
    std::printf("  %-6s %7.1f ms %8.3f s %8.3f s %8.3f s %10.3f s %6.1f MiB\n", programs[i].name,
                m[i].startMs, m[i].titleCpu, m[i].playCpu, m[i].playServerCpu,
                m[i].playCpu + m[i].playServerCpu, m[i].peakMiB);
  }
  for (std::size_t i = 1; i < programs.size(); ++i) {
    const Figures& base = m[i];
    std::printf("  game / %-6s %6.2fx %9.2fx %9.2fx %9.2fx %11.2fx %9.2fx\n", programs[i].name,
                game.startMs / base.startMs, game.titleCpu / std::max(base.titleCpu, 0.01),
                game.playCpu / base.playCpu, game.playServerCpu / base.playServerCpu,
                (game.playCpu + game.playServerCpu) / (base.playCpu + base.playServerCpu),
                game.peakMiB / base.peakMiB);
  }
  std::printf(
      "  (title CPU ratios are against at least 0.01 s; CPU is counted in clock ticks of "
      "%ld Hz)\n",
      ::sysconf(_SC_CLK_TCK));
  const Figures wayland = medianOf(onWayland);
  std::printf(
      "\nThe game on Wayland (a nested weston), medians: start-up %.1f ms (%.2fx on X), title "
      "CPU %.3f s (%.2fx), peak RSS %.1f MiB (%.2fx)\n",
      wayland.startMs, wayland.startMs / game.startMs, wayland.titleCpu,
      wayland.titleCpu / std::max(game.titleCpu, 0.01), wayland.peakMiB,
      wayland.peakMiB / game.peakMiB);
  if (!game.latenciesMs.empty()) {
    std::printf(
        "\nKey to screen, the game: median %.1f ms, 95th percentile %.1f ms, max %.1f ms "
        "(%zu trials; a tick is %.1f ms)\n",
        percentile(game.latenciesMs, 0.5), percentile(game.latenciesMs, 0.95),
        percentile(game.latenciesMs, 1.0), game.latenciesMs.size(),
        std::chrono::duration<double, std::milli>(novaferry::tickPeriod).count());
  }
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    return run(argc, argv);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "screen_bench: %s\n", error.what());
    return 1;
  }
}
