#pragma once

#include <cstdint>

#include "rules/game_state.h"
#include "rules/platform.h"

namespace novaferry {

// The window's four event procedures over one game state.
class Game {
 public:
  explicit Game(Platform& platform) : platform_(platform) {}

  void Form_Load();
  void Form_KeyDown(std::uint16_t& KeyCode, std::uint16_t Shift);
  void Timer1_Timer();
  void Timer2_Timer();

  GameState& state() { return s_; }
  const GameState& state() const { return s_; }

 private:
  void resetGame();
  void printScore();
  // False when the tick ended the level.
  bool taxiStep();
  // False when the cab hit the taxi and the game is over.
  bool cabStep(int j);
  void cruise(int j);
  void tryShaftEntry(int j, int shaftX);
  void ride(int j);
  void gameOver();
  void steerIntoShaft(int dy);
  void steerAlongFloor(int dx, int pictureSlot);

  Platform& platform_;
  GameState s_;
};

}  // namespace novaferry
