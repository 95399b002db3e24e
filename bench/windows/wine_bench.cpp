// The Windows game under Wine, on Xvfb: how long it takes from its start to
// the title screen, and how many ticks a second it runs, measured from the
// taxi's steps over straight flights.
//   NOVAFERRY_WINE=... NOVAFERRY_WINDOWS_GAME=... WINEPREFIX=... wine_bench [--starts=N]
//   [--seconds=S]
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <stdexcept>
#include <string>
#include <vector>

#include "harness/playfield.h"
#include "harness/program_on_screen.h"
#include "harness/tick_rate.h"

namespace {

using namespace novaferry::e2e;
using std::chrono::milliseconds;

// Finds the first argument that starts with `name` followed by '=' and returns the number after
// it; a bare name without '=' is passed over, and text that is not a number reads as 0.
int option(int argc, char** argv, const char* name, int otherwise) {
  const std::size_t length = std::strlen(name);
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], name, length) == 0 && argv[i][length] == '=') {
      return std::atoi(argv[i] + length + 1);
    }
  }
  return otherwise;
}

// Wine and the game's path become the command, so the game runs as wine's first argument; both
// variables must be set for every start.
std::vector<std::string> command() {
  const char* wine = std::getenv("NOVAFERRY_WINE");
  const char* game = std::getenv("NOVAFERRY_WINDOWS_GAME");
  if (wine == nullptr || game == nullptr) {
    throw std::runtime_error("set NOVAFERRY_WINE and NOVAFERRY_WINDOWS_GAME");
  }
  return {wine, game};
}

// More than 500 pixels of the title's face colour anywhere in the frame count as the title screen.
bool showsTitleScreen(const Frame& frame) {
  return countColour(frame, colour::titleFace, 0, 0, frame.width - 1, frame.height - 1) > 500;
}

}  // namespace

int main(int argc, char** argv) {
  try {
    // Zero, negative or unreadable values are raised to 1, so `startup` is never empty when its
    // middle is read below.
    const int starts = std::max(1, option(argc, argv, "--starts", 5));
    const int seconds = std::max(1, option(argc, argv, "--seconds", 5));
    std::vector<double> startup;
    for (int i = 0; i < starts; ++i) {
      ProgramOnScreen game(command(), gameCaption, Desktop{});
      if (!game.waitForFrame(showsTitleScreen, startTimeout)) {
        throw std::runtime_error("the title screen did not come up");
      }
      startup.push_back(
          std::chrono::duration<double>(std::chrono::steady_clock::now() - game.started()).count());
      // Only the last start goes on to measure the tick rate; the earlier ones give start-up times
      // alone.
      if (i + 1 < starts) {
        continue;
      }
      std::string failure;
      // Passes the seconds asked for and twelve times as long: with the default 5, that is 5000 ms
      // and 60000 ms.
      const TickRate rate = measureTickRate(game, milliseconds(seconds * 1000),
                                            milliseconds(seconds * 12000), failure);
      if (!failure.empty()) {
        throw std::runtime_error(failure);
      }
      std::printf(
          "ticks per second: %.3f in the median leg, %.3f over all %d legs, %.2f s of flight\n",
          rate.medianLegTicksPerSecond, rate.ticksPerSecond, rate.legs, rate.secondsFlown);
    }
    // Sorted, the middle entry is the median for an odd count; for an even count it is the upper
    // of the two middle ones, e.g. index 2 of 4.
    std::sort(startup.begin(), startup.end());
    std::printf(
        "start to title screen: median %.2f s, fastest %.2f s, slowest %.2f s (%d starts)\n",
        startup[startup.size() / 2], startup.front(), startup.back(), starts);
    return 0;
  } catch (const std::exception& error) {
    std::fprintf(stderr, "wine_bench: %s\n", error.what());
    return 1;
  }
}
