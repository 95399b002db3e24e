// The screen benchmark: the game against a minimal SDL program, side by side.
//
//   (a) the time to compose and present one frame: the game's window in play
//       and on its title screen, against presenting the background picture
//       alone; in process, on SDL's offscreen driver with the software
//       renderer, as the game draws.
//   (b) whole-process CPU time and peak memory of the real programs, each on
//       its own Xvfb: 20 s on the title screen and 20 s of play, for the game
//       and for screen_baseline (a 500 x 350 picture and seven 32 x 32
//       sprites moving at the game's tick).
//
// Not a test: it takes about 90 s. Run it from a build directory with
//   bench/screen/screen_bench [--phase-seconds=20] [Google Benchmark flags]
#include <SDL.h>
#include <X11/keysym.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

#include "assets/pictures.h"
#include "core/title_screen.h"
#include "harness/playfield.h"
#include "harness/program_on_screen.h"
#include "rules/game.h"
#include "screen/font_book.h"
#include "screen/font_lookup.h"
#include "screen/form1.h"
#include "screen/sdl_session.h"

namespace {

using namespace novaferry;
using std::chrono::milliseconds;

// ---- (a) one frame, in process -------------------------------------------

// The game's window as the binary builds it, its box never shown.
struct GameWindow {
  SdlSession sdl;
  FontBook fonts{lookUpFonts(titleScreenText())};
  Form1 form{fonts, [](SDL_Window*, std::string_view, std::string_view) {}};
  Game game{form};

  GameWindow() {
    game.Form_Load();
    form.show();
  }

  // A key starts the game; a few ticks bring every sprite on screen.
  void startPlaying() {
    std::uint16_t key = 32;
    game.Form_KeyDown(key, 0);
    for (int i = 0; i < 10; ++i) {
      game.Timer1_Timer();
    }
    form.present();
  }
};

GameWindow& gameWindow() {
  static GameWindow window;
  return window;
}

void BM_GameFrameInPlay(benchmark::State& state) {
  GameWindow& window = gameWindow();
  window.startPlaying();
  for (auto _ : state) {
    window.form.invalidate();
    window.form.present();
  }
}

void BM_GameFrameOnTitleScreen(benchmark::State& state) {
  GameWindow& window = gameWindow();
  // Back to a fresh title screen, as after a game over.
  window.form.setTitleVisible(true);
  window.game.Form_Load();
  for (auto _ : state) {
    window.form.invalidate();
    window.form.present();
  }
}

// A window of the same size and renderer that presents only the background.
void BM_BackgroundOnlyFrame(benchmark::State& state) {
  gameWindow();  // SDL starts once, for all the frames
  SDL_Window* window =
      SDL_CreateWindow("background only", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                       e2e::clientWidth, e2e::clientHeight, 0);
  SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  SDL_Texture* background =
      SDL_CreateTextureFromSurface(renderer, loadPicture(Picture::background).get());
  for (auto _ : state) {
    SDL_RenderCopy(renderer, background, nullptr, nullptr);
    SDL_RenderPresent(renderer);
  }
  SDL_DestroyTexture(background);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
}

BENCHMARK(BM_GameFrameInPlay)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GameFrameOnTitleScreen)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BackgroundOnlyFrame)->Unit(benchmark::kMicrosecond);

// Keeps the figures of every run for the summary, and prints as usual.
class KeepingReporter : public benchmark::ConsoleReporter {
 public:
  void ReportRuns(const std::vector<Run>& runs) override {
    for (const Run& run : runs) {
      microseconds_[run.benchmark_name()] = run.GetAdjustedCPUTime();
    }
    ConsoleReporter::ReportRuns(runs);
  }
  // Zero for a benchmark that did not run.
  double microseconds(const std::string& name) const {
    const auto found = microseconds_.find(name);
    return found == microseconds_.end() ? 0.0 : found->second;
  }

 private:
  std::map<std::string, double> microseconds_;
};

// ---- (b) whole processes under Xvfb --------------------------------------

