#pragma once

namespace novaferry {

// SDL's video and game controller libraries, started for the life of the object.
class SdlSession {
 public:
  // Starts video. Throws std::runtime_error saying what is missing
  // when they cannot start.
  SdlSession();
  // Starts the game controllers, on their own as they are not needed to draw:
  // the pads already plugged in then arrive as plugged in.
  void startGamepads() const;
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace novaferry
