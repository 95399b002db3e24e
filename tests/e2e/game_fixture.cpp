#include "tests/e2e/game_fixture.h"

#include <X11/keysym.h>

#include <string>
#include <thread>

namespace novaferry::e2e {

using std::chrono::milliseconds;

bool showsTitleScreen(const Frame& frame) {
  return countColour(frame, colour::titleFace, 0, 0, frame.width - 1, frame.height - 1) > 500;
}

const char* nameOf(Phase phase) {
  switch (phase) {
    case Phase::titleScreen:
      return "OnTheTitleScreen";
    case Phase::play:
      return "InPlay";
    case Phase::gameOverBox:
      return "WithTheGameOverBoxOpen";
  }
  return "";
}

void GameOnScreen::reach(Phase phase) {
  if (phase == Phase::play) {
    game_->typeKey(XK_space);
    ASSERT_FALSE(watchTaxi([](const TaxiSighting&) { return true; }, milliseconds(10000)).empty())
        << "the taxi did not show";
  }
  if (phase == Phase::gameOverBox) {
    std::string failure;
    ASSERT_TRUE(playUntilGameOver(failure)) << failure;
  }
}

void GameOnScreen::SetUp() {
  game_ = std::make_unique<ProgramOnScreen>(NOVAFERRY_BINARY, gameCaption, desktop_);
  const std::optional<Frame> title = game_->waitForFrame(showsTitleScreen, startTimeout);
  ASSERT_TRUE(title) << "the title screen did not come up";
  titleAtStart_ = *title;
}

std::vector<TaxiSighting> GameOnScreen::watchTaxi(
    const std::function<bool(const TaxiSighting&)>& done, milliseconds timeout) {
  std::vector<TaxiSighting> seen;
  game_->waitForFrame(
      [&](const Frame& frame) {
        const std::optional<TaxiSighting> taxi = findTaxi(frame);
        if (!taxi) {
          return false;
        }
        seen.push_back(*taxi);
        return done(*taxi);
      },
      timeout);
  return seen;
}

std::string flyToTheFootOfTheLeftShaft(const std::function<std::optional<Frame>()>& playfield,
                                       const std::function<void(KeySym)>& typeKey) {
  constexpr int leftShaft = 105;
  typeKey(XK_space);
  // Down works only within 16 pixels of the shaft, so it is pressed again and
  // again while the taxi flies past; Right sends the taxi back should it
  // reach the wall first.
  const auto deadline = std::chrono::steady_clock::now() + milliseconds(20000);
  std::optional<TaxiSighting> taxi;
  for (;;) {
    const std::optional<Frame> frame = playfield();
    taxi = frame ? findTaxi(*frame) : std::nullopt;
    if (taxi && taxi->x == leftShaft && taxi->y == floorLine(3)) {
      return {};
    }
    if (std::chrono::steady_clock::now() >= deadline) {
      return "the taxi did not come down the left shaft; last seen at x " +
             std::to_string(taxi ? taxi->x : -1) + " y " + std::to_string(taxi ? taxi->y : -1);
    }
    if (taxi && taxi->x == 60) {
      typeKey(XK_Right);
    }
    if (frame && (!taxi || taxi->y == floorLine(0))) {
      typeKey(XK_Down);
    }
    std::this_thread::sleep_for(milliseconds(5));
  }
}

std::optional<Window> GameOnScreen::playUntilGameOver(std::string& failure) {
  failure = flyToTheFootOfTheLeftShaft([this] { return game_->capture(); },
                                       [this](KeySym key) { game_->typeKey(key); });
  if (!failure.empty()) {
    return std::nullopt;
  }
  const std::optional<Window> box = game_->x().waitForWindow("GAME OVER", milliseconds(60000));
  if (!box) {
    failure = "no cab hit the taxi within a minute";
  }
  return box;
}

}  // namespace novaferry::e2e
