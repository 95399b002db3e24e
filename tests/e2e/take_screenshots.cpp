// Writes the README's screenshots from the real game on a private X server:
// title.png, the title screen at start, and play.png, the taxi flying right
// along the top floor with the passenger it has just collected.
//
//   e2e_screenshots <path to novaferry> <output folder>
#include <X11/keysym.h>

#include <cstdio>
#include <exception>
#include <stdexcept>
#include <string>

#include "harness/playfield.h"
#include "harness/program_on_screen.h"

namespace {

using namespace novaferry::e2e;
using std::chrono::milliseconds;

bool taxiMatches(const Frame& frame, bool (*wanted)(const TaxiSighting&)) {
  const std::optional<TaxiSighting> taxi = findTaxi(frame);
  return taxi && wanted(*taxi);
}

Frame waitFor(ProgramOnScreen& game, const std::function<bool(const Frame&)>& wanted,
              const char* what) {
  const std::optional<Frame> frame = game.waitForFrame(wanted, milliseconds(20000));
  if (!frame) {
    throw std::runtime_error(std::string("the game never showed ") + what);
  }
  return *frame;
}

void takeScreenshots(const std::string& game, const std::string& folder) {
  ProgramOnScreen run(game, gameCaption);
  const Frame title = waitFor(
      run,
      [](const Frame& frame) {
        return countColour(frame, colour::titleFace, 0, 0, frame.width - 1, frame.height - 1) > 500;
      },
      "its title screen");
  savePng(title, folder + "/title.png");

  run.typeKey(XK_space);
  waitFor(
      run,
      [](const Frame& frame) {
        return taxiMatches(frame, [](const TaxiSighting& t) { return t.carrying; });
      },
      "the taxi collecting its passenger");
  run.typeKey(XK_Right);
  const Frame play = waitFor(
      run,
      [](const Frame& frame) {
        return taxiMatches(
            frame, [](const TaxiSighting& t) { return t.carrying && t.facingRight && t.x >= 180; });
      },
      "the taxi flying right with its passenger");
  savePng(play, folder + "/play.png");
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: e2e_screenshots <path to novaferry> <output folder>\n");
    return 2;
  }
  try {
    takeScreenshots(argv[1], argv[2]);
  } catch (const std::exception& error) {
    std::fprintf(stderr, "e2e_screenshots: %s\n", error.what());
    return 1;
  }
  return 0;
}