struct ProcessFigures {
  double phaseCpuSeconds = 0;  // user + system during the measured phase
  double wholeCpuSeconds = 0;  // user + system of the whole run, start included
  double peakMiB = 0;          // largest resident set of the whole run
  int gameOvers = 0;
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

double seconds(const timeval& time) {
  return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

ProcessFigures measure(const std::string& program, const std::string& windowName, bool play,
                       int phaseSeconds) {
  e2e::ProgramOnScreen run(program, windowName);
  const auto drawn = [](const e2e::Frame& frame) {
    return std::any_of(frame.pixels.begin(), frame.pixels.end(),
                       [](e2e::Rgb pixel) { return pixel != 0; });
  };
  if (!run.waitForFrame(drawn, e2e::startTimeout)) {
    throw std::runtime_error(program + " never drew its window");
  }
  // Let the start settle before measuring.
  std::this_thread::sleep_for(milliseconds(1000));
  ProcessFigures figures;
  if (play) {
    run.typeKey(XK_space);
  }
  const double cpuBefore = cpuSecondsSoFar(run.process().pid());
  const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(phaseSeconds);
  while (std::chrono::steady_clock::now() < end) {
    std::this_thread::sleep_for(milliseconds(100));
    // A cab may end the game: dismiss the box and play on.
    if (const std::optional<Window> box = run.x().findWindow("GAME OVER")) {
      run.x().typeKey(*box, XK_Return);
      std::this_thread::sleep_for(milliseconds(100));
      run.typeKey(XK_space);
      ++figures.gameOvers;
    }
  }
  figures.phaseCpuSeconds = cpuSecondsSoFar(run.process().pid()) - cpuBefore;
  run.process().signal(SIGTERM);
  const std::optional<e2e::ChildExit> ended = run.process().waitFor(milliseconds(10000));
  if (!ended) {
    throw std::runtime_error(program + " did not end on SIGTERM");
  }
  figures.wholeCpuSeconds = seconds(ended->usage.ru_utime) + seconds(ended->usage.ru_stime);
  figures.peakMiB = static_cast<double>(ended->usage.ru_maxrss) / 1024.0;
  return figures;
}

int phaseSecondsFrom(int argc, char** argv) {
  int phaseSeconds = 20;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const std::string flag = "--phase-seconds=";
    if (argument.rfind(flag, 0) == 0) {
      phaseSeconds = std::stoi(argument.substr(flag.size()));
    } else {
      throw std::runtime_error("unknown argument " + argument);
    }
  }
  return phaseSeconds;
}

void printRow(const char* phase, const char* program, const ProcessFigures& f, int phaseSeconds) {
  std::printf("  %-13s %-10s %9.3f s %7.2f %% %12.3f s %10.1f MiB %6d\n", phase, program,
              f.phaseCpuSeconds, 100.0 * f.phaseCpuSeconds / phaseSeconds, f.wholeCpuSeconds,
              f.peakMiB, f.gameOvers);
}

int run(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const int phaseSeconds = phaseSecondsFrom(argc, argv);

  std::printf(
      "(a) One frame composed and presented, in process (offscreen driver, software "
      "renderer)\n");
  ::setenv("SDL_VIDEODRIVER", "offscreen", 1);
  KeepingReporter reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);

  std::printf("\n(b) Whole process on Xvfb, %d s per phase (one run per row)\n", phaseSeconds);
  const ProcessFigures gameTitle = measure(NOVAFERRY_BINARY, e2e::gameCaption, false, phaseSeconds);
  const ProcessFigures baseTitle =
      measure(BASELINE_BINARY, "NOVAFERRY baseline", false, phaseSeconds);
  const ProcessFigures gamePlay = measure(NOVAFERRY_BINARY, e2e::gameCaption, true, phaseSeconds);
  const ProcessFigures basePlay =
      measure(BASELINE_BINARY, "NOVAFERRY baseline", true, phaseSeconds);

  const double playFrame = reporter.microseconds("BM_GameFrameInPlay");
  const double titleFrame = reporter.microseconds("BM_GameFrameOnTitleScreen");
  const double backgroundFrame = reporter.microseconds("BM_BackgroundOnlyFrame");
  std::printf("\nSummary\n");
  std::printf("  (a) frame                      CPU per frame   vs background only\n");
  std::printf("      game in play             %10.1f us   %6.2fx\n", playFrame,
              playFrame / backgroundFrame);
  std::printf("      game on title screen     %10.1f us   %6.2fx\n", titleFrame,
              titleFrame / backgroundFrame);
  std::printf("      background only          %10.1f us   %6.2fx\n", backgroundFrame, 1.0);
  std::printf(
      "\n  (b) phase         program     CPU in phase   CPU %%   whole-run CPU    peak "
      "memory  game overs\n");
  printRow("title screen", "game", gameTitle, phaseSeconds);
  printRow("title screen", "baseline", baseTitle, phaseSeconds);
  printRow("play", "game", gamePlay, phaseSeconds);
  printRow("play", "baseline", basePlay, phaseSeconds);
  std::printf("\n  title screen CPU, game:        %.3f s in %d s (aim: near zero)\n",
              gameTitle.phaseCpuSeconds, phaseSeconds);
  std::printf("  play CPU, game / baseline:     %.2fx (aim: at most 1.25x)\n",
              gamePlay.phaseCpuSeconds / basePlay.phaseCpuSeconds);
  std::printf(
      "  peak memory, game / baseline:  %.2fx on the title screen, %.2fx in play "
      "(aim: at most 1.3x)\n",
      gameTitle.peakMiB / baseTitle.peakMiB, gamePlay.peakMiB / basePlay.peakMiB);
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
