#pragma once

namespace novaferry {

// SDL's video, game controller and font libraries, started for the life of
// the object.
class SdlSession {
 public:
  // Throws std::runtime_error saying what is missing when they cannot start.
  SdlSession();
  ~SdlSession();
  SdlSession(const SdlSession&) = delete;
  SdlSession& operator=(const SdlSession&) = delete;
};

}  // namespace novaferry
