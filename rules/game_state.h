#pragma once

#include <array>

namespace novaferry {

// The one record every event procedure reads and changes. All zero until the
// first reset.
struct GameState {
  int jikiX = 0;
  int jikiY = 0;
  int jikiDX = 0;
  int jikiDY = 0;
  int score = 0;
  int tekiSpeed = 0;
  int started = 0;
  int carry = 0;  // 0 empty, 2 with a passenger: added to the taxi's picture slot
  int rider = 0;  // passenger aboard, which is also the floor it came from

  std::array<int, 2> tekiX{};
  std::array<int, 2> tekiY{};
  std::array<int, 2> tekiDX{};
  std::array<int, 2> tekiDY{};
  std::array<int, 2> tekiMode{};  // 0 cruising along a floor, 1 riding a shaft
  std::array<int, 2> tekiRoll{};

  std::array<int, 4> hitoX{};
  std::array<int, 4> hitoY{};
  std::array<int, 4> hitoWaiting{};
  std::array<int, 4> floorFilled{};
};

}  // namespace novaferry
