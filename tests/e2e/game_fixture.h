#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/form1.h"
#include "harness/playfield.h"
#include "harness/program_on_screen.h"

namespace novaferry::e2e {

// Enough face pixels of the title word to tell that the title screen is up.
bool showsTitleScreen(const Frame& frame);

// Starts a game and flies the taxi down the left shaft to its foot, where
// the cabs of the bottom floor cannot pass it. Each shaft they enter there
// leads them level with the taxi, so they stay on that floor, and the first
// to come by hits it. `playfield` reads the playfield as shown now (none
// while it cannot), `typeKey` types at the game. Returns what went wrong,
// nothing when the taxi got there or a cab hit it on the way.
std::string flyToTheFootOfTheLeftShaft(const std::function<std::optional<Frame>()>& playfield,
                                       const std::function<void(KeySym)>& typeKey);

// The game-over box as the game draws it over the playfield, for the prompt
// `prompt`, and where it stands.
struct DrawnBox {
  Frame picture;
  int x = 0;
  int y = 0;
  int buttonX = 0;  // the middle of its button
  int buttonY = 0;
};
DrawnBox boxAsTheGameDrawsIt(const std::string& prompt);

// The playfield of a form's frame as composed last, 500 x 350.
Frame playfieldOf(const Form1& form);

// The title screen as the core draws it, 500 x 350.
Frame titleScreenAsTheCoreDrawsIt();

// `picture` with each pixel a whole `factor` x `factor` block.
Frame enlarged(const Frame& picture, int factor);

// How many pixels of `picture` differ from what `screen` shows where the
// picture's first pixel of the title's face colour meets the screen's first;
// all of them when the screen has no such pixel or the picture does not fit.
int differingWhereTheTitleMeets(const Frame& screen, const Frame& picture);

// Whether `frame` shows the game-over box over the playfield.
bool showsTheBox(const Frame& frame);

// The part of `frame` where the box stands.
Frame partUnder(const Frame& frame, const DrawnBox& box);

// Where a test takes the game before it acts.
enum class Phase { titleScreen, play, gameOverBox };
const char* nameOf(Phase phase);

// The game on its own X server, its title screen up.
class GameOnScreen : public ::testing::Test {
 protected:
  void SetUp() override;

  ProgramOnScreen& game() { return *game_; }

  // The taxi in every frame until `done` says enough or `timeout` passes.
  std::vector<TaxiSighting> watchTaxi(const std::function<bool(const TaxiSighting&)>& done,
                                      std::chrono::milliseconds timeout);

  // Starts a game and plays it to its end (flyToTheFootOfTheLeftShaft).
  // Returns the window's picture once it shows the game-over box.
  std::optional<Frame> playUntilGameOver(std::string& failure);

  // Takes the game there; a test that cannot get there fails.
  void reach(Phase phase);

  // The desktop the game starts on; set before SetUp runs.
  Desktop desktop_;
  std::unique_ptr<ProgramOnScreen> game_;
  Frame titleAtStart_;
};

}  // namespace novaferry::e2e
