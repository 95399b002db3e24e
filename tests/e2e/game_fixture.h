#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/e2e/playfield.h"
#include "tests/e2e/program_on_screen.h"

namespace novaferry::e2e {

// Enough face pixels of the title word to tell that the title screen is up.
inline bool showsTitleScreen(const Frame& frame) {
  return countColour(frame, colour::titleFace, 0, 0, frame.width - 1, frame.height - 1) > 500;
}

// The game on its own X server, its title screen up.
class GameOnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    game_ = std::make_unique<ProgramOnScreen>(NOVAFERRY_BINARY, gameCaption);
    const std::optional<Frame> title = game_->waitForFrame(showsTitleScreen, startTimeout);
    ASSERT_TRUE(title) << "the title screen did not come up";
    titleAtStart_ = *title;
  }

  ProgramOnScreen& game() { return *game_; }

  // The taxi in every frame until `done` says enough or `timeout` passes.
  std::vector<TaxiSighting> watchTaxi(const std::function<bool(const TaxiSighting&)>& done,
                                      std::chrono::milliseconds timeout) {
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

  std::unique_ptr<ProgramOnScreen> game_;
  Frame titleAtStart_;
};

}  // namespace novaferry::e2e
