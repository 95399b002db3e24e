#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "harness/frame.h"
#include "harness/program_on_screen.h"

namespace novaferry::e2e {

// How the Windows build's game is started under Wine: the Wine loader in
// NOVAFERRY_WINE, the game in NOVAFERRY_WINDOWS_GAME. Throws
// std::runtime_error naming a variable that is not set.
std::vector<std::string> windowsGameCommand(const std::vector<std::string>& arguments = {});
std::string wineLoader();
// A file of the Linux side as the Windows game names it: on Wine's drive Z:.
std::string windowsPath(const std::string& path);
// Where the fixture's game writes its standard error, in the prefix.
std::string windowsGameErrors();

// The Windows game under Wine on its own X server, its title screen up.
class GameUnderWine : public ::testing::Test {
 protected:
  void SetUp() override;

  ProgramOnScreen& game() { return *game_; }

  std::unique_ptr<ProgramOnScreen> game_;
};

}  // namespace novaferry::e2e
